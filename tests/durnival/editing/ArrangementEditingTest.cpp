/*
 * Edits arrangements through the commands and rows that the user interface uses, and compares the
 * events that result as lines of text. Load puts a song into the filter and refreshes the rows, a
 * snapshot that gives each event an id; commands take the filter and such ids, and Lines reads the
 * events back in host ticks. Rows do not follow an edit by themselves, so a test that reads them
 * afterwards refreshes them first. The styles belong to libraries outside the filter, which the
 * tests read and change under ArrangerLock.
 */
#include <gmock/gmock.h>

#include "Durnival/ui/editing/ArrangementCommands.h"
#include "Durnival/ui/editing/ArrangementFields.h"
#include "tests/durnival/engine/ArrangerFixture.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using enum ArrangementField;

struct ArrangementEditing : ArrangerFixture {
    /// With the examples, a second style and a second phrase style, which has only the variations 3 and 7.
    static Project Song() {
        StyleDat sparse{.name = "Sparse", .kind = StyleKind::Phrase, .variationNames{{7, "Stab"}}};
        // Variation 7 comes twice and before 3, so the lists made from this style have to sort and
        // to drop repeats.
        for (const int variation : {7, 3, 7}) sparse.AddTrack({.variation = variation});
        Project song;
        song.AddExamples(kFolder).Add(kFolder, {.name = "Waltz", .variationNames{{0, "Slow"}}}).Add(kFolder, sparse);
        return song.Add({.name = "Second"}, "Runs");
    }

    void Load(const Project& song) {
        // A failed ASSERT leaves only this function; the calling test runs on.
        ASSERT_EQ(track.Load(song.ToBytes()), S_OK);
        rows.Refresh(*filter);
    }

    // Ids stay with their events when an edit shifts the rows, whereas positions do not.
    std::vector<ArrangementEventId> Ids(const std::vector<int>& chosen) const { return rows.IdsOf(chosen); }

    /// As the host hears them; a hidden event has a star.
    Texts Lines() const {
        const ArrangerLock lock;
        Texts lines;
        // Each event is a copy, so converting it to the host's resolution leaves the arrangement
        // untouched.
        for (TBandStrg event : filter->State().Current().Events()) {
            event.SetResolution(context.ticksPerQuarter);
            const StyleDat* style = event.type == ArrangementEventType::Phrase ? event.phrase : event.style;
            // An event that has lost its style or preset shows an empty name and does not fail
            // here.
            const std::string member = event.arpPreset ? event.arpPreset->name : style ? style->name : "";
            lines.push_back((event.IsHidden() ? "*" : "") + LineOf({event, member}));
        }
        return lines;
    }

    void Insert(const TBandStrg& event) {
        Edit([&](FilterState& state) { state.Current().Insert(event); });
    }

    void RemoveStyle(const char* name) {
        const ArrangerLock lock;
        Libraries().styles.Remove(findStyle(name));
    }

    ArrangementRows rows;
};

TEST_F(ArrangementEditing, EachCellChangesItsField) {
    using enum PhraseLengthType;
    const auto chord = [](const char* name) { return Song().Chord(960, name); };
    const auto phrase = [](PhraseLengthType type, int length) { return Song().Phrase(960, "Horns", 1, type, length); };
    const struct {
        Project song;
        // The same column means another field for another type, which is why FieldAt also gets the
        // event's type. An entry is a list position, a text or both.
        int column;
        ArrangementEntry entry;
        const char* expected;
    } cases[]{
        {chord("Am7"), 1, {77}, "77 Chord Am7"},
        {chord("Am7"), 2, {1}, "960 Variation 0"},
        {chord("Am7"), 2, {3}, "960 Style Pop Band"},
        {chord("Am7"), 2, {4}, "960 Arpeggio Sparkle"},
        {chord("Am7"), 2, {5}, "960 Phrase Horns 0 for 0"},
        {chord("Am7"), 3, {6}, "960 Chord F#m7"},
        {chord("NC"), 3, {2}, "960 Chord D"},
        {chord("Am7"), 4, {46}, "960 Chord Asus4/7"},
        {chord("Am7"), 5, {1}, "960 Chord Am7 / C"},
        {chord("G/B"), 5, {0}, "960 Chord G"},
        {Song().Variation(960, 5), 3, {3}, "960 Variation 773"},
        {Song().Variation(960, 770), 4, {-1, "12 - 7th Heaven"}, "960 Variation 779"},
        {Song().Variation(960, 2), 4, {-1, "300"}, "960 Variation 255"},
        {Song().Variation(960, 770), 4, {-1, "0"}, "960 Variation 768"},
        {Song().Mute(960, 0xFFFF), 3, {0x8001}, "960 Mute 8001"},
        {Song().Style(960, "Pop Band"), 3, {1, "Waltz"}, "960 Style Waltz"},
        {Song().Style(960, "Pop Band"), 3, {0, "Waltz"}, "960 Style Waltz"},  // moved since the list opened
        {Song().Style(960, "Pop Band"), 3, {1, "Deleted"}, "960 Style Pop Band"},
        {Song().Arpeggio(960, "Sparkle"), 3, {1, "Second"}, "960 Arpeggio Second"},
        {phrase(Duration, 50), 3, {1, "Sparse"}, "960 Phrase Sparse 1 for 50"},
        {phrase(Duration, 50), 4, {1, "8 - Stab"}, "960 Phrase Horns 7 for 50"},
        {phrase(Duration, 50), 4, {0, "(no variations in loaded phrase)"}, "960 Phrase Horns 1 for 50"},
        {phrase(Duration, 2 * kBar), 5, {1}, "960 Phrase Horns 1 x 2"},
        {phrase(Repetitions, 2), 5, {2}, "960 Phrase Horns 1 thru 4800"},
        {phrase(Thru, 1000), 5, {0}, "960 Phrase Horns 1 for 40"},
        {phrase(Thru, 10), 5, {0}, "960 Phrase Horns 1 for 0"},
        {phrase(Repetitions, 2), 6, {9}, "960 Phrase Horns 1 x 9"},
    };
    // A change of length type keeps the end where it can: two repetitions of a 1920 tick pattern
    // from 960 reach 960 + 3840 = 4800, and an end at 1000 leaves a duration of 40. An end before
    // the start gives 0.
    for (const auto& [song, column, entry, expected] : cases) {
        Load(song);
        EditArrangementEvent(*filter, rows[0].id, FieldAt(rows[0].event.type, column), entry);
        EXPECT_THAT(Lines(), ElementsAre(expected));
    }
}

TEST_F(ArrangementEditing, ATypeWhoseLibraryIsEmptyIsRefused) {
    // This project has no libraries, so styles, arpeggios and phrases have nothing to offer. The
    // refused type is reported and the chord stays.
    Load(Project{}.Chord(0, "Dm"));
    for (const int type : {3, 4, 5}) {
        EXPECT_EQ(EditArrangementEvent(*filter, rows[0].id, Type, {type}).refusedType, ArrangementEventType(type));
        EXPECT_THAT(Lines(), ElementsAre("0 Chord Dm"));
    }
}

TEST_F(ArrangementEditing, AnEditedReturnFromAFillBecomesAnOrdinaryEvent) {
    // A fill brings a hidden event that returns to the former variation one bar later.
    Load(Song().Variation(0, example::kFill));
    ASSERT_THAT(Lines(), ElementsAre("0 Variation 256", "*1920 Variation 0"));
    // The edit clears the hidden mark, so the return now stands as an event of its own.
    EditArrangementEvent(*filter, rows[1].id, VariationNumber, {-1, "2"});
    EXPECT_THAT(Lines(), ElementsAre("0 Variation 256", "1920 Variation 1"));
}

TEST_F(ArrangementEditing, CommandsTakeHostTicksWhateverTheEventsResolution) {
    const Project song = Song().Chords(480, 480, "C F G");
    ArrangementClipboard clipboard;
    const struct {
        std::function<void()> command;
        Texts expected;
    } cases[]{
        {[&] { EditArrangementEvent(*filter, rows[0].id, Time, {1000}); },
         {"960 Chord F", "1000 Chord C", "1440 Chord G"}},
        {[&] {
             MoveEvents(*filter, Ids({0, 2}), 500);
         },
         {"960 Chord F", "980 Chord C", "1940 Chord G"}},
        {[&] {
             // The chord at 960 lands exactly on the last tick; the one at 1440 would pass it and
             // is held there instead of overflowing.
             MoveEvents(*filter, Ids({1, 2}), kLastTick - 960);
         },
         {"480 Chord C", "2147483647 Chord F", "2147483647 Chord G"}},
        {[&] {
             // Copies go behind events that already have their time, and the originals stay.
             DuplicateEvents(*filter, Ids({1, 2}), -480);
         },
         {"480 Chord C", "480 Chord F", "960 Chord F", "960 Chord G", "1440 Chord G"}},
        {[&] {
             DeleteEvents(*filter, Ids({0, 2}));
         },
         {"960 Chord F"}},
        {[&] { InsertNewEvent(*filter, 960); }, {"480 Chord C", "960 Chord F", "960 Chord C", "1440 Chord G"}},
        {[&] { InsertEventCopy(*filter, rows[1].id); }, {"480 Chord C", "960 Chord F", "960 Chord F", "1440 Chord G"}},
        {[&] { InsertEventCopy(*filter, {}); }, {"0 Chord C", "480 Chord C", "960 Chord F", "1440 Chord G"}},
        {[&] {
             clipboard.Copy(*filter, Ids({1, 2}));
             EXPECT_EQ(clipboard.FirstTime(*filter), 960);
             SelectArrangement(*filter, 5);
             // The argument is an offset, not a position: 960 + 40 = 1000. The clipboard moves
             // along with what it pasted, so the next offset of 1000 leads to 2000.
             clipboard.Paste(*filter, 40);
             EXPECT_EQ(clipboard.FirstTime(*filter), 1000);
             clipboard.Paste(*filter, 1000);
         },
         {"1000 Chord F", "1480 Chord G", "2000 Chord F", "2480 Chord G"}},
    };
    for (const auto& [command, expected] : cases) {
        Load(song);
        // The events now have a resolution of 96, but rows and commands must still speak in host
        // ticks, as the 480 below checks.
        filter->SetResolution(96);
        rows.Refresh(*filter);
        EXPECT_EQ(rows[0].event.GetTime(), 480);
        command();
        EXPECT_THAT(Lines(), ElementsAreArray(expected));
    }
}

TEST_F(ArrangementEditing, AnEditFindsItsOwnEventOrNone) {
    // The first and third chord are equal, so only their ids can tell which of them is meant.
    Load(Song().Chord(960, "C").Chord(960, "F").Chord(960, "C").Chord(kBar, "G"));
    const std::vector<ArrangementEventId> ids = Ids({0, 1, 2, 3});

    Insert(TBandStrg::ForChord(0, 480, ChordNamed("Em7")));  // moves the rows, and changes the guitar's grips
    filter->genHidden();
    EditArrangementEvent(*filter, ids[2], Root, {2});
    DeleteEvents(*filter, {&ids[1], 1});
    const Texts edited{"0 Chord Em7", "960 Chord C", "960 Chord D", "1920 Chord G"};
    EXPECT_EQ(Lines(), edited);

    // One event was deleted and the other edited. An id does not outlive a change to its event, so
    // both calls find nothing.
    for (const int gone : {1, 2}) EXPECT_FALSE(EditArrangementEvent(*filter, ids[gone], Root, {9}).key);
    EXPECT_EQ(Lines(), edited);

    Load(Song().OnTrack(1).Chord(kBar, "G"));
    DeleteEvents(*filter, ids);
    EXPECT_THAT(Lines(), ElementsAre("1920 Chord G")) << "its like in another arrangement";
}

TEST_F(ArrangementEditing, NeitherRowsNorClipboardKeepADeletedStyle) {
    Load(Song().Style(0, "Waltz").Variation(480, 0).Style(kBar, "Pop Band"));
    ArrangementClipboard clipboard, onlyTheStyle;
    clipboard.Copy(*filter, Ids({0, 1, 2}));
    onlyTheStyle.Copy(*filter, Ids({0}));
    RemoveStyle("Waltz");

    // The rows were not refreshed since the style went, so they still have to answer from what
    // they noted earlier, without reaching for the deleted style.
    EXPECT_EQ(rows.VariationText(rows[1]), "1 - Slow");
    EXPECT_EQ(onlyTheStyle.FirstTime(*filter), std::nullopt);
    rows.Refresh(*filter);
    // The event for Waltz has gone, so the variation moves up to row 0 and is named from another
    // style.
    EXPECT_EQ(rows.VariationText(rows[0]), "1 - Verse");
    EXPECT_THAT(rows.MemberEntries(ArrangementEventType::StyleChange), ElementsAre("Pop Band"));

    SelectArrangement(*filter, 1);
    // The clipboard drops the event of the deleted style when pasting, and the others keep their
    // times.
    clipboard.Paste(*filter, 0);
    EXPECT_THAT(Lines(), ElementsAre("480 Variation 0", "1920 Style Pop Band"));
}

TEST_F(ArrangementEditing, RowsNameWhatTheStyleOfTheirTimeHas) {
    using enum PhraseLengthType;
    Load(Song()
             .Variation(0, example::kEnding)
             .Mute(0, 1)
             .Style(10, "Waltz")
             .Variation(10, 4)
             .Phrase(20, "Sparse", 7, Duration, 0)
             .Phrase(30, "Sparse", 0, Duration, 0));
    EXPECT_EQ(rows.VariationText(rows[0]), "1 - Last Chord");
    const Texts endings = rows.VariationEntries(rows[0]);
    // The list covers all 256 numbers of the kind, named or not, so that an unnamed one can be
    // chosen too.
    ASSERT_EQ(endings.size(), 256u);
    EXPECT_THAT((Texts{endings[0], endings[1], endings[255]}), ElementsAre("1 - Last Chord", "2", "256"));
    EXPECT_EQ(rows.ChannelEntries(rows[1]).at(1), " 2 - Bass");
    EXPECT_EQ(rows.VariationText(rows[3]), "5 - ");
    EXPECT_THAT(rows.PhraseVariationEntries(rows[4]), ElementsAre("4 - (no name)", "8 - Stab"));
    // Position 1 is that of variation 7 in the list of 3 and 7. Variation 0 is not in Sparse,
    // which gives -1.
    EXPECT_EQ(rows.PhraseVariationPosition(rows[4]), 1);
    EXPECT_EQ(rows.PhraseVariationPosition(rows[5]), -1);
    EXPECT_EQ(rows.FirstRowFrom(10), 2);
    // No row is that late, so the answer is the number of rows, one past the last.
    EXPECT_EQ(rows.FirstRowFrom(31), 6);
}

TEST_F(ArrangementEditing, AnEventWithoutAMemberGetsTheFirstThatIsLoaded) {
    // With nothing loaded yet, the phrase and style events are inserted without a member.
    Insert(TBandStrg::ForPhrase(0, 480, nullptr, 0, PhraseLengthType::Duration, 5));
    Insert(TBandStrg::ForStyle(0, 480, nullptr));
    Insert(TBandStrg::ForVariation(0, 480, 2));
    Insert(TBandStrg::ForMute(0, 480, 0));
    rows.Refresh(*filter);
    EXPECT_THAT(rows.MemberEntries(ArrangementEventType::Phrase), ElementsAre("(no phrase style loaded)"));
    EXPECT_THAT(rows.PhraseVariationEntries(rows[0]), ElementsAre("(no variations in loaded phrase)"));
    EXPECT_EQ(rows.VariationText(rows[2]), "3");
    EXPECT_THAT(rows.ChannelEntries(rows[3]), IsEmpty());

    {
        const ArrangerLock lock;
        addStyle(std::make_unique<StyleDat>(example::Band()));
        addStyle(std::make_unique<StyleDat>(example::Horns()));
    }
    rows.Refresh(*filter);
    // Both empty events have taken the first member of their kind, while length, variation and
    // mute are unchanged.
    EXPECT_THAT(Lines(), ElementsAre("0 Phrase Horns 0 for 5", "0 Style Pop Band", "0 Variation 2", "0 Mute 0000"));
}

TEST_F(ArrangementEditing, TheStyleTestGivesEachVariationTheLengthOfItsFirstTrack) {
    // Without a style there is nothing to list, and the command says so.
    EXPECT_FALSE(InsertStyleTest(*filter));

    auto style = std::make_unique<StyleDat>(StyleDat{.name = "Odd"});
    // The track order differs from the order of variations, and variation 0 has a second, shorter
    // track that must not count.
    for (const auto& [variation, length] : {std::pair{768, 960}, {256, 1920}, {0, 7680}, {0, 960}}) {
        style->AddTrack({.variation = variation, .length = length});
    }
    {
        const ArrangerLock lock;
        addStyle(std::make_unique<StyleDat>(example::Band()));
        Insert(TBandStrg::ForStyle(0, 480, addStyle(std::move(style))));
    }
    EXPECT_TRUE(InsertStyleTest(*filter));
    // The style in use is tested, not the one loaded first. Track lengths have twice the host's
    // resolution, so 7680 lasts 3840 host ticks and 1920 lasts 960, which puts the third variation
    // at 4800.
    EXPECT_THAT(Lines(), ElementsAre("0 Style Odd", "0 Variation 0", "3840 Variation 256", "4800 Variation 768"));
}

}  // namespace
