/*
 * Tests how the track list takes in MIDI and style files: replacing marked tracks, appending new
 * ones and accepting tracks dropped by drag and drop. A test builds a style with Make, runs a
 * command through Replace, Append or Drop, and then reads the style's tracks, its modified flag
 * and the message boxes. Answers and chosen files have to be queued on system beforehand, because
 * a command asks for them while it runs. Boxes() hands over the boxes since its last call, so the
 * order of those calls matters. File times count 96 ticks a quarter and style times 960, so
 * expected values are ten times the written ones.
 */
#include "Durnival/ui/editing/TrackImport.h"

#include "Durnival/data/formats/MidiWriter.h"
#include "Durnival/data/formats/StyleFile.h"
#include "tests/durnival/editing/TracksFixture.h"

namespace {

using enum StyleKind;
using testing::ElementsAre;
using testing::Optional;
using testing::SizeIs;

MfxEvent Note(Tick time, int key, Tick duration) {
    return MakeNoteEvent(time, 0, key, 100, duration);
}

/// At 96 ticks a quarter: a note that the pedal holds for a quarter, and in a second track one in bar 3.
Bytes TwoTracks(const std::string& secondCommand = "fill 1") {
    MidiWriter file;
    file.AddText(0, MetaType::TrackName, "Keys");
    file.AddEvent(MakeControlEvent(0, 0, kSustainPedal, 127));
    // The key is down for 10 ticks but the pedal for 96, so the imported length tells whether the
    // pedal was taken into account: 960 if it was, 100 if not.
    file.AddEvent(Note(0, 60, 10));
    file.AddEvent(MakeControlEvent(96, 0, kSustainPedal, 0));
    file.EndTrack();
    file.AddText(0, MetaType::Text, secondCommand);
    // 864 lies one beat into the third bar. In the style that becomes 8640, which the tests write
    // as 2 * kBar + 960.
    file.AddEvent(Note(2 * 384 + 96, 40, 48));
    return file.Write(96);
}

class TrackImport : public TracksFixture {
protected:
    TrackImport() {
        system.files["D:\\two.MID"] = TwoTracks();
        // The same bytes as two.MID, so that nothing but the extension can make the commands pass
        // over this file.
        system.files["D:\\two.txt"] = TwoTracks();
        system.files["D:\\horns.STY"] = WriteStyle(example::Horns());
        // Just the first four bytes of a MIDI header, so the file opens but cannot be read to its
        // end.
        system.files["D:\\cut.mid"] = {'M', 'T', 'h', 'd'};
    }

    bool Replace(const std::vector<int>& marked, const std::string& path) {
        // Answers the question whether the marked tracks may be replaced. A test that replaces the
        // queue or runs another command has to queue its own answers.
        system.answers = {true};
        system.chosenFiles = {{path}};
        return ImportAndReplace(Marking(marked));
    }

    std::optional<std::vector<TrackId>> Append(const Texts& paths) {
        system.chosenFiles = {paths};
        return ImportAndAppend(Marking({}));
    }

    // Queues no answer. A test that expects a question to be accepted sets system.answers first.
    bool Drop(const std::vector<int>& marked, const Bytes& file) {
        return TakeDroppedTracks(Marking(marked), *com::Make<DroppedMidi>(file));
    }

    const EventVector& EventsOf(int track) const { return style->tracks[track]->events; }

    // Key 72 occurs in neither track of the file, so a track that was spared can be told from one
    // that was filled.
    const StyleTrack old{.name = "old", .events = {Note(0, 72, 5)}};
};

TEST_F(TrackImport, ReplaceGivesTheFilesEventsToTheMarkedTracksInOrder) {
    // Three tracks are marked but the file has two. The order of marking counts, not the order in
    // the list: track 2 gets the first, track 0 the second, and track 3 keeps its events.
    Make(Style, {old, old, old, old});
    EXPECT_TRUE(Replace({2, 0, 3}, "D:\\two.MID"));
    EXPECT_THAT(Boxes(), ElementsAre("Warning: Do you really want to replace the marked tracks?"));
    EXPECT_THAT(EventsOf(2), ElementsAre(Note(0, 60, 960)));
    EXPECT_THAT(EventsOf(0), ElementsAre(Note(2 * kBar + 960, 40, 480)));
    // The average key has to follow the new events; the single note left in the track is 40.
    EXPECT_EQ(style->tracks[0]->averageKey, 40);
    EXPECT_THAT(Shown(kSize), testing::Each("1/3"));
    EXPECT_THAT(Shown(kName), testing::Each("old"));
    for (const int spared : {1, 3}) EXPECT_EQ(EventsOf(spared), old.events);
}

TEST_F(TrackImport, ReplaceLeavesTheTracksWhenNothingCanBeRead) {
    const std::pair<const char*, Texts> cases[]{
        {"D:\\missing.mid", {"Style Replace Error: Import Error: Error Opening File - CreateFile"}},
        {"D:\\cut.mid", {"INFO: Unknown Error - Operation aborted"}},
        {"D:\\two.txt", {}},
    };
    // The .txt file is the odd case: the command reports success and marks the style as modified,
    // yet shows no error and leaves the events as they were.
    for (const auto& [path, errors] : cases) {
        Make(Style, {old});
        EXPECT_EQ(Replace({0}, path), errors.empty());
        const Texts boxes = Boxes();
        // The first box is the question about replacing, which comes before the file is read, so
        // the comparison starts behind it.
        EXPECT_EQ(Texts(boxes.begin() + 1, boxes.end()), errors);
        EXPECT_EQ(EventsOf(0), old.events);
        EXPECT_EQ(style->modified, errors.empty());
    }
}

TEST_F(TrackImport, AppendNumbersTheTracksByTheKindOfStyleAndTheOption) {
    const struct {
        StyleKind kind;
        int option;
        Texts variations;
    } cases[]{
        {Style, 0, {"Variation 1", "Variation 3", "Variation 1", "Fill 1", "Variation 1", "Variation 2"}},
        {Style, 2, {"Variation 1", "Variation 3", "Variation 1", "Fill 1", "Variation 1", "Variation 2"}},
        {Style, 1, {"Variation 1", "Variation 3", "Variation 2", "Fill 1", "Variation 4", "Variation 5"}},
        {Arpeggio, 1, {"Pattern 1", "Pattern 3", "Pattern 4", "Pattern 5", "Pattern 6", "Pattern 7"}},
    };
    for (const auto& [kind, option, variations] : cases) {
        registry::WriteNumber(ArrangerKey(), "UseFreeVariationsForAppend", option);
        // Variations 1 and 3 are taken, which leaves a gap at 2. With option 1 a style fills that
        // gap and goes on at 4, while the arpeggio goes on behind its highest number and ignores
        // the command "fill 1".
        Make(kind, {{}, {.variation = 2}});
        const auto appended = Append({"D:\\two.MID", "D:\\two.txt", "D:\\horns.STY"});
        ASSERT_EQ(Shown(kVariation), variations);
        // The result holds the ids of the new tracks in the order they were added: two from the
        // MIDI file, none from the .txt file, two from the style file.
        EXPECT_THAT(appended, Optional(Marking({2, 3, 4, 5}).marked));
        EXPECT_THAT(EventsOf(2), ElementsAre(Note(0, 60, 960)));
        // The note ends at 8640 + 480 = 9120, inside the third bar, and the length is rounded up
        // to whole bars.
        EXPECT_EQ(style->tracks[3]->length, 3 * kBar);
    }
}

TEST_F(TrackImport, AppendStopsAtAFailureAndKeepsWhatItHadAdded) {
    Make(Style, {});
    // Choosing no file counts as a failure but opens no box, as the single box checked below
    // shows.
    EXPECT_FALSE(Append({}));
    EXPECT_FALSE(Append({"D:\\missing.sty", "D:\\two.MID"}));
    EXPECT_THAT(Boxes(), ElementsAre("Style Append Error: Import Error: Error Opening File - CreateFile"));
    EXPECT_FALSE(style->modified);

    // The two tracks read before the broken file stay and are returned. The style file behind it
    // is not reached.
    EXPECT_THAT(Append({"D:\\two.MID", "D:\\cut.mid", "D:\\horns.STY"}), Optional(SizeIs(2)));
    EXPECT_THAT(Boxes(), ElementsAre("INFO: Unknown Error - Operation aborted"));
    EXPECT_THAT(style->tracks, SizeIs(2));
    EXPECT_TRUE(style->modified);
}

TEST_F(TrackImport, ADropReplacesAsManyMarkedTracksFromTheBarOfTheirFirstEvent) {
    Make(Style, {old, old, old});
    EXPECT_TRUE(Drop({2, 0}, TwoTracks()));
    // Whole bars in front of the first event are dropped: 8640 - 2 * 3840 = 960, so the beat
    // within the bar is kept.
    EXPECT_THAT(EventsOf(0), ElementsAre(Note(960, 40, 480)));
    EXPECT_EQ(EventsOf(1), old.events);
    // Unlike a replacement from a file, a drop leaves the length at 10 * 10 = 100 ticks. Contains
    // allows for further events in the track.
    EXPECT_THAT(EventsOf(2), testing::Contains(Note(0, 60, 100)));
    EXPECT_THAT(Shown(kVariation), testing::Each("Variation 1")) << "command text is for new tracks";
}

TEST_F(TrackImport, ADropWithoutMarksMakesTracksByTheirTexts) {
    Make(Style, {});
    // One answer for each of the two drops, as both ask whether to set up new tracks.
    system.answers = {true, true};
    EXPECT_TRUE(Drop({}, TwoTracks()));
    EXPECT_THAT(Shown(kName), ElementsAre("Trackname: Keys", "(none)"));
    EXPECT_THAT(Shown(kVariation), ElementsAre("Variation 1", "Fill 1"));
    EXPECT_THAT(Shown(kSize), ElementsAre("3/1", "1/1"));

    // An unknown command is reported in a box, but the drop still counts as done.
    EXPECT_TRUE(Drop({}, TwoTracks("chordplay polka")));
    EXPECT_EQ(Boxes().back(), "Midi Style Import Error: Error: Unknown chordplay 'polka'");
}

TEST_F(TrackImport, ARefusedDropChangesNothing) {
    MidiWriter wordsAndWheel;
    wordsAndWheel.AddText(0, MetaType::Text, "fill 1");
    wordsAndWheel.AddEvent(MakeWheelEvent(0, 0, 100));
    const std::tuple<std::vector<int>, Bytes, const char*> cases[]{
        {{0}, wordsAndWheel.Write(96), "Durnival: There are no useful midi events in the data you dragged"},
        {{0, 1, 2},
         TwoTracks(),
         "Durnival Information: The numer of dragged tracks and marked tracks do not match.\n\n"
         "Marked tracks in Durnival: 3\nDragged tracks (effectively): 2\n\nOperation canceled"},
        {{},
         TwoTracks(),
         "Durnival: There are no tracks marked in the track list.\n\nDo you want to set up new tracks?"},
    };
    // One style serves all three cases, since none of them may change it.
    Make(Style, {old, old, old});
    for (const auto& [marked, file, box] : cases) {
        EXPECT_FALSE(Drop(marked, file));
        EXPECT_THAT(Boxes(), ElementsAre(box));
        EXPECT_FALSE(style->modified);
    }
    // Marking({}) looks up no track, so it can be called without a style.
    style = nullptr;
    EXPECT_FALSE(Drop({}, TwoTracks()));
    EXPECT_THAT(Boxes(), ElementsAre("Durnival: Drag and Drop not possible.\n\nNo style selected."));
}

TEST_F(TrackImport, WhatIsDeletedUnderABoxIsLeftAlone) {
    Make(Style, {old, old, old});
    // The marks are taken before the box opens, so they must be found again by id. Track 0
    // disappears, the former track 1 moves to index 0 and gets the second file track, and the
    // first file track goes nowhere.
    WhilePrompting([&] { style->RemoveTrack(style->tracks[0].get()); });
    EXPECT_TRUE(Replace({0, 1}, "D:\\two.MID"));
    EXPECT_THAT(EventsOf(0), ElementsAre(Note(2 * kBar + 960, 40, 480))) << "still the file's second track";
    EXPECT_EQ(EventsOf(1), old.events);

    // Lambdas, so that the marks are taken from the style that Make builds in the loop below, not
    // from an earlier one.
    const std::function<bool()> commands[]{
        [&] { return Replace({0}, "D:\\two.MID"); },
        [&] { return Append({"D:\\two.MID"}).has_value(); },
        [&] { return Drop({}, TwoTracks()); },
    };
    for (const auto& command : commands) {
        Make(Style, {old});
        system.answers = {true};
        WhilePrompting([&] { Libraries().styles.Remove(style); });
        EXPECT_FALSE(command());
    }
    // Two from the replacements and one from the drop. Appending opens a file dialog but no box.
    EXPECT_THAT(Boxes(), SizeIs(3));
}

}  // namespace
