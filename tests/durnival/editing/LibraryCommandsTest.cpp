/*
 * Runs the library menu commands against simulated files, dialogs, message boxes and windows, then
 * checks the libraries, the written bytes, the boxes and the posted messages. Two pages are
 * registered, each with a filter and arrangements of its own, while the libraries are common to
 * both, so a command given to one page can be seen to reach the other. Run clears the recorded
 * dialogs and window messages before it starts the command, so those records describe the latest
 * run. Boxes add up over several runs until a test reads them with Boxes().
 */
#include "Durnival/data/ImportOptions.h"
#include "Durnival/data/formats/MidiExport.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/data/stored/LibraryKinds.h"
#include "Durnival/ui/commands/Commands.h"
#include "shared/PageRegistry.h"
#include "tests/durnival/equipment/StoredFixture.h"
#include "tests/durnival/equipment/YamahaFile.h"
#include "tests/host/Documents.h"
#include "tests/host/Track.h"

namespace {

using enum MenuAction;
using enum StyleKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The least that a command needs of a page: a window number and a filter, known to the page
// registry for as long as the object lives. The destructor unregisters before the members go, so
// the registry is told while the filter still exists.
struct Page final : EditorPage {
    explicit Page(int number) : window(standin::Window(number)) { RegisterPageWindow(window, filter.Get(), this); }
    ~Page() { UnregisterPageWindow(window); }

    com::Ptr<CDurnival> Filter() const override { return filter; }
    HWND PageWindow() const override { return window; }
    // There is no COM object to keep alive here; the fixture owns both pages for the whole test.
    IUnknown* Lifetime() override { return nullptr; }

    com::Ptr<CDurnival> filter = com::Make<CDurnival>();
    HWND window;
};

struct LibraryCommands : StoredFixture {
    // Each entry of files answers one dialog and may name several paths; each entry of answers
    // settles one question. An empty queue or an empty entry counts as a cancelled dialog. The
    // command always goes to page, never to other.
    void Run(MenuCommand command, const std::deque<Texts>& files = {}, const std::deque<bool>& answers = {}) {
        system.fileDialogs.clear();
        system.messages.clear();
        system.chosenFiles = files;
        system.answers = answers;
        RunLibraryCommand(command, *page.filter, page);
    }

    // The kind inside the style selects the library. The library owns the copy, so the returned
    // pointer is good only until a command deletes or replaces the member.
    static StyleDat* Add(StyleDat style) { return addStyle(std::make_unique<StyleDat>(std::move(style))); }

    // Keeps the library's own order, the one that the entry numbers of the menu commands count in.
    static Texts Names(StyleKind kind) {
        Texts names;
        for (const auto& member : Libraries().Of(kind)) names.push_back(member->name);
        return names;
    }

    // Gives back the full path, ready to be the answer to a file dialog.
    std::string Put(const std::string& name, Bytes bytes) {
        system.files[kFolder + name] = std::move(bytes);
        return kFolder + name;
    }

    /// A bar with one note.
    static Bytes Clip(int channel = 0) {
        yamaha::File file;
        file.Note(0, channel, 60);
        return file.With("");
    }

    // Keeps the order of posting, since tests compare the sequence and not just the set of
    // messages.
    std::vector<UINT> MessagesTo(const Page& receiver) const {
        std::vector<UINT> ids;
        for (const standin::WindowMessage& message : system.messages) {
            if (message.window == receiver.window) ids.push_back(message.id);
        }
        return ids;
    }

    // A reference into the filter's live state, so an event inserted here is one that the commands
    // find.
    static Arrangement& TrackOf(const Page& owner, int track = 0) { return owner.filter->State().arrangements[track]; }

    Page page{1};
    Page other{2};
};

// Of five files chosen in one dialog, the second clashes with the first, the third does not exist
// and the fourth breaks off, yet the fifth still loads. "Loading aborted" in the box thus concerns
// one file and not the rest of the choice.
TEST_F(LibraryCommands, LoadingPassesOverEachFileThatFailsOrClashes) {
    const struct {
        StyleKind kind;
        std::string word, clash;
        UINT message;
    } cases[] = {{Style, "Style", "A style", UWM_LIBRARY_CHANGED},
                 {Phrase, "Phrase", "A phrase style", UWM_LIBRARY_CHANGED},
                 {Arpeggio, "Arpeggio", "An arpeggio", UWM_ARP_LIST_CHANGED}};
    // The same files serve all three kinds: what is loaded goes into the library that the command
    // names, although the styles were written without a kind of their own.
    const Texts files{Put("a", WriteStyle({.name = "One"})), Put("b", WriteStyle({.name = "One"})), "D:\\missing",
                      Put("cut", {200, 0, 0, 0}), Put("c", WriteStyle({.name = "Two"}))};
    for (const auto& c : cases) {
        Run({Load, c.kind}, {files});
        EXPECT_THAT(Names(c.kind), ElementsAre("One", "Two"));
        EXPECT_EQ(Libraries().Of(c.kind).Get(1)->filePath, "D:\\c");
        EXPECT_THAT(Boxes(), ElementsAre("Loading " + c.word + ": " + c.clash +
                                             " with the same name is already loaded.\n\nLoading aborted.",
                                         "Error: " + c.word + " Load: Error Opening File - CreateFile",
                                         c.word + " Load: Unknown Error - Operation aborted"));
        // Two members were loaded but the other page is told once, after a message id that depends
        // on the kind.
        EXPECT_THAT(MessagesTo(other), ElementsAre(c.message));
    }
}

TEST_F(LibraryCommands, ACancelledDialogDoesNothing) {
    Add({.name = "Pop"});
    // Save is among the actions that open a dialog because the added style has no path yet.
    for (const MenuAction action :
         {Load, Save, SaveAs, Export, ImportMidi, ImportNative, ImportYamahaStyle, ImportGrooveClips}) {
        Run({action, Style, 0});
        EXPECT_EQ(system.fileDialogs.size(), 1u);
        EXPECT_THAT(system.messages, IsEmpty());
    }
}

// SaveAll writes Filed straight to its known path and opens a dialog for Fresh alone, proposing
// the style's name. SaveAs asks although a path is known, and proposes that path.
TEST_F(LibraryCommands, SavingAsksOnlyForAPathThatIsMissingOrToBeNew) {
    const StyleDat* filed = Add({.name = "Filed", .filePath = "D:\\filed.sty", .modified = true});
    const StyleDat* fresh = Add({.name = "Fresh", .modified = true});
    Run({SaveAll}, {{"D:\\fresh.sty"}});
    EXPECT_THAT(system.fileDialogs, ElementsAre(testing::Field(&platform::FileDialog::initialName, "Fresh")));
    EXPECT_EQ(ReadStyle(system.files["D:\\filed.sty"]).name, "Filed");
    EXPECT_EQ(ReadStyle(system.files["D:\\fresh.sty"]).name, "Fresh");
    EXPECT_FALSE(filed->modified || fresh->modified);

    system.diskFull = true;
    Run({SaveAs, Style, 0}, {{"D:\\copy.sty"}});
    EXPECT_EQ(system.fileDialogs.at(0).initialName, "D:\\filed.sty");
    // The chosen path stays with the style even though the write failed on the full disk.
    EXPECT_EQ(filed->filePath, "D:\\copy.sty");
    // The empty first entry cancels the dialog for Filed. ExportAll still goes on to Fresh, whose
    // write fails, so a single export error follows the one from SaveAs.
    Run({ExportAll}, {{}, {"D:\\fresh.mid"}});
    EXPECT_THAT(Boxes(), ElementsAre("Error while saving style: Unable to write the file",
                                     "Error while exporting style: Unable to write the file"));
}

// The second question comes because the style is in use, and a No to it keeps the style after a
// Yes to the first.
TEST_F(LibraryCommands, DeletingAUsedMemberAsksTwiceAndReachesEveryFilter) {
    StyleDat* style = Add(example::Band());
    // One event each on the first track, on a later track and in another page's filter, so a
    // search that stops at the current track or page would leave events pointing at a deleted
    // style.
    for (Arrangement* track : {&TrackOf(page), &TrackOf(page, 7), &TrackOf(other)}) {
        track->Insert(TBandStrg::ForStyle(0, 480, style));
    }
    Run({Delete, Style, 0}, {}, {true, false});
    EXPECT_THAT(Boxes(), ElementsAre("Warning: Do you really want to delete the style 'Pop Band'?",
                                     StartsWith("Warning: This style is used in the arrangement.")));
    EXPECT_THAT(Names(Style), ElementsAre("Pop Band"));

    Run({Delete, Style, 0}, {}, {true, true});
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_THAT(Names(Style), IsEmpty());
    for (Arrangement* track : {&TrackOf(page), &TrackOf(page, 7), &TrackOf(other)}) {
        EXPECT_THAT(track->Events(), IsEmpty());
    }
    // The other page lost an event as well as a library member, so it gets both messages, the
    // library's first.
    EXPECT_THAT(MessagesTo(other), ElementsAre(UWM_LIBRARY_CHANGED, UWM_ARRANGEMENT_CHANGED));
}

// An arpeggio event refers to a preset and the preset to the pattern, so the use of a pattern has
// to be found through the preset. Deleting the pattern merely clears the preset's pointer; the
// preset and its event stay.
TEST_F(LibraryCommands, APatternIsUsedThroughItsPresetsWhichOutliveIt) {
    ArpPreset* preset = addArpeggioPreset(std::make_unique<ArpPreset>("Sparkle", Add(example::Runs())));
    TrackOf(page).Insert(TBandStrg::ForArpeggio(0, 480, preset));
    TrackOf(page).Insert(TBandStrg::ForVariation(960, 480, 1));
    Run({Delete, Arpeggio, 0}, {}, {true, true});
    EXPECT_THAT(Boxes(), ElementsAre(HasSubstr("the arpeggio 'Runs'?"), HasSubstr("This arpeggio is used")));
    EXPECT_EQ(preset->pattern, nullptr);
    EXPECT_EQ(TrackOf(page).Events().size(), 2u);

    // The library is already empty and the preset has no pattern left, but DeleteAll still asks,
    // just once, and removes the arpeggio event. The variation event is of no library kind and
    // stays.
    Run({DeleteAll, Arpeggio}, {}, {true});
    EXPECT_THAT(Boxes(), ElementsAre("Warning: Any Arpeggio used in the arrangement will be remove from the "
                                     "arrangement.\n\nAre you sure you want to delete all loaded arpeggios?"));
    EXPECT_THAT(TrackOf(page).Events(), ElementsAre(TBandStrg::ForVariation(960, 480, 1)));
}

TEST_F(LibraryCommands, DeletingAllTakesEveryEventOfItsKindEvenOfMembersFromElsewhere) {
    // Members that no library holds, as a project may name them.
    StyleDat band{.name = "Band"}, horns{.name = "Horns", .kind = Phrase}, runs{.name = "Runs", .kind = Arpeggio};
    ArpPreset sparkle{"Sparkle", &runs};
    const std::vector<TBandStrg> events{
        TBandStrg::ForStyle(0, 480, &band), TBandStrg::ForPhrase(480, 480, &horns, 0, PhraseLengthType::Duration, 1),
        TBandStrg::ForArpeggio(960, 480, &sparkle), TBandStrg::ForVariation(1440, 480, 1)};
    // The number is the index in events of the one that must vanish: 0 for Style, 1 for Phrase, 2
    // for Arpeggio. The variation at index 3 survives each round.
    for (const auto& [kind, gone] : {std::pair{Style, 0}, {Phrase, 1}, {Arpeggio, 2}}) {
        Add({.name = "Loaded", .kind = kind});
        for (const TBandStrg& event : events) TrackOf(page).Insert(event);
        Run({DeleteAll, kind}, {}, {true});
        EXPECT_THAT(Boxes(), ElementsAre(StartsWith("Warning: Any ")));
        std::vector<TBandStrg> kept = events;
        kept.erase(kept.begin() + gone);
        EXPECT_EQ(TrackOf(page).Events(), kept);
        EXPECT_THAT(Names(kind), IsEmpty());
        // Gives the next round an empty track, and leaves no event pointing at the local styles
        // when the test ends.
        TrackOf(page).EraseIf([](const TBandStrg&) { return true; });
    }
}

// While a question or dialog is open, another member can take the place of the chosen one.
// Bystander ends up at the same entry 0 that Doomed had, so a command that looked up the number
// again after the prompt would delete or write the wrong style.
TEST_F(LibraryCommands, AMemberThatGoesWhileTheUserIsAskedIsLeftAlone) {
    for (const MenuAction action : {Delete, SaveAs, SaveAll, Export, ExportAll}) {
        Libraries().styles.Clear();
        Add({.name = "Doomed"});
        system.whilePrompting = [] {
            Libraries().styles.Clear();
            Add({.name = "Bystander"});
        };
        Run({action, Style, 0}, {{"D:\\out"}}, {true});
        // Read only to empty the record; which boxes appear is not at issue here.
        Boxes();
        EXPECT_THAT(Names(Style), ElementsAre("Bystander"));
        EXPECT_FALSE(system.files.contains("D:\\out"));
    }
}

// The style's name comes from the content of the file, Pop Band, and not from its name, Any.mid.
// That is why it meets the loaded style.
TEST_F(LibraryCommands, AMidiImportTakesOverThePathAndReferencesOfItsNamesake) {
    const std::string file = Put("Any.mid", WriteCommandMidi(example::Band()));
    StyleDat* old = Add({.name = "Pop Band", .filePath = "D:\\band.sty"});
    Add({.name = "Other"});
    TrackOf(other, 3).Insert(TBandStrg::ForStyle(0, 480, old));

    Run({ImportMidi}, {{file}}, {false});
    EXPECT_THAT(Boxes(),
                ElementsAre("Importing Midi Style: A style with the same name (Pop Band) is already loaded.\n\n"
                            "Do you want to replace the loaded style? 'No' aborts loading."));
    // The loaded style has no tracks while the imported one has 20, so an empty list proves that
    // the No left the old one in place.
    EXPECT_THAT(findStyle("Pop Band")->tracks, IsEmpty());

    Run({ImportMidi}, {{file}}, {true});
    EXPECT_EQ(Boxes().size(), 1u);
    // The replacement goes to the end of the library, so Pop Band moves from entry 0 to entry 1.
    ASSERT_THAT(Names(Style), ElementsAre("Other", "Pop Band"));
    EXPECT_EQ(getStyle(1)->filePath, "D:\\band.sty");
    EXPECT_EQ(getStyle(1)->tracks.size(), 20u);
    EXPECT_TRUE(getStyle(1)->modified);
    // The event sits in another page's filter and has to follow to the new object, as the old one
    // is no longer in the library.
    EXPECT_EQ(TrackOf(other, 3).Events().at(0).style, getStyle(1));
    EXPECT_THAT(MessagesTo(other), ElementsAre(UWM_LIBRARY_CHANGED, UWM_ARRANGEMENT_CHANGED));
}

TEST_F(LibraryCommands, TheMidiOptionsAreNotForArpeggios) {
    // Dots in the folder and in the name must not confuse the naming: only the last extension is
    // dropped, which leaves Take.one.
    const std::string file = Put("v1.2\\Take.one.mid", Clip());
    SaveImportOptions({.midiFixMissing = true});
    for (const StyleKind kind : {Style, Phrase, Arpeggio}) {
        Run({ImportMidi, kind}, {{file}});
        ASSERT_THAT(Names(kind), ElementsAre("Take.one"));
        // Both sides are truth values: the single note stays alone for an arpeggio, while the
        // option adds events for the other two kinds.
        EXPECT_EQ(Libraries().Of(kind).Get(0)->tracks.at(0)->events.size() == 1, kind == Arpeggio);
    }
    system.registryDenied = true;
    // With the registry denied, the phrase import fails on reading its options. The arpeggio
    // import never needs them and succeeds, and a file without an extension keeps its whole name.
    for (const StyleKind kind : {Phrase, Arpeggio}) Run({ImportMidi, kind}, {{Put("Bare", Clip())}});
    system.registryDenied = false;
    EXPECT_THAT(Boxes(),
                ElementsAre("Phrase Style Import Error (invalid_argument): Unable to load Midi options from registry"));
    EXPECT_THAT(Names(Phrase), ElementsAre("Take.one"));
    EXPECT_THAT(Names(Arpeggio), ElementsAre("Take.one", "Bare"));
}

// Controller 64 is the sustain pedal. It goes down at 0 and up at 480, so the note of 10 ticks is
// stored with a length of 480 and the pedal events are gone from the phrase.
TEST_F(LibraryCommands, ANativeImportHoldsTheNotesOfThePedalAndRefusesATakenName) {
    host::Documents documents;
    documents.tracks[0] = {MakeControlEvent(0, 0, 64, 127), MakeNoteEvent(0, 0, 60, 100, 10),
                           MakeControlEvent(480, 0, 64, 0)};
    host::Context context;
    context.documents = &documents;
    // Connects the page's filter to the host context whose documents supply the events; the one
    // byte stored as Song.wrk holds no music.
    const host::Track track{com::Ptr<IUnknown>{page.filter->Unknown()}, context};

    // The first round loads Song; the second finds the name taken and is refused.
    for (int time = 0; time < 2; ++time) Run({ImportNative, Phrase}, {{Put("Song.wrk", {1})}});
    EXPECT_THAT(Boxes(), ElementsAre(StartsWith("Import Phrase Style: A phrase style with the same name")));
    ASSERT_THAT(Names(Phrase), ElementsAre("Song"));
    EXPECT_THAT(getPhraseStyle(0)->tracks.at(0)->events, ElementsAre(MakeNoteEvent(0, 0, 60, 100, 480)));
}

TEST_F(LibraryCommands, TheFilesOfAToolBecomeOneStyleNamedAfterTheFirstThatImports) {
    const std::string damaged = Put("Damaged.mid", {'M', 'T'});
    Run({ImportGrooveClips}, {{damaged, "D:\\missing.mid"}});
    EXPECT_THAT(Boxes(), ElementsAre("Import Error: Unknown Error - Operation aborted",
                                     "Import Error (Cakewalk Formats): Error Opening File - CreateFile"));
    EXPECT_THAT(Names(Style), IsEmpty());

    // Damaged files are skipped without using up a number: A becomes variation 0 and B variation
    // 1, although a damaged file lies between them.
    Run({ImportGrooveClips}, {{damaged, Put("A.mid", Clip(1)), damaged, Put("B.mid", Clip(2))}});
    EXPECT_EQ(Boxes().size(), 2u);
    ASSERT_THAT(Names(Style), ElementsAre("A"));
    EXPECT_TRUE(getStyle(0)->modified) << "only memory holds it";
    EXPECT_EQ(getStyle(0)->filePath, "");
    EXPECT_EQ(getStyle(0)->variationNames, (StyleNameMap{{0, "A"}, {1, "B"}}));
    // Channel 2 was given to the clip in B, which shows that the second variation holds the music
    // of B and not of A.
    EXPECT_EQ(getStyle(0)->FirstTrackOf(1)->channel, 2);
}

}  // namespace
