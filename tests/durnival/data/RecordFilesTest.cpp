/*
 * Saves and loads arrangement and arpeggio preset files against an in-memory file system, and
 * compares the bytes or the resulting events and presets. ByHand turns a readable notation into
 * file bytes: a number after #, text in quotes and plain hex bytes. Both kinds of file begin with
 * a version and a count, followed by that many records. Events and presets refer to library
 * members by name, so what a load yields depends on what the libraries hold at that moment.
 */
#include "Durnival/data/stored/RecordFiles.h"

#include "tests/durnival/equipment/ByHand.h"
#include "tests/durnival/equipment/StoredFixture.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class RecordFiles : public StoredFixture {
protected:
    // Each call replaces the filter, so nothing of an earlier load can show through. The returned
    // reference points into that filter and dangles after the next call; copy the list to keep it.
    const TBandStrgList& Loaded(std::string_view file) {
        system.files["a.arr"] = ByHand(file);
        LoadArrangementFile("a.arr", filter.emplace());
        return filter->Current().Events();
    }

    static ArpPreset* AddPreset(const ArpPreset& preset) {
        return addArpeggioPreset(std::make_unique<ArpPreset>(preset));
    }

    /// A preset of default values but for its name and pattern.
    static std::string PresetOf(const std::string& texts) {
        // The texts must be three quoted strings: the preset's name, the pattern's path and the
        // pattern's name. The two eight-byte groups are little-endian doubles of 100.
        return texts + "#0 0000000000005940 0000000000005940 01 00 7F FF 00 00 #100 #0 '' '' #0 02 01 01";
    }

    std::optional<FilterState> filter{std::in_place};
};

TEST_F(RecordFiles, AnArrangementIsSavedWithoutWhatCouldNotBeFoundAgain) {
    StyleDat* unsaved = addStyle(std::make_unique<StyleDat>());
    TBandStrg hidden = TBandStrg::ForVariation(5, 96, 0);
    hidden.SetHidden(true);
    // Only the chord and the mute can be found again. The others are hidden, refer to a style
    // without a name or path, use a preset with such a pattern, or have no preset at all.
    filter->Current() =
        Arrangement{{TBandStrg::ForChord(0, 0, {.type = 3}), hidden, TBandStrg::ForStyle(6, 96, unsaved),
                     TBandStrg::ForArpeggio(7, 96, AddPreset({.pattern = unsaved})),
                     TBandStrg::ForArpeggio(7, 96, nullptr), TBandStrg::ForMute(8, 96, 5)}};
    SaveArrangementFile("a.arr", *filter, 960);
    // The count covers just the two events written. The chord had length 0 and is stored with 960,
    // the end given to the save.
    EXPECT_EQ(system.files["a.arr"], ByHand("#3 #2  #0 #960 #0 FF 00 01 03 64  #8 #96 #2 #5"));

    system.diskFull = true;
    EXPECT_THROW(SaveArrangementFile("a.arr", *filter, 960), Failure);
}

TEST_F(RecordFiles, EventsOfUnknownTypesAndMissingMembersAreDropped) {
    const TBandStrgList mute{TBandStrg::ForMute(8, 96, 5)};
    // Version 2 does not know type 4, so the event ends after its type and the mute is read from
    // the very next byte.
    EXPECT_EQ(Loaded("#2 #2  #0 #96 #4  #8 #96 #2 #5"), mute);
    EXPECT_EQ(Loaded("#3 #3  #0 #96 #6  #0 #96 #-1  #8 #96 #2 #5"), mute);
    EXPECT_EQ(Loaded("#3 #-1"), TBandStrgList{});
    // A missing member's record must still be read to its end. The phrase has three more values
    // after its name; if they were left unread, the mute behind it would be misread.
    EXPECT_EQ(Loaded("#3 #4  #0 #96 #3 'S'  #0 #96 #4 'A'  #0 #96 #5 'P' #0 00 #1  #8 #96 #2 #5"), mute);
    EXPECT_THAT(Boxes(), ElementsAre("Error loading arrangement: Missing style in memory: 'S'\n\n"
                                     "The corresponding 'Style Change' is removed from the Arrangement.",
                                     "Error loading Arrangement: Missing arpeggio preset in memory: 'A'\n\n"
                                     "The corresponding 'Arpeggio' is removed from the Arrangement.",
                                     "Error loading Arrangement: Missing phrase style in memory: 'P'\n\n"
                                     "The corresponding 'Phrase' is removed from the Arrangement."));
}

TEST_F(RecordFiles, AFailedLoadLeavesTheArrangement) {
    const TBandStrgList before = Loaded("#3 #1 #8 #96 #2 #5");
    // The first file promises 2147483647 events and ends within the first, the second has a newer
    // version. The events read so far must not reach the arrangement.
    system.files = {{"cut", ByHand("#3 #2147483647 #0 #96 #1 #0")}, {"new", ByHand("#4 #0")}};
    EXPECT_THROW(LoadArrangementFile("gone", *filter), Failure);
    EXPECT_THROW(LoadArrangementFile("cut", *filter), Failure);
    EXPECT_THROW(LoadArrangementFile("new", *filter), std::runtime_error);
    EXPECT_EQ(filter->Current().Events(), before);
}

TEST_F(RecordFiles, ValuesOutOfRangeGiveWayToHarmlessOnes) {
    StyleDat* phrase = addStyle(std::make_unique<StyleDat>(StyleDat{.name = "P", .kind = StyleKind::Phrase}));
    // Roots run from 0 to 11 and chord types from 0 to 46, so root 0C and type 2F each turn the
    // whole chord into kNoChord. A bad velocity or a bad phrase value is replaced on its own: FF
    // becomes 127 and 500 becomes 0.
    EXPECT_THAT(Loaded("#3 #4  #0 #96 #0 FF 0C 01 00 64  #1 #96 #0 FF 00 01 2F 64  #2 #96 #0 0C 0B 01 2E FF"
                       "#3 #96 #5 'P' #1 03 #500"),
                ElementsAre(TBandStrg::ForChord(0, 96, kNoChord), TBandStrg::ForChord(1, 96, kNoChord),
                            TBandStrg::ForChord(2, 96, {.root = 11, .type = 46, .velocity = 127}),
                            TBandStrg::ForPhrase(3, 96, phrase, 1, PhraseLengthType::Duration, 0)));

    // Its note length is not a number, and its tempo infinite.
    system.files["a.apf"] =
        ByHand("#3 #1 'X' '' '' #0 000000000000F87F 000000000000F07F 02 80 FF 10 10 04 #101 #20 '' '' #0 03 02 02");
    LoadPresetFile("a.apf");
    // Only two values differ from a default preset: the infinite tempo is capped at 1000 and the
    // low key 80 at 127. The other bad values give way to their defaults.
    EXPECT_EQ(*getArpPreset(0), (ArpPreset{.name = "X", .tempoFactor = 1000, .keyLow = 127}));
}

TEST_F(RecordFiles, ChosenPresetsGoOutInTheLibrarysOrder) {
    for (const char* name : {"A", "B", "C"}) AddPreset({.name = name});
    // The names only select. "gone" matches nothing and is not counted, and A precedes C because
    // it was added first.
    SavePresetFile("a.apf", {"C", "gone", "A"});
    EXPECT_EQ(system.files["a.apf"], ByHand("#3 #2" + PresetOf("'A' '' ''") + PresetOf("'C' '' ''")));
}

TEST_F(RecordFiles, APresetWhosePatternWasRenamedGetsTheLibrarysMember) {
    WriteStyleInto(kFolder, example::Runs());
    // The second 'A' replaces the first, hence two presets. Its pattern is not known as "Old
    // Name", but the file at that path holds the member already loaded for 'B', so both presets
    // share it and no copy is added.
    system.files["a.apf"] = ByHand("#9 #3" + PresetOf("'A' '' ''") + PresetOf("'B' 'D:\\Runs.arp' 'Runs'") +
                                   PresetOf("'A' 'D:\\Runs.arp' 'Old Name'"));
    LoadPresetFile("a.apf");
    ASSERT_EQ(Libraries().arpeggios.Count(), 1);
    ASSERT_EQ(Libraries().presets.Count(), 2);
    EXPECT_THAT((std::array{getArpPreset(0)->pattern, getArpPreset(1)->pattern}), testing::Each(getArpeggio(0)));
}

TEST_F(RecordFiles, ADamagedDefaultPresetFileIsReportedAndAddsNothing) {
    // The first file promises two presets and holds one; even the complete one must not be added.
    system.files = {{"cut.apf", ByHand("#3 #2" + PresetOf("'A' '' ''"))},
                    {"C:\\Styles\\moved.apf", ByHand("#3 #1" + PresetOf("'B' '' ''"))}};
    // The missing file and the empty entry raise no box, and the moved file is found by its name
    // in the style folder.
    SaveGlobalOptions({{"C:\\Styles"}, {"gone.apf", "cut.apf", "", "E:\\moved.apf"}});
    LoadDefaultArpPresets();
    EXPECT_THAT(Boxes(),
                ElementsAre(StartsWith("Warning: Unable to load the default arpeggio presets from 'cut.apf'")));
    ASSERT_EQ(Libraries().presets.Count(), 1);
    EXPECT_EQ(getArpPreset(0)->name, "B");
}

}  // namespace
