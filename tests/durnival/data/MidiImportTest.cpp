/*
 * Feeds small hand-written MIDI files, and a host document filled in memory, to the importers and
 * checks the StyleDat that comes back. ReadMidi turns the tracks that have events into tracks of
 * one style, while ImportMidi works on the last track and splits it by channel and section as its
 * MidiImportType asks. ImportHostMidiFile instead takes timing and events from the documents
 * object reached through a bound HostContext. In the byte-based cases the expected ticks follow
 * from adding up the hex delta times, with a 4/4 bar of 384 ticks.
 */
#include "Durnival/data/formats/MidiImport.h"

#include <gmock/gmock.h>

#include "Durnival/data/formats/HostImport.h"
#include "tests/durnival/data/Fixtures.h"
#include "tests/host/Documents.h"
#include "tests/standins/StandIns.h"

namespace {

using namespace fixture;
using testing::Each;
using testing::ElementsAre;
using enum MidiImportType;

// The delta is a hex variable-length time counted from the previous event of the same track: 30
// after a kick that ended at tick 48 puts the marker at 96.
std::string Marker(const std::string& delta, const std::string& text) {
    return delta + Meta(6, text);
}

/// A note of 48 ticks, whose delta time is 0.
const std::string kKick = " 00 992464  30 892440 ";

TEST(MidiImport, EachTrackWithEventsBecomesATrack) {
    // A 3/4 bar is 3 * 96 = 288 ticks. The delta 8221 is 2 * 128 + 33 = 289, one tick over a bar,
    // so the length becomes two bars, 576, which the 48-tick kick track shares. The first track
    // holds only a meter and a text, so it yields no track.
    const StyleDat style = ReadMidi(
        MidiTracks({"00FF5804 03021808  00" + Meta(1, "channelname 2 Keys"),
                    "00" + Meta(3, "Piano") + "00" + Meta(1, "SourceKey X") + "00 953C64  00 C507  8221 853C40",
                    kKick}),
        "Song");
    // An unknown source key is only reported; the import still finishes.
    EXPECT_THAT(
        standin::TakeBoxes(),
        ElementsAre(testing::FieldsAre("Error: Unknown Key 'X'", "Midi Style Import Error", platform::Icon::Warning)));
    EXPECT_TRUE(style.modified && style.name == "Song" && style.filePath.empty());
    // The text counts channels from 1, so its 2 names index 1. Index 15 has no name and falls back
    // to "Channel 16".
    EXPECT_EQ(style.GetChannelName(1) + style.GetChannelName(15), "KeysChannel 16");
    EXPECT_THAT(EachTrack(style, &StyleTrack::name), ElementsAre("Piano", ""));
    EXPECT_THAT(EachTrack(style, &StyleTrack::length), Each(576));
    EXPECT_THAT(EachTrack(style, &StyleTrack::channel), Each(0));
    EXPECT_THAT(EachTrack(style, &StyleTrack::chordPlayMask), Each(kAllChordTypes));
    EXPECT_THAT(EachTrack(style, &StyleTrack::averageKey), ElementsAre(60, 36));
    // The patch change is placed before the note of the same tick, although the file has them the
    // other way round. Both keep channel 5, while the track's own channel stays 0.
    EXPECT_THAT(style.tracks.at(0)->events, ElementsAre(MakePatchEvent(0, 5, 7), MakeNoteEvent(0, 5, 60, 100, 289)));
}

TEST(MidiImport, AMeterOfNoBeatsMeansFourFourAndABarOfNoTicksIsRefused) {
    EXPECT_EQ(ReadMidi(MidiTracks({"00FF5804 00031808" + kKick})).BarLength(), 384);
    // The second byte is a power of two, so this meter is 1/512. Of a whole note of 384 ticks that
    // leaves 384 / 512, which is 0 in whole ticks, and no length can be rounded up to such a bar.
    EXPECT_EQ(ErrorOf([] { ReadMidi(MidiTracks({"00FF5804 01091808" + kKick})); }), "failure: Meter");
}

TEST(MidiImport, ALoopIsOneVariationWithATrackPerChannel) {
    // The melodic note starts at 48 + 384 = 432 and ends at 433, so both channels get two bars,
    // 768. The marker makes no section in a loop, and the track name loses its outer blanks before
    // it names the style.
    const StyleDat style =
        ImportMidi(MidiTracks({"00" + Meta(3, " Funk 1 ") + kKick + Marker("00", "Fill") + "8300 913064  01 813040"}),
                   Loop, "file");
    EXPECT_EQ(style.name, "Funk 1");
    EXPECT_EQ(style.variationNames, (StyleNameMap{{0, "file"}}));
    EXPECT_THAT(EachTrack(style, &StyleTrack::channel), ElementsAre(1, 9));
    EXPECT_THAT(EachTrack(style, &StyleTrack::mode), ElementsAre(TrackMode::Melodic, TrackMode::Drum));
    EXPECT_THAT(EachTrack(style, &StyleTrack::noteOffMode), ElementsAre(NoteOffMode::Trigger, NoteOffMode::Ignore));
    EXPECT_THAT(EachTrack(style, &StyleTrack::length), Each(768));
    EXPECT_THAT(EachTrack(style, &StyleTrack::averageKey), ElementsAre(48, 36));
}

TEST(MidiImport, MarkersCutTheLastTrackIntoSections) {
    // The sections start at 0, 96, 144, 192 and 197. The note on channel 0 starts at 197, the same
    // tick as the last marker, so it belongs to "the ending" and "Main 2" is left with a name but
    // no track.
    const Bytes file =
        MidiTracks({Marker("00", "Main") + kKick + Marker("30", "Intro FILL") + kKick + Marker("00", "End") + kKick +
                    Marker("00", "Main 2") + "05 902664  00" + Meta(6, "the ending") + kKick});
    const StyleDat all = ImportMidi(file, DrumSections, "Kit");
    // Each kind has its own block of 256 numbers. "Intro FILL" counts as a fill and starts at 256,
    // "the ending" starts at 768, and a plain "End" is just the second main variation.
    EXPECT_EQ(all.variationNames,
              (StyleNameMap{{0, "Main"}, {1, "End"}, {2, "Main 2"}, {256, "Intro FILL"}, {768, "the ending"}}));
    EXPECT_THAT(EachTrack(all, &StyleTrack::variation), ElementsAre(0, 256, 1, 768, 768));
    EXPECT_THAT(EachTrack(all, &StyleTrack::mode), Each(TrackMode::Drum));

    // Here "End" only closes the section before it, so the kick at 144 is dropped. Event times
    // count from the start of their section, which moves the fill's kick from 96 to 0.
    const StyleDat ended = ImportMidi(file, DrumSectionsEnds, "Kit");
    EXPECT_THAT(EachTrack(ended, &StyleTrack::name), ElementsAre("Main", "Intro FILL", "the ending", "the ending"));
    EXPECT_THAT(ended.tracks.at(1)->events, ElementsAre(MakeNoteEvent(0, 9, 36, 100, 48)));
}

TEST(MidiImport, AnEarlierTrackStaysAndItsLengthEndsTheSection) {
    // The first track is one bar long, 384 ticks. In the last track the second note starts at 48 +
    // 336 = 384, just past that bar, so it falls into a section "END" and its time becomes 0.
    const StyleDat style = ImportMidi(MidiTracks({kKick, kKick + "8250 992664  01 892640"}), Loop, "A");
    EXPECT_THAT(EachTrack(style, &StyleTrack::name), ElementsAre("", "A", "END"));
    EXPECT_THAT(style.tracks.at(2)->events, ElementsAre(MakeNoteEvent(0, 9, 38, 100, 1)));
}

TEST(MidiImport, AGuitarPatternGetsAChordThatLastsAsLong) {
    const StyleDat style = ImportMidi(MidiTracks({"8300 902464  01 802440"}), GuitarPattern, "Strum");
    ASSERT_THAT(EachTrack(style, &StyleTrack::name), ElementsAre("Chord Track", "Strum"));
    EXPECT_THAT(EachTrack(style, &StyleTrack::mode), ElementsAre(TrackMode::Harmonic, TrackMode::NoTranspose));
    EXPECT_THAT(EachTrack(style, &StyleTrack::sourceChord), ElementsAre(6, 11));
    // The strum ends at 384 + 1 = 385, which rounds up to 768, and the chord's notes are held for
    // that whole length.
    EXPECT_EQ(style.tracks[0]->events.at(4), MakeNoteEvent(0, 1, 74, 100, 768));
}

TEST(MidiImport, SectionsThatWouldSpillIntoAnotherKindOrMultiplyTheFileAreRefused) {
    std::string markers;
    // One section more than the 256 numbers of a kind; the last would get 256, the first fill.
    for (int i = 0; i < 257; ++i) markers += Marker("01", "A");
    // These 40 markers stay far below 256 but sit at just two ticks, 0 and 96, so the count alone
    // is not what gets them refused.
    std::vector<std::string> overlapping(20, Marker("00", "A") + Marker("60", "B"));
    overlapping.push_back(kKick);
    for (const Bytes& file : {MidiTracks({markers}), MidiTracks(overlapping)}) {
        EXPECT_THROW(ImportMidi(file, DrumSections, ""), styledat_error);
    }
}

struct HostImport : testing::Test {
    // The context is declared before bound, so bound is destroyed first. The documents outlive
    // both, which lets a test look at the reference counts after the import.
    StyleDat Import() {
        host::Context context;
        context.documents = offered ? &documents : nullptr;
        HostContext bound;
        bound.Bind(context.Unknown());
        return ImportHostMidiFile({1, 2, 3}, bound);
    }

    host::Documents documents;
    bool offered = true;
};

TEST_F(HostImport, TakesTimingEventsAndCommandsFromTheDocument) {
    documents.timing.ticksPerQuarter = 120;
    // The last number is a power of two, so this is 6/8: 6 * 120 / 2 = 360 ticks a bar. The note
    // of 361 ticks therefore needs two bars, 720.
    documents.timing.meters = {{1, 6, 3}};
    const MfxEvent note = MakeNoteEvent(0, 3, 60, 100, 361);
    MfxEvent lyric = documents.buffers.TextEvent(0, "fill 2");
    lyric.type = MfxEventType::Lyric;
    // The length of 14 takes in the closing zero byte, which must not end up in the style's name.
    documents.tracks[0] = {documents.buffers.TextEvent(0, std::string{"stylename Jig\0", 14})};
    // Only the first note survives: the lyric "fill 2" selects variation 257, and the system
    // exclusive event and the note on channel 99 are dropped.
    documents.tracks[1023] = {note, lyric, MakeBufferEvent(MfxEventType::Sysx, 0, 1), MakeNoteEvent(0, 99, 60, 100, 1)};

    const StyleDat style = Import();
    EXPECT_EQ(documents.openedFile, (Bytes{1, 2, 3}));
    EXPECT_TRUE(style.modified);
    EXPECT_EQ(style.name, "Jig");
    ASSERT_THAT(EachTrack(style, &StyleTrack::variation), ElementsAre(257));
    EXPECT_THAT(style.tracks[0]->events, ElementsAre(note));
    EXPECT_EQ(style.tracks[0]->length, 720);
    // One reference each for the three objects; one that the import failed to release would raise
    // the sum.
    EXPECT_EQ(documents.References() + documents.timing.References() + documents.buffers.References(), 3u);
}

TEST_F(HostImport, NamesTheStepThatFailed) {
    // The faults pile up and are never reset. Each new one strikes an earlier step than the last,
    // so the message shows the order: create the document, open the file, tempo map, meter map,
    // buffer factory.
    const auto error = [&] { return ErrorOf([&] { Import(); }); };
    documents.tracks[0] = {};
    documents.offersBuffers = false;
    EXPECT_EQ(error(), "error: Error getting IMfxBufferFactory");
    documents.timing.meters = {{1, 0, 2}};
    EXPECT_EQ(error(), "error: Error Opening File - GetMeterMapMFX");
    documents.timing.offersTempoMap = false;
    EXPECT_EQ(error(), "error: Error Opening File - GetTempoMapMFX");
    documents.opensFiles = false;
    EXPECT_EQ(error(), "error: Error opening file - MfxOpen");
    offered = false;
    EXPECT_EQ(error(), "error: Error Creating MfxDocument");
    EXPECT_EQ(documents.References(), 1u);
}

}  // namespace
