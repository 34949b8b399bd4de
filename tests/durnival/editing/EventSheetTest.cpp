/*
 * Checks the event list at two levels: single fields of an event, and a sheet that edits a track
 * through keys. EventField turns a field into text and SetEventField writes a value back within
 * the field's range. The sheet hands out one key per event when it shows a track, and later edits
 * name events by key, so they must find them although times, order or the whole track have
 * changed. Edits also keep the track's length, its average key and the style's modified mark up to
 * date.
 */
#include "Durnival/ui/editing/EventSheet.h"

#include <gmock/gmock.h>

namespace {

using enum EventColumn;
using testing::ElementsAre;

MfxEvent NoteAt(Tick time, int key, int channel = 0) {
    return MakeNoteEvent(time, channel, key, 100, 100);
}

TEST(EventFields, ReadAsTheirTypeAndStyleAsk) {
    // Columns that an event lacks give no field and are left out of the text, as is Number. Time
    // 2410 is five beats of 480 and 10 ticks; with three beats to a measure that is measure 2,
    // beat 3. The flag adds command names to certain keys, depending on the channel, and a key
    // without a name may show as a bare number.
    const std::tuple<MfxEvent, bool, const char*> cases[]{
        {MakeNoteEvent(2410, 9, 61, 90, 970), false, "2:03:0010|10|0|C#5|90|2:0010|"},
        {MakeKeyAftEvent(0, 0, 12, 7), true, "1:01:0000|1|1|C1|7|"},
        {MakeControlEvent(0, 0, 7, 80), false, "1:01:0000|1|2|7|80|"},
        {MakePatchEvent(0, 0, 33), false, "1:01:0000|1|3|-1|33|"},
        {MakeChanAftEvent(0, 0, 5), false, "1:01:0000|1|4|5|"},
        {MakeWheelEvent(0, 0, -8192), false, "1:01:0000|1|5|-8192|"},
        {MakeRpnEvent(0, 0, 16383, 2), false, "1:01:0000|1|6|16383|2|"},
        {MakeNrpnEvent(0, 0, 3, 16383), false, "1:01:0000|1|7|3|16383|"},
        {NoteAt(0, 12), true, "1:01:0000|1|0|C1 - Up +1|100|100|"},
        {NoteAt(0, 25, 1), true, "1:01:0000|2|0|C#2|100|100|"},
        {NoteAt(0, 65, 2), true, "1:01:0000|3|0|F5 - 2nd Reverse Note|100|100|"},
        {NoteAt(0, 110, 3), true, "1:01:0000|4|0|110|100|100|"},
    };
    for (const auto& [event, commands, expected] : cases) {
        std::string texts;
        for (const EventColumn column : {Number, Time, Channel, Type, Data1, Data2, Data3}) {
            if (const auto field = EventField(event, column, {{480, 3}, commands})) texts += field->ToText() + '|';
        }
        EXPECT_EQ(texts, expected);
    }
}

TEST(EventFields, TakeAValueWithinTheirRangeAndNothingElse) {
    const MfxEvent note = NoteAt(5, 60, 2), open = MakeNoteEvent(0, 0, 60, 100, kOpenDuration);
    const MfxEvent patch = MakePatchEvent(0, 0, 9, 3, BankSelect::Controller32);
    // Values beyond a range are held at its end: time -7 becomes 0 and key 300 becomes 127. A new
    // type keeps time and channel. Bank -1 removes the bank together with its way of selecting it,
    // and a field that the event lacks, such as Data3 of a patch, is left alone.
    const std::tuple<MfxEvent, EventColumn, int, MfxEvent> cases[]{
        {note, Time, -7, NoteAt(0, 60, 2)},
        {note, Channel, 16, NoteAt(5, 60, 15)},
        {note, Type, 5, MakeWheelEvent(5, 2, 0)},
        {NoteAt(5, 70), Type, 0, NoteAt(5, 70)},
        {note, Data1, 300, NoteAt(5, 127, 2)},
        {note, Data3, 100'000, MakeNoteEvent(5, 2, 60, 100, 100'000)},
        {open, Data3, 0, open},
        {patch, Data1, -1, MakePatchEvent(0, 0, 9)},
        {patch, Data2, 10, MakePatchEvent(0, 0, 10, 3, BankSelect::Controller32)},
        {patch, Data3, 10, patch},
        {MakeWheelEvent(0, 0, 0), Data1, -8192, MakeWheelEvent(0, 0, -8192)},
        {MakeRpnEvent(0, 0), Data2, 16383, MakeRpnEvent(0, 0, 0, 16383)},
    };
    for (auto [event, column, value, expected] : cases) {
        // Has to be worked out first, as SetEventField changes the event in place. The return
        // value must be true only for a real change.
        const bool changes = event != expected;
        EXPECT_EQ(SetEventField(event, column, value, {}), changes) << int(column) << ' ' << value;
        EXPECT_EQ(event, expected) << int(column) << ' ' << value;
    }
}

struct EventSheetTest : testing::Test {
    EventSheetTest() {
        // The keys exist only once the sheet has shown the track. The two equal notes at 10 get a
        // key each.
        sheet.Show(style, track);
        keys = sheet.AllKeys();
    }

    StyleDat style;
    // Initialised from style, which therefore has to be declared before it.
    StyleTrack& track =
        style.AddTrack({.events = {NoteAt(0, 60), NoteAt(10, 62), NoteAt(10, 62), NoteAt(20, 64)}, .length = 7680});
    EventSheet sheet;
    EventSheet::Keys keys;
};

TEST_F(EventSheetTest, AKeyGoesWithItsEventToANewTime) {
    // Writing the value that is already there counts as no edit, so the style stays unmodified.
    EXPECT_FALSE(sheet.SetField(style, track, keys[1], Time, 10));
    EXPECT_FALSE(style.modified);
    EXPECT_TRUE(sheet.SetField(style, track, keys[1], Time, 8000));
    EXPECT_TRUE(sheet.SetField(style, track, keys[1], Data1, 100));

    EXPECT_THAT(track.events, ElementsAre(NoteAt(0, 60), NoteAt(10, 62), NoteAt(20, 64), NoteAt(8000, 100)));
    EXPECT_THAT(sheet.AllKeys(), ElementsAre(keys[0], keys[2], keys[3], keys[1]));
    // 8000 lies beyond the old end of 7680, which is two bars of 3840, so the length grows to
    // three.
    EXPECT_EQ(track.length, 11520);
    // (60 + 62 + 64 + 100) / 4 is 71.5, cut to 71.
    EXPECT_EQ(track.averageKey, 71);
    EXPECT_TRUE(style.modified);
}

TEST_F(EventSheetTest, EditsFindTheirEventsInATrackThatAnotherPageHasChanged) {
    // Of the events shown, only one of the two at 10 and the one at 20 are left.
    track.events = {NoteAt(0, 40), NoteAt(5, 41), NoteAt(10, 42), NoteAt(10, 62), NoteAt(20, 64), NoteAt(20, 43)};

    EXPECT_FALSE(sheet.SetField(style, track, keys[0], Data1, 1));
    EXPECT_TRUE(sheet.SetField(style, track, keys[3], Data1, 2));
    sheet.Copy(style, track, {keys[0], keys[3]}, 10);
    // Keys 1 and 2 stood for equal notes of which one remains. It is erased once, and the note
    // with key 42 at the same time is not taken in its place.
    sheet.Erase(style, track, {keys[0], keys[1], keys[2]});

    EXPECT_THAT(track.events, ElementsAre(NoteAt(0, 40), NoteAt(5, 41), NoteAt(10, 42), NoteAt(20, 2), NoteAt(20, 43),
                                          NoteAt(30, 2)));

    StyleTrack& twin = style.AddTrack(track);
    // The twin holds equal events, but the key belongs to the track that the sheet shows.
    EXPECT_FALSE(sheet.SetField(style, twin, keys[3], Data1, 3));
}

TEST_F(EventSheetTest, NewEventsFollowThoseOfTheirTimeAndLengthenThePatternOnlyToBeHeard) {
    const StyleTrack& neighbour = style.AddTrack({.length = 7680});
    sheet.Add(style, track, NoteAt(0, 50));
    sheet.Copy(style, track, {keys[0]}, 20);
    EXPECT_THAT(track.events, ElementsAre(NoteAt(0, 60), NoteAt(0, 50), NoteAt(10, 62), NoteAt(10, 62), NoteAt(20, 64),
                                          NoteAt(20, 60)));
    EXPECT_EQ(track.length, 7680);

    // A note at 7680 starts exactly at the end and would not sound, so the pattern grows by a bar.
    // The neighbour belongs to the same variation and grows with it.
    sheet.Add(style, track, NoteAt(7680, 50));
    EXPECT_EQ(neighbour.length, 11520);
    // 20 + kLastTick is held at kLastTick and does not overflow.
    sheet.Copy(style, track, {keys[3]}, kLastTick);
    EXPECT_EQ(track.events.back(), NoteAt(kLastTick, 64));
}

}  // namespace
