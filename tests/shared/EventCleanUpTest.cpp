#include "shared/EventCleanUp.h"

#include <gtest/gtest.h>

#include "tests/host/Queues.h"

namespace {

using host::Events;

template <class Operation>
Events After(const Events& events, Operation operation) {
    EventList list;
    CopyToEventList(list, events);
    operation(list);
    host::EventQueue queue;
    WriteEventQueue(&queue, list);
    return queue.records;
}

MfxEvent Volume(int value, int channel = 0) {
    return MakeControlEvent(0, channel, 7, value);
}

MfxEvent Key(int key, int duration = 1, Tick time = 0) {
    return MakeNoteEvent(time, 0, key, duration % 128, duration);
}

TEST(EventCleanUp, DropsAValueThatItsSettingHasAlready) {
    using enum BankSelect;
    const struct {
        MfxEvent first;
        MfxEvent second;
        bool dropped;
    } cases[]{
        {Volume(100), Volume(100), true},
        {Volume(100), Volume(101), false},
        {Volume(100), Volume(100, 1), false},
        {Volume(100), MakeControlEvent(0, 0, 8, 100), false},
        {Volume(100), MakeKeyAftEvent(0, 0, 7, 100), false},
        {MakeWheelEvent(0, 0, 1), MakeWheelEvent(0, 0, 257), false},
        {MakeChanAftEvent(0, 0, 1), MakeChanAftEvent(9, 0, 1), true},
        {MakeRpnEvent(0, 0, 300, 1), MakeRpnEvent(0, 0, 300, 1), true},
        {MakeRpnEvent(0, 0, 300, 1), MakeNrpnEvent(0, 0, 300, 1), false},
        {MakePatchEvent(0, 0, 5, kNoBank, Both), MakePatchEvent(0, 0, 5, kNoBank, Controller0), true},
        {MakePatchEvent(0, 0, 5, 3, Both), MakePatchEvent(0, 0, 5, 3, Controller0), false},
        {Key(60), Key(60), false},
    };
    for (const auto& row : cases) {
        LastValueList last;
        const auto thin = [&](EventList& list) { RemoveUnchangedValues(list, last); };
        EXPECT_EQ(After({row.first}, thin).size(), 1u);
        EXPECT_EQ(After({row.second}, thin).empty(), row.dropped) << "row " << &row - cases;
    }

    const Events volumes{Volume(100), Volume(100), Volume(90), Volume(100)};
    EXPECT_EQ(After(volumes, [](EventList& list) { RemoveDuplicateEvents(list); }),
              (Events{Volume(100), Volume(90), Volume(100)}));
    EXPECT_EQ(After(volumes, [](EventList& list) { RemoveDuplicateEvents(list, {.control = false}); }), volumes);
}

TEST(EventCleanUp, LeavesTheSurvivorInTheEarlierPlace) {
    EXPECT_EQ(After({Key(60, 100), Key(60, 50, 1), Key(61), Key(60, 200), Volume(1), Volume(1)}, MergeDoubledNotes),
              (Events{Key(60, 200), Key(60, 50, 1), Key(61), Volume(1), Volume(1)}));

    const std::tuple<Survivor, int, int> cases[]{
        {Survivor::Larger, 90, 72}, {Survivor::Smaller, 20, 48}, {Survivor::Earlier, 50, 60}};
    for (const auto& [survivor, value, key] : cases) {
        const SimultaneousOptions options{.controls = {true, survivor}, .wheel = true};
        const MfxEvent bend = MakeWheelEvent(0, 0, 1), more = MakeWheelEvent(0, 0, 2);
        EXPECT_EQ(After({Volume(50), bend, Volume(90), more, bend, Volume(20), Volume(1, 1)},
                        [&](EventList& list) { ResolveSimultaneousEvents(list, options); }),
                  (Events{Volume(value), bend, more, Volume(1, 1)}));
        EXPECT_EQ(After({Key(60), Key(64), Key(64), Key(72), Key(48), Key(36, 1, 5)},
                        [&](EventList& list) { FoldOctaves(list, survivor); }),
                  (Events{Key(key), Key(64), Key(64), Key(36, 1, 5)}));
    }
}

}  // namespace
