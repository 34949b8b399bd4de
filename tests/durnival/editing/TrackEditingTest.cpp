/*
 * Checks the track list of a style editor: the texts it shows, its filter and sorting, and the
 * commands that write fields, expand names, and add, reorder or delete tracks. Make builds the
 * style under test, Marking picks tracks by index, and the outcome is mostly read back as row
 * texts. Stored numbers start at 0 and shown ones at 1. What a field means depends on the kind of
 * style, so many tables run the same track through Style, Phrase and Arpeggio.
 */
#include "Durnival/data/ChordTypes.h"
#include "Durnival/ui/editing/TrackFields.h"
#include "tests/durnival/editing/TracksFixture.h"

namespace {

using enum StyleKind;
using testing::ElementsAre;

// In a Style, the variation number also holds the kind, in blocks of 256: 256 + 43 is shown as
// Fill 44. The other two kinds of style count straight on and show the same value as number 300.
constexpr int kFill = 256, kIntro = 512;

using TrackEditing = TracksFixture;

TEST_F(TrackEditing, RowsShowEveryFieldByTheKindOfStyle) {
    // The last cell gives events and whole bars: one event and a length one tick short of three
    // bars read "1/2".
    const StyleTrack full{.name = "Lead",
                          .channel = 15,
                          .wrap = 12,
                          .velocityMin = 20,
                          .velocityMax = 100,
                          .noteLow = 37,
                          .noteHigh = 60,
                          .startTolerance = -5,
                          .stopTolerance = 30,
                          .sourceChord = 0,
                          .sourceKey = 6,
                          .noteOffMode = NoteOffMode::Cut,
                          .chordPlayMask = MaskOf({"major", "m7"}),
                          .mode = TrackMode::RootTranspose,
                          .variation = kFill + 43,
                          .events = {MakeNoteEvent(0, 0, 60, 100, 10)},
                          .length = 3 * kBar - 1};
    // Values outside the enumerations, and a variation beyond the known blocks, must yield a
    // substitute text and not break the row.
    const StyleTrack odd{.noteOffMode = NoteOffMode(7), .chordPlayMask = 0, .mode = TrackMode(-1), .variation = 1024};
    const struct {
        StyleKind kind;
        StyleTrack track;
        const char* row;
    } cases[]{
        {Style, {}, "1|(none)|1|Melodic|Variation 1|G|0-127|C0-G10|0|0|Cj7|Trigger|All |0/0|"},
        {Style, full, "1|Lead|16|RootTranspose|Fill 44|no wrap|20-100|C#3-C5|-5|30|F#|Cut|major m7 |1/2|"},
        {Phrase, full, "1|Lead|16|RootTranspose|Variation 300|no wrap|20-100|C#3-C5|-5|30|F#|Cut|major m7 |1/2|"},
        {Arpeggio, full, "1|Lead|n.a.|n.a.|Pattern 300|n.a.|n.a.|n.a.|n.a.|n.a.|n.a.|n.a.|n.a.|1/2|"},
        {Style, odd, "1|(none)|1|unknown|unknown|G|0-127|C0-G10|0|0|Cj7|Unknown st.modeNoteOff||0/0|"},
    };
    for (const auto& [kind, track, row] : cases) {
        Make(kind, {track});
        EXPECT_EQ(ShownRow(0), row);
    }
    // A group name stands for a complete group only. Without sus4 the major chords are listed one
    // by one, while the sevenths and minors keep their short form.
    EXPECT_EQ(ChordPlayText(kAllChordTypes & ~MaskOf({"sus4"})), "All7 AllMin major 6 6/9 add9 b5 aug sus2 ");
    EXPECT_EQ(ChordPlayText(kMajorChords.types | kMinorSevenths.types | MaskOf({"7"})), "AllMaj AllMin7 7 ");
}

// The filter works on the shown text, so "none" finds the track without a name, and case matters.
// Each digit of the expected string stands for one track.
TEST_F(TrackEditing, ANameMatchesAnyPartOfWhatIsShown) {
    Make(Style, {{.name = "Fill Bass"}, {}, {.name = "\x83\x42x"}});
    // 0x83 starts a two-byte character whose second byte equals the letter B. Searching for "B"
    // must not match in the middle of it, hence 100 and not 101.
    const auto isLeadByte = [](unsigned char byte) { return byte == 0x83; };
    const std::pair<const char*, const char*> cases[]{{"", "111"},     {"none", "010"},     {"B", "100"},
                                                      {"bass", "000"}, {"\x83\x42", "001"}, {"x", "001"}};
    for (const auto& [text, matches] : cases) {
        std::string found;
        for (const TrackRow& row : RowsOf(*style)) found += NameMatches(row, text, isLeadByte) ? '1' : '0';
        EXPECT_EQ(found, matches) << text;
    }
}

// Rows 8 and 9 show 9 and 10 both as row number and as channel. By number 9 comes first, by text
// "10" does. A second click on a column turns the order round, and a click on another column
// starts ascending again.
TEST_F(TrackEditing, ColumnsSortAsTextButTheFirstAndTurnOnASecondClick) {
    std::vector<StyleTrack> tracks(10);
    tracks[8].channel = 8;
    tracks[9].channel = 9;
    Make(Style, tracks);
    const std::pair<int, bool> clicks[]{{0, true}, {0, false}, {kChannel, false}, {kChannel, true}, {0, true}};
    TrackListSortContext sort;
    for (const auto& [column, nineBeforeTen] : clicks) {
        sort.Click(column);
        EXPECT_EQ(sort.CompareRows(RowsOf(*style), 8, 9) < 0, nineBeforeTen) << column;
    }
}

TEST_F(TrackEditing, SetWritesOneFieldIntoTheMarkedTracksAlone) {
    // Velocities and keys are given with the larger value first; the results "20-100" and "C3-C6"
    // show that the ends are put in order.
    const TrackInputs inputs{.namePattern = "Pad",
                             .channel = 16,
                             .mode = 8,
                             .variationKind = 3,
                             .variationNumber = 2,
                             .wrap = 12,
                             .velocities{100, 20},
                             .keys{72, 36},
                             .startTolerance = -9,
                             .stopTolerance = 8,
                             .sourceKey = 2,
                             .sourceChord = 21,
                             .noteOffMode = 1,
                             .chordPlay = kMinorChords.types};
    using enum TrackField;
    const std::tuple<TrackField, int, const char*> cases[]{
        {Name, 1, "Pad"},        {Channel, 2, "16"},      {Mode, 3, "Bass Harmonic"}, {Variation, 4, "Ending 2"},
        {Wrap, 5, "no wrap"},    {Velocity, 6, "20-100"}, {NoteRange, 7, "C3-C6"},    {StartTolerance, 8, "-9"},
        {StopTolerance, 9, "8"}, {SourceChord, 10, "Dm"}, {NoteOff, 11, "Ignore"},    {ChordPlay, 12, "AllMin "},
    };
    for (const auto& [field, column, text] : cases) {
        Make(Style, {{}, {}, {}});
        std::vector<TrackRow> expected = RowsOf(*style);
        // Just this column of rows 0 and 2 may differ afterwards. Comparing whole rows also
        // catches a write to a neighbouring field or to the unmarked row 1.
        expected[0].cells[column] = expected[2].cells[column] = text;
        const std::uint64_t revision = Libraries().revision;

        EXPECT_TRUE(SetTrackField(Marking({2, 0}), field, inputs, {}));
        for (const int row : {0, 1, 2}) EXPECT_EQ(RowsOf(*style)[row].cells, expected[row].cells);
        EXPECT_TRUE(style->modified);
        EXPECT_GT(Libraries().revision, revision);
    }

    Make(Style, {{}});
    // These fields are picked from lists. Without a choice there is nothing to write, so the call
    // returns false and the style does not count as modified; for a source chord, the key alone is
    // not enough.
    for (const TrackField field : {Mode, Variation, Wrap, SourceChord, NoteOff}) {
        EXPECT_FALSE(SetTrackField(Marking({0}), field, {.sourceKey = 2}, {})) << "a list has no selection";
    }
    EXPECT_FALSE(style->modified);
}

// The typed number counts from 1 inside the chosen kind: Intro 5 is 512 + 4. Fill 300 stops at 256
// + 255, and 0 keeps the number while the kind changes, so Fill 7 becomes Intro 7. Relative
// changes also stop at the ends of the block, since one step further would turn a fill into
// another kind. Phrase and Arpeggio have no kinds and ignore the choice.
TEST_F(TrackEditing, AVariationNumberStaysWithinItsKind) {
    constexpr int kRelative = TrackInputs::kRelativeChange;
    const struct {
        StyleKind kind;
        int before, choice, number, after;
    } cases[]{
        {Style, 0, 2, 5, kIntro + 4},
        {Style, 0, 1, 300, kFill + 255},
        {Style, kFill + 6, 2, 0, kIntro + 6},
        {Style, kFill + 6, kRelative, 3, kFill + 8},
        {Style, kFill + 254, kRelative, 3, kFill + 255},
        {Style, kFill + 1, kRelative, -4, kFill},
        {Phrase, 7, 2, 300, 299},
        {Arpeggio, 7, TrackInputs::kNoChoice, 2, 1},
    };
    for (const auto& [kind, before, choice, number, after] : cases) {
        // The second track is already in the target variation, and its note in the second bar
        // makes that variation two bars long. The track that moves in has no events and must take
        // over that length.
        Make(kind, {{.variation = before}, {.variation = after, .events = {MakeNoteEvent(kBar, 0, 60, 100, 10)}}});
        SetTrackField(Marking({0}), TrackField::Variation, {.variationKind = choice, .variationNumber = number}, {});
        EXPECT_EQ(style->tracks[0]->variation, after) << before << ", " << choice << ", " << number;
        EXPECT_EQ(style->tracks[0]->length, 2 * kBar) << "as long as the variation that it has joined";
    }
}

// A placeholder that does not apply is left as typed: %D on a track that is not a drum track, an
// unknown %x, or %M in a Phrase or Arpeggio. Where there is no kind to name, %v and %n stay in a
// Phrase, while an Arpeggio uses Pattern.
TEST_F(TrackEditing, NamePatternsExpandByTheKindOfStyleAndTrack) {
    // The note for HiHat comes before the one for Kick, but %D lists the groups in the order of
    // the table, each once. Snare is left out as no note belongs to it.
    const StyleTrack drums{
        .channel = 9,
        .mode = TrackMode::Drum,
        .variation = kFill + 1,
        .events = {MakeNoteEvent(0, 9, 42, 100, 10), MakePatchEvent(0, 9, 0), MakeNoteEvent(0, 9, 36, 100, 10)}};
    // The old name holds a placeholder itself: %s inserts it first and its %c is then expanded to
    // 1. Of the two patches the first, 24, counts.
    const StyleTrack guitar{.name = "Old %c",
                            .sourceKey = 1,
                            .mode = TrackMode::RootTranspose,
                            .variation = 299,
                            .events = {MakePatchEvent(0, 0, 24), MakePatchEvent(5, 0, 1)},
                            .length = 2 * kBar};
    const std::vector<DrumGroupEntry> groups{{"Kick", {35, 36}}, {"Snare", {38}}, {"HiHat", {42}}};
    const struct {
        StyleKind kind;
        StyleTrack track;
        const char *pattern, *name;
    } cases[]{
        {Style, drums, "%v %n - C%c - P%p %P", "Fill 2 - C10 - P0 Drums"},
        {Style, drums, "[%s] %D %D", "[] Kick,HiHat Kick,HiHat"},
        {Style, guitar, "%s %v %n %M %S %l %p %P %D %x", "Old 1 Fill 44 Root Transpose C#j7 2 24 Nylon-str.Gt %D %x"},
        {Phrase, guitar, "%v %n %M %S %l", "%v %n %M %S 2"},
        {Arpeggio, guitar, "%v %n %M %S", "Pattern 300 %M %S"},
        {Style, {}, "P%p %P", "P-1 (unknown patch)"},
        {Style, {.events = {MakePatchEvent(0, 0, 128)}}, "P%p %P", "P128 (unknown patch)"},
    };
    for (const auto& [kind, track, pattern, name] : cases) {
        EXPECT_EQ(ExpandTrackName(pattern, {.kind = kind}, track, groups), name);
    }
}

// Tracks that compare equal must keep their order: both with variation 200 stay as \xE4 before a.
// Names compare by byte, which puts B before a and \xE4 last.
TEST_F(TrackEditing, SortingIsStableAndConsolidatingClosesGaps) {
    using enum TrackMode;
    const std::pair<TrackOrder, Texts> cases[]{
        {TrackLessByVariation, {"ab", "\xE4", "a", "b", "B"}},
        {TrackLessByName, {"B", "a", "ab", "b", "\xE4"}},
        {TrackLessByMode, {"a", "B", "\xE4", "b", "ab"}},
    };
    for (const auto& [order, names] : cases) {
        Make(Style, {{.name = "b", .mode = Guitar, .variation = kFill + 4},
                     {.name = "\xE4", .mode = Melodic, .variation = 200},
                     {.name = "a", .mode = Drum, .variation = 200},
                     {.name = "ab", .mode = Guitar, .variation = 9},
                     {.name = "B", .mode = Drum, .variation = kFill + 4}});
        SortStyleTracks(*style, order);
        EXPECT_EQ(Shown(kName), names);
    }
    // Works on the order left by the last sort and moves no track. Variations 9 and 200 become 1
    // and 2, and the only fill in use, number 5, becomes Fill 1, as each kind is counted on its
    // own.
    ConsolidateStyle(*style);
    EXPECT_THAT(Shown(kVariation), ElementsAre("Variation 2", "Fill 1", "Variation 2", "Fill 1", "Variation 1"));
}

// A new pattern gets one more than the highest in use, so 7 and 2 lead to 8 and the gaps stay
// open. In a Phrase the new track starts at Variation 1, whatever the others have.
TEST_F(TrackEditing, OnlyAnArpeggioGivesANewTrackANumberOfItsOwn) {
    const std::tuple<StyleKind, std::vector<StyleTrack>, Texts> cases[]{
        {Arpeggio, {}, {"Pattern 1"}},
        {Arpeggio, {{.variation = 6}, {.variation = 1}}, {"Pattern 7", "Pattern 2", "Pattern 8"}},
        {Phrase, {{.variation = 6}}, {"Variation 7", "Variation 1"}},
    };
    for (const auto& [kind, tracks, variations] : cases) {
        Make(kind, tracks);
        AddNewTrack(*style);
        EXPECT_EQ(Shown(kVariation), variations);
    }
}

TEST_F(TrackEditing, DeletingAsksAndSparesWhatTookAMarkedTracksPlace) {
    Make(Style, {{.name = "a"}, {.name = "b", .events = {MakeNoteEvent(kBar, 0, 60, 100, 10)}}, {.name = "c"}});
    // The note of b lies in the second bar and stretches the variation that the three tracks
    // share, so the sizes checked after the deletion can show that lengths are worked out anew.
    style->UpdateTrackLengths(TrackLengths::Recompute);
    EXPECT_FALSE(DeleteMarkedTracks(Marking({0, 1})));
    EXPECT_THAT(Boxes(), ElementsAre("Warning: Do you really want to delete the marked tracks?"));
    EXPECT_FALSE(style->modified);

    system.answers = {true, true};
    // With a removed during the question, c slides to index 1, which was marked. Deletion must go
    // by the track itself: b goes, while c and the new track stay.
    WhilePrompting([&] {
        style->RemoveTrack(style->tracks[0].get());
        style->AddTrack({.name = "new"});
    });
    EXPECT_TRUE(DeleteMarkedTracks(Marking({0, 1})));
    EXPECT_THAT(Shown(kName), ElementsAre("c", "new"));
    EXPECT_THAT(Shown(kSize), ElementsAre("0/0", "0/0"));

    // Here the whole style leaves the library while the question is open, so despite the Yes
    // nothing is deleted and the call reports false.
    WhilePrompting([&] { Libraries().styles.Remove(style); });
    EXPECT_FALSE(DeleteMarkedTracks(Marking({0})));
    EXPECT_EQ(Boxes().size(), 2);
}

}  // namespace
