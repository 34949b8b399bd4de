#include <gmock/gmock.h>

#include "shared/Diagnostics.h"
#include "shared/OmbrixGUIEventBase.h"
#include "tests/host/Queues.h"

namespace {

using host::Events;

EventList ListOf(const Events& events) {
    EventList list;
    CopyToEventList(list, events);
    return list;
}

Events Written(const EventList& list) {
    host::EventQueue queue;
    WriteEventQueue(&queue, list);
    return queue.records;
}

TEST(RawMidi, OnlyChannelMessagesFromNoteOnUpBecomeEvents) {
    const std::pair<MfxData, std::optional<MfxEvent>> cases[] = {
        {{5, 0x92, 60, 0}, MakeNoteEvent(5, 2, 60, 0, 0)},
        {{5, 0xA1, 60, 9}, MakeKeyAftEvent(5, 1, 60, 9)},
        {{5, 0xBF, 7, 99}, MakeControlEvent(5, 15, 7, 99)},
        {{5, 0xC0, 33, 1}, MakePatchEvent(5, 0, 33, -1)},
        {{5, 0xD0, 44, 1}, MakeChanAftEvent(5, 0, 44)},
        {{5, 0xE0, 0, 0}, MakeWheelEvent(5, 0, -8192)},
        {{5, 0xE0, 0, 64}, MakeWheelEvent(5, 0, 0)},
        {{5, 0xE0, 127, 127}, MakeWheelEvent(5, 0, 8191)},
        {{5, 0x80, 60, 64}, std::nullopt},
        {{5, 0xF8, 0, 0}, std::nullopt},
    };
    for (const auto& [raw, expected] : cases) {
        MfxEvent event{};
        EXPECT_EQ(RawToMfxEvent(raw, event) ? std::optional{event} : std::nullopt, expected);
    }
}

TEST(MfxEvent, LiesInMemoryAsTheHostsExpect) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, 17>>(InitMfxEvent(MfxEventType::Text, 0x0102, 3));
    EXPECT_THAT(bytes, testing::ElementsAre(2, 1, 0, 0, 0, 3, 0, 0, 0, 0, 60, 100, 64, 100, 0, 0, 0));
}

TEST(Quantizing, RoundsToTheNearestGridPoint) {
    const struct {
        Tick time;
        QuantizeIndex index;
        int ticksPerQuarter;
        Tick expected;
    } cases[] = {{119, 6, 480, 0},
                 {120, 6, 480, 240},
                 {365, 6, 480, 480},
                 {320, 3, 480, 640},
                 {1920, 15, 480, 3840},
                 {47, 0, 96, 47},
                 {47, 20, 96, 47},
                 {47, 4, kNoResolution, 47},
                 {47, 13, 12, 47},
                 {-300, 6, 480, 0},
                 {kLastTick, 4, 2, kLastTick - 1}};
    for (const auto& c : cases) EXPECT_EQ(QuantizeTime(c.time, c.index, c.ticksPerQuarter), c.expected) << c.time;
}

TEST(EventList, SortsByQuantizedTimeAndKeyAndKeepsTheOrderOfControllers) {
    Events events{MakeNoteEvent(20, 0, 60, 1, 1), MakeNoteEvent(130, 0, 90, 1, 1), MakeNoteEvent(-300, 0, 67, 1, 1)};
    Events controllers;
    for (int value = 0; value < 40; ++value) controllers.push_back(MakeControlEvent(value, 0, 1, value));
    events.insert(events.end(), controllers.begin(), controllers.end());

    EventList list = ListOf(events);
    QuantizeEvents(list, 8, 480);
    SortEventList(list, KeyOrder::Descending);

    Events expected = controllers;
    expected.insert(expected.end(), {events[2], events[0], events[1]});
    EXPECT_EQ(Written(list), expected);
    EXPECT_EQ(FindNoteInRange(list, 0, 0, 0), 40u);
    EXPECT_EQ(FindEventInRange(list, 0, 1, 119), list.size());
    ApplySortTimes(list);
    EXPECT_EQ(Tick{list.back().event.time}, 120);
}

TEST(EventList, SkipsWhatTheHostCannotDeliverAndMasksOnlyChannelEvents) {
    host::EventQueue queue{{MakeNoteEvent(0, 1, 60, 1, 1), MakeNoteEvent(0, 1, 61, 1, 1), MakeWheelEvent(0, 2, 5),
                            MakeBufferEvent(MfxEventType::Sysx, 0, 7), MakeWheelEvent(0, 33, 5)}};
    queue.unreadable = 0;
    EventList list;
    ReadEventQueue(list, &queue);
    FilterChannelMask(list, 0b10);
    EXPECT_EQ(Written(list), (Events{queue.records[1], queue.records[3]}));
}

TEST(EventVector, NewEventsGoBehindThoseOfTheirTime) {
    EventVector events;
    for (const Tick time : {200, 100, 50, 100}) InsertEventSorted(events, MakeNoteEvent(time, 0, 60, 1, 1));
    EXPECT_EQ(InsertEventSorted(events, MakePatchEvent(100, 0, 1)), 3u);
    SortEvents(events, EventOrder::ByTimeThenType);
    EXPECT_EQ(events[1], MakePatchEvent(100, 0, 1));
    EXPECT_FALSE(EraseEventAt(events, 5));
    EXPECT_TRUE(EraseEventAt(events, 4));
}

TEST(TimedEvent, RescalesWithoutOverflowAndOnlyBetweenKnownResolutions) {
    EXPECT_EQ(OmbrixGUIEventBase(3'000'000, 1920).GetTimeAt(960), 1'500'000);
    EXPECT_EQ(OmbrixGUIEventBase(480, 480).GetTimeAt(0), 480);
    OmbrixGUIEventBase event{7, 0};
    event.SetResolution(3);
    event.SetResolution(-1);
    event.SetResolution(2);
    EXPECT_EQ(event, OmbrixGUIEventBase(4, 2));
}

TEST(TimedEvent, ComparesTimesAndTellsKindsApart) {
    struct Kind : OmbrixGUIEventBase {
        Kind(Tick time, std::uint32_t kind) : OmbrixGUIEventBase(time, 480) { kind_ = kind; }
    };
    const Kind early{10, 1};
    const Kind later{11, 1};
    const Kind same{10, 1};
    EXPECT_TRUE(early.IsBefore(later) && later.IsAfter(early) && early.IsSame(same));
    const Kind other{10, 2};
    EXPECT_FALSE(early.IsSame(other) || early.IsBefore(other) || early.IsAfter(other));
}

TEST(Diagnostics, DescribesEachTypeOfEvent) {
    const std::pair<MfxEvent, const char*> cases[] = {
        {MakeNoteEvent(960, 2, 63, 100, 480), "Note - Time: 960  Chan: 2  Key: D#5  Vel: 100  OffVel: 64  Dur: 480"},
        {MakeKeyAftEvent(1, 0, 64, 30), "KeyAft - Time: 1  Chan: 0  Key: E5  Val: 30"},
        {MakePatchEvent(1, 0, 5), "Patch - Time: 1  Chan: 0  Patch: 5  Bank: -1   SelType: 0"},
        {MakeNrpnEvent(1, 0, 3, -1), "NRPN - Time: 1  Chan: 0  Ctrl: 3  Val: 65535"},
        {MakeWheelEvent(1, 0, 5), "Wheel - Time: 1  Chan: 0  "},
        {MakeBufferEvent(MfxEventType::Lyric, 1, 0), "LYRIC - Time: 1  "},
        {MakeBufferEvent(MfxEventType(11), 1, 0), "Unkown Type"},
    };
    for (const auto& [event, text] : cases) EXPECT_EQ(DescribeEvent(event), text);
}

}  // namespace
