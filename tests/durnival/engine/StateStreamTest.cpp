/*
 * Tests how a filter's state is loaded from a stream and saved to one, along with the libraries
 * and presets that filters share. States are either written by hand as bytes, to pin the format
 * down, or built with a Project, which also reads saved bytes back into lines. Most tests load
 * through the track and then look at the filter's state or at what it saves. Files, answers and
 * message boxes come from the fixture, so a test has to set them before the load or save that
 * needs them.
 */
#include "Durnival/engine/Durnival.h"
#include "shared/PageRegistry.h"
#include "tests/durnival/equipment/ByHand.h"
#include "tests/durnival/equipment/StoredFixture.h"
#include "tests/host/Track.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::string Repeated(int count, const std::string& text) {
    return count > 0 ? text + ' ' + Repeated(count - 1, text) : "";
}

/// No two fields that could be confused have the same value.
const Bytes kFullState = ByHand(
    "#3"
    "#1 'D:\\Pop Band.sty' 'Pop Band'"
    "#1 'D:\\Horns.phr' 'Horns'"
    "#1 'D:\\Runs.arp' 'Runs'"
    "#1 'Harp' 'D:\\Runs.arp' 'Runs' #1 0000000000004940 0000000000006940 00 24 54 07 05 03 #60 #8"
    "   'D:\\Horns.phr' 'Horns' #2 01 00 01"
    "#1 #5"
    "#16 #6  #0 #480 #3 'Pop Band'"
    "        #0 #480 #4 'Harp'"
    "        #0 #480 #1 #512"
    "        #0 #480 #0 04 09 01 18 5A"
    "        #960 #480 #2 #65022"
    "        #1920 #480 #5 'Horns' #1 02 #3840" +
    Repeated(15, "#0") + "#16" + Repeated(5, "#1 #0") + "#3 #2  #96 #96 #1 #256  #96 #96 #0 FF 07 01 03 64" +
    Repeated(10, "#1 #0") +
    "#1 01"
    "01 00 18 3B 02 06 02  00 01 3C 60 08  01 #-20");

// The order of the members matters: the track is built from the object and the context, and the
// state is a reference into the object.
struct Filter {
    com::Ptr<CDurnival> object = com::Make<CDurnival>();
    host::Context context;
    host::Track track{com::Ptr<IUnknown>{object->Unknown()}, context};
    FilterState& state = object->State();
};

class StateStream : public StoredFixture {
protected:
    StateStream() { examples.AddExamples(kFolder); }

    Project examples;
    Filter filter;
};

TEST_F(StateStream, AStateWrittenByHandLoadsAndSavesBackByteForByte) {
    // The load alone would not show a field that is read into the wrong place, and the saved bytes
    // alone would not show one that is swapped both ways. Therefore the values are checked one by
    // one as well.
    ASSERT_EQ(filter.track.Load(kFullState), S_OK);
    EXPECT_EQ(filter.track.Save(), kFullState);

    const ArpPreset harp{.name = "Harp",
                         .pattern = findArpeggio("Runs"),
                         .patternVariation = 1,
                         .noteLength = 50,
                         .tempoFactor = 200,
                         .useKeyRange = false,
                         .keyLow = 36,
                         .keyHigh = 84,
                         .outputChannel = 5,
                         .inputChannel = 7,
                         .velocityMix = 60,
                         .syncMode = ArpSyncMode::Arpeggio,
                         .quantize = 8,
                         .notesSource = ArpNotesSource::PhraseWithArrangementChords,
                         .phraseStyle = findPhraseStyle("Horns"),
                         .phraseTrack = 2,
                         .playControlEvents = false};
    EXPECT_EQ(*findArpPreset("Harp"), harp);
    EXPECT_THAT(filter.state.arrangements[0].Events(),
                ElementsAre(TBandStrg::ForStyle(0, 480, findStyle("Pop Band")),
                            TBandStrg::ForArpeggio(0, 480, findArpPreset("Harp")), TBandStrg::ForVariation(0, 480, 512),
                            TBandStrg::ForChord(0, 480, {.root = 9, .type = 24, .bass = 4, .velocity = 90}),
                            TBandStrg::ForMute(960, 480, 0xFDFE),
                            TBandStrg::ForPhrase(1920, 480, harp.phraseStyle, 1, PhraseLengthType::Thru, 3840)));
    EXPECT_EQ(filter.state.currentTrack, 21);
    // Variation 256 is a fill, after which the filter adds a hidden event of its own. The stream
    // counts only two events for this track, so saving has to leave the hidden one out.
    EXPECT_TRUE(filter.state.Current().Events().back().IsHidden()) << "the return from the fill";
    EXPECT_EQ(filter.state.mode, FilterMode::WriteControlEvents);
    EXPECT_EQ(filter.state.live,
              (LiveOptions{{true, false, 24, 59, 6}, 2, LiveChordTreatment::Ask, {false, true, 60, 96, 8}, true, -20}));
}

TEST_F(StateStream, ALoadThatFailsChangesNothing) {
    examples.Style(0, "Pop Band").Add({.name = "Harp"}, "Runs").OnTrack(21).Chord(0, "Dm");
    ASSERT_EQ(filter.track.Load(examples.ToBytes()), S_OK);
    const Bytes before = filter.track.Save();

    // Tries every shorter piece, from no byte at all to all but the last one. A load therefore has
    // to read everything before it changes the filter or the shared libraries.
    for (auto end = kFullState.begin(); end != kFullState.end(); ++end) {
        ASSERT_EQ(filter.track.Load({kFullState.begin(), end}), E_FAIL);
        ASSERT_EQ(filter.track.Save(), before) << "cut off at " << end - kFullState.begin();
    }
    Bytes newer = kFullState;
    // The lowest byte of the version, which makes it 4 instead of 3.
    newer[0] = 4;
    EXPECT_EQ(filter.track.Load(newer), E_FAIL);
    EXPECT_EQ(filter.object->Load(nullptr), E_FAIL);
    EXPECT_EQ(filter.object->Save(nullptr, true), E_FAIL);
    EXPECT_EQ(filter.track.Save(), before);
}

TEST_F(StateStream, AnOldStateLeavesWhatItDoesNotHoldAndTakesTheHostsResolution) {
    examples.state.live->lookAhead = 7;
    examples.OnTrack(1).Chord(0, "C").OnTrack(2).Chord(0, "D");
    filter.track.Load(examples.ToBytes());

    // A time of 120 at 120 ticks to the quarter is one quarter, or 480 for the host. Track 1 is
    // not in these bytes and keeps its chord, and the look-ahead stays as it was too.
    ASSERT_EQ(filter.track.Load(ByHand("#2 #0 #0 #0  #1 #1 #120 #120 #1 #3  #0  #3 01")), S_OK);
    const Project saved{filter.track.Save()};
    EXPECT_THAT(saved.Lines(), ElementsAre("480 Variation 3"));
    EXPECT_THAT(saved.Lines(1), ElementsAre("0 Chord C"));
    EXPECT_THAT(saved.Lines(2), ElementsAre()) << "the track that was current";
    EXPECT_EQ(saved.state.live->lookAhead, 7);
    EXPECT_EQ(saved.state.mode, FilterMode::Bypass);
}

TEST_F(StateStream, ValuesOutOfRangeReachNoTable) {
    // The pair stands for 16 times the group plus the track. #1 #16 would be 32 and #0 #-1 lies
    // below 0, and both end at the last track, 31. Group 2 does not exist and counts as 0.
    for (const auto& [pair, track] : {std::pair{"#2 #5", 5}, {"#0 #31", 31}, {"#1 #16", 31}, {"#0 #-1", 31}}) {
        // Keys above 127 become 127. Channels and the treatment have no nearest value that makes
        // sense, so they fall back to 0 and Keep.
        const std::string live = "01 01 80 FF 10 14 03  01 01 80 FF FF  00 #0";
        ASSERT_EQ(filter.track.Load(ByHand(std::string{"#3 #0 #0 #0 #0"} + pair + "#0 #0 #2 00" + live)), S_OK);
        EXPECT_EQ(filter.state.currentTrack, track) << pair;
    }
    const LiveOptions::Input input{true, true, 127, 127, 0};
    EXPECT_EQ(filter.state.live, (LiveOptions{input, 0, LiveChordTreatment::Keep, input}));
}

TEST_F(StateStream, ASecondFilterSharesLibrariesAndChordsAndTakesOverThePresets) {
    examples.Arpeggio(0, "Sparkle").OnTrack(16).Chord(0, "Em").Variation(480, 1);
    filter.track.Load(examples.ToBytes());
    system.files.erase("D:\\Pop Band.sty");  // what is loaded is not read again

    Filter second;
    // The second filter has loaded nothing yet: it finds the chord on track 16 because filters
    // share the chords there, but not the variation next to it.
    EXPECT_THAT(Project{second.track.Save()}.Lines(16), ElementsAre("0 Chord Em"));

    examples.state.presets[0].preset.velocityMix = 12;
    ASSERT_EQ(second.track.Load(examples.ToBytes()), S_OK);
    // The event of the first filter points to the shared preset. The second load has to change
    // that preset in place, or the pointer would be left with the old values.
    EXPECT_EQ(filter.state.arrangements[0].Events().at(0).arpPreset->velocityMix, 12);
    EXPECT_EQ(Libraries().styles.Count(), 1);
}

TEST_F(StateStream, AStyleThatIsGivenUpCostsOnlyItsOwnEventsAndThePageIsTold) {
    system.files.erase("D:\\Pop Band.sty");
    // Two tracks use the style, yet the arrangement's message appears once.
    examples.OnTrack(16).Style(0, "Pop Band").OnTrack(0).Style(0, "Pop Band").Chord(0, "F");
    // The window has to be registered before the load for the messages to reach it.
    RegisterPageWindow(standin::Window(1), filter.object.Get(), this);
    EXPECT_EQ(filter.track.Load(examples.ToBytes()), S_OK);
    UnregisterPageWindow(standin::Window(1));

    EXPECT_THAT(Boxes(), ElementsAre(StartsWith("Error loading style ("), StartsWith("Error loading arrangement: ")));
    EXPECT_THAT(Project{filter.track.Save()}.Lines(), ElementsAre("0 Chord F"));
    std::vector<UINT> posted;
    for (const standin::WindowMessage& message : standin::TakeMessages()) posted.push_back(message.id);
    EXPECT_THAT(posted, ElementsAre(1037, 1038, 1047, 1046));
}

TEST_F(StateStream, ANewStyleIsInTheStateOnlyOnceTheUserHasSavedIt) {
    const auto add = [](StyleKind kind) {
        return addStyle(std::make_unique<StyleDat>(StyleDat{.name = "New", .kind = kind, .modified = true}));
    };
    // No event uses this phrase library, so saving neither asks about it nor stores it.
    add(StyleKind::Phrase);
    filter.state.Current().Insert(TBandStrg::ForStyle(0, 480, add(StyleKind::Style)));
    // The style has no file yet and the user has not agreed to save it, so the event that needs it
    // is left out as well.
    EXPECT_EQ(Project{filter.track.Save()}.state, Project{}.state);

    system.answers = {true};
    system.chosenFiles = {{"D:\\New.sty"}};
    const Project saved{filter.track.Save()};
    EXPECT_THAT(saved.state.styles, ElementsAre(FileReference{"D:\\New.sty", "New"}));
    EXPECT_THAT(saved.Lines(), ElementsAre("0 Style New"));
    filter.track.Save();
    // Two boxes for three saves: once the style has its file, nobody is asked again.
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(StateStream, ConnectLoadsTheDefaultPresetsThatTheRegistryNames) {
    MemoryStream file;
    // The version comes first and is written separately, since WriteArpPresets writes only the
    // presets.
    wI(StreamRef{&file}, kRecordVersion);
    WriteArpPresets(StreamRef{&file}, examples.state.presets);
    system.files["D:\\default.apf"] = file.Contents();
    registry::WriteText(ArrangerKey(), "defaultArpPreset3", "D:\\default.apf");
    // Nothing is loaded here: connecting the new filter must be enough to bring the presets in.
    EXPECT_EQ(Project{Filter{}.track.Save()}.state.presets, examples.state.presets);
}

}  // namespace
