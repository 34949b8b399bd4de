/*
 * Works the controls for arpeggio presets as a user would, and checks the saved state, the notes
 * played or the lists shown. Answers to dialogs and boxes are set up before the click that opens
 * them, since they must be waiting by then. One test listens to a preset, one compares its stored
 * fields, and one takes presets through naming, sorting, export, deletion and import.
 */
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/ui/dialogs/DialogIds.h"
#include "Durnival/ui/tabs/ArpeggioTabIds.h"
#include "tests/durnival/engine/Notes.h"
#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/windows/DurnivalPage.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;

struct ArpeggioTab : DurnivalPage {
    ArpeggioTab() { ShowTab("Arpeggio Presets"); }

    static void ExpectNaming(const std::string& caption, const std::string& name) {
        ExpectDialog(caption, [=](HWND dialog) {
            Enter(Find(dialog, IDC_INPUT_EDIT), name);
            Click(Find(dialog, IDOK));
        });
    }

    static void ExpectChoice(const std::string& caption, const std::vector<int>& rows) {
        ExpectDialog(caption, [=](HWND dialog) {
            // Each message adds one row to the selection; with no rows, OK is clicked with nothing
            // chosen.
            for (const int row : rows) Find(dialog, IDC_EXPORT_LIST).Send(LB_SETSEL, TRUE, row);
            Click(Find(dialog, IDOK));
        });
    }

    void Set(int id, const std::string& text) const {
        Enter(At(id), text);
        Press(VK_TAB);
    }

    /// The names of the presets.
    std::vector<std::string> Listed() const { return EntriesOf(At(IDC_ARP_PRESETS)); }
};

TEST_F(ArpeggioTab, APresetBuiltWithTheControlsIsHeardAndEditsAreHeardAtOnce) {
    Load(Project{}.Add(scratch.Path(), example::Runs()).Add(scratch.Path(), {.name = "Nothing plays without a style"}));
    EXPECT_FALSE(At(IDC_ARP_PATTERN).IsEnabled());
    ExpectNaming("New Arpeggio Preset", "Mine");
    Click(At(IDC_ARP_NEW));
    Choose(At(IDC_ARP_PATTERN), "Runs");
    Choose(At(IDC_ARP_VARIATION), "1 - Up");
    // Shown from 1 but played from 0, so the notes come out on channel 6, the one that the filter
    // below keeps.
    Set(IDC_ARP_OUTPUT_CHANNEL, "7");
    Set(IDC_ARP_TEMPO_FACTOR, "50");
    // Saves what the controls have built, adds the event that starts the preset and loads it all
    // again. This is then the state that Revert goes back to.
    Load(Saved().Arpeggio(0, "Mine"));

    // The pattern's sixteenths last 105 of the host's ticks, and here twice as long.
    const Events chord{MakeNoteEvent(0, 0, 60, 90, 960), MakeNoteEvent(0, 0, 64, 90, 960),
                       MakeNoteEvent(0, 0, 67, 90, 960)};
    const auto heard = [&] {
        Events played = track.Play(chord, 960, 240);
        std::erase_if(played, [](const MfxEvent& event) { return event.channel != 6; });
        return NotesOf(played);
    };
    // Sixteenths are 120 host ticks apart. At a tempo factor of 50 they start every 240 ticks and
    // last 210, and after the three held keys the run begins again at 60.
    EXPECT_EQ(heard(), (Notes{{0, 60, 210}, {240, 64, 210}, {480, 67, 210}, {720, 60, 210}}));
    // Neither a Tab nor a new Load follows, so the edit has to be heard straight from the field.
    // Half the length turns 210 into 105 and leaves the starts alone.
    Enter(At(IDC_ARP_NOTE_LENGTH), "50");
    EXPECT_EQ(heard(), (Notes{{0, 60, 105}, {240, 64, 105}, {480, 67, 105}, {720, 60, 105}}));
    Click(At(IDC_ARP_REVERT));
    EXPECT_EQ(heard().at(0).duration, 210);  // as the project had it
}

TEST_F(ArpeggioTab, EachControlReachesItsField) {
    Load(Project{}.AddExamples(scratch.Path()));
    Choose(At(IDC_ARP_PRESETS), "Sparkle");
    EXPECT_EQ(At(IDC_ARP_INPUT_CHANNEL).Text(), "Any");
    EXPECT_FALSE(At(IDC_ARP_QUANTIZE).IsEnabled() || At(IDC_ARP_PHRASE_STYLE).IsEnabled());
    Set(IDC_ARP_INPUT_CHANNEL, "3");
    Set(IDC_ARP_VELOCITY_MIX, "20");
    Set(IDC_ARP_KEY_LOW, "C5");
    Set(IDC_ARP_KEY_HIGH, "E5");
    // C5 is 60 and E5 is 64. The low key has given way to F4, which is 53, so that the range spans
    // twelve keys, 53 to 64.
    EXPECT_EQ(At(IDC_ARP_KEY_LOW).Text(), "F4");
    Click(At(IDC_ARP_USE_KEY_RANGE));
    EXPECT_FALSE(At(IDC_ARP_KEY_LOW).IsEnabled());
    Click(At(IDC_ARP_PLAY_PATCHES));
    Choose(At(IDC_ARP_SYNC_MODE), "Arpeggio");
    Choose(At(IDC_ARP_NOTES_SOURCE), "From phrase style (chords from arrangement)");
    EXPECT_FALSE(At(IDC_ARP_USE_KEY_RANGE).IsEnabled());
    Choose(At(IDC_ARP_QUANTIZE), "Eighth");
    Choose(At(IDC_ARP_PHRASE_STYLE), "Horns");
    Choose(At(IDC_ARP_PHRASE_TRACK), "2 - Brass");

    const StoredPreset stored = Saved().state.presets.at(0);
    EXPECT_EQ(stored.phraseStyle.name, "Horns");
    // Compares the whole preset, so a control that changed the wrong field would show too.
    // Channels and tracks are stored one lower than shown: 3 becomes 2, and "2 - Brass" becomes 1.
    EXPECT_EQ(stored.preset, (ArpPreset{.name = "Sparkle",
                                        .useKeyRange = false,
                                        .keyLow = 53,
                                        .keyHigh = 64,
                                        .outputChannel = example::kArpeggioChannel,
                                        .inputChannel = 2,
                                        .velocityMix = 20,
                                        .syncMode = ArpSyncMode::Arpeggio,
                                        .quantize = 6,
                                        .notesSource = ArpNotesSource::PhraseWithArrangementChords,
                                        .phraseTrack = 1,
                                        .playPatchEvents = false}));
}

TEST_F(ArpeggioTab, PresetsAreNamedSortedExportedDeletedAndImported) {
    ExpectBox("Error", "Select a preset first");
    Click(At(IDC_ARP_RENAME));
    ExpectBox("Export Arpeggio Presets", "There are no presets loaded.");
    Click(At(IDC_ARP_EXPORT));

    Load(Project{}.AddExamples(scratch.Path()).Arpeggio(0, "Sparkle"));
    Choose(At(IDC_ARP_PRESETS), "Sparkle");
    ExpectNaming("New Arpeggio Preset", "Glitter");
    Click(At(IDC_ARP_DUPLICATE));
    // The original still has the name Sparkle, so the rename is refused and the copy stays
    // Glitter.
    ExpectNaming("New Arpeggio Preset Name", "Sparkle");
    ExpectBox("Arpeggio Preset Error", "A preset with this name already exists");
    Click(At(IDC_ARP_RENAME));
    SecondMenu({"Sort Presets", "Alphabetical"});
    EXPECT_THAT(Listed(), ElementsAre("Glitter", "Sparkle"));
    EXPECT_EQ(At(IDC_ARP_PRESETS).Text(), "Glitter");

    ExpectChoice("Export Arpeggio Presets", {});
    Click(At(IDC_ARP_EXPORT));
    // Row 1 is Sparkle after the sort. The path is given without an extension, and the file is
    // read back below as mine.apf.
    ExpectChoice("Export Arpeggio Presets", {1});
    ExpectFileDialog({scratch.Path("mine")});
    Click(At(IDC_ARP_EXPORT));

    // Opened before the deletion, to see that a page which deleted nothing itself follows the
    // change.
    const OpenPage second;
    ExpectChoice("Delete Arpeggio Presets", {0, 1});
    Click(At(IDC_ARP_DELETE));
    EXPECT_THAT(EntriesOf(second.At(IDC_ARP_PRESETS)), IsEmpty());
    // The arpeggio event goes with the preset that it named.
    EXPECT_THAT(Saved().Lines(), IsEmpty());
    EXPECT_FALSE(At(IDC_ARP_PATTERN).IsEnabled());

    // With just the last byte missing, the failure can come after a preset has been read; none may
    // stay behind.
    Bytes damaged = ReadWholeFile(scratch.Path("mine.apf")).value();
    damaged.pop_back();
    SaveOrThrow(scratch.Path("cut.apf"), damaged, "Cannot create the file");
    ExpectFileDialog({scratch.Path("cut.apf")});
    ExpectBox("INFO", "Unknown Error - Operation aborted");
    Click(At(IDC_ARP_IMPORT));
    EXPECT_THAT(Saved().state.presets, IsEmpty());

    ExpectFileDialog({scratch.Path("mine.apf")});
    Click(At(IDC_ARP_IMPORT));
    EXPECT_THAT(Listed(), ElementsAre("Sparkle"));
    Choose(At(IDC_ARP_PRESETS), "Sparkle");
    EXPECT_EQ(At(IDC_ARP_VARIATION).Text(), "1 - Up");
    EXPECT_EQ(At(IDC_ARP_VELOCITY_MIX).Text(), "50 %");
}

}  // namespace
