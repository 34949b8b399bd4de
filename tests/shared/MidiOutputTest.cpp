#include "shared/MidiOutput.h"

#include <gtest/gtest.h>

#include "tests/host/Queues.h"

namespace {

using host::LiveData;

/// What follows the active sensing that every answer begins with.
LiveData AfterSensing(const host::DataQueue& queue) {
    EXPECT_EQ(queue.records.at(0), (MfxData{0, 0xFE, 0, 0}));
    return {queue.records.begin() + 1, queue.records.end()};
}

/// In a block from tick 100 that defers what ends 200 ticks into it.
LiveData Output(const MfxEvent& event, PendingNoteOffTable* pending = nullptr) {
    host::DataQueue queue;
    OutputMfxEvents(queue, {EventRef{event}}, 100, pending, 200);
    return AfterSensing(queue);
}

LiveData Flush(PendingNoteOffTable& pending, Tick blockStart, Tick limit) {
    host::DataQueue queue;
    FlushPendingNoteOffs(queue, pending, blockStart, limit);
    return AfterSensing(queue);
}

TEST(MidiOutput, SpellsEachEventAsRawMessages) {
    using enum BankSelect;
    const std::pair<MfxEvent, LiveData> cases[]{
        {MakeNoteEvent(90, 1, 60, 99, 500), {{0, 0x91, 60, 99}, {500, 0x81, 60, 64}}},
        {MakeKeyAftEvent(105, 2, 60, 9), {{5, 0xA2, 60, 9}}},
        {MakeChanAftEvent(100, 0, 9), {{0, 0xD0, 9, 0}}},
        {MakePatchEvent(100, 0, 5), {{0, 0xC0, 5, 0}}},
        {MakePatchEvent(100, 0, 5, 300), {{0, 0xB0, 0, 2}, {0, 0xB0, 32, 44}, {0, 0xC0, 5, 0}}},
        {MakePatchEvent(100, 0, 5, 300, Controller0), {{0, 0xB0, 0, 44}, {0, 0xC0, 5, 0}}},
        {MakePatchEvent(100, 0, 5, 300, Controller32), {{0, 0xB0, 32, 44}, {0, 0xC0, 5, 0}}},
        {MakeWheelEvent(100, 0, 0), {{0, 0xE0, 0, 64}}},
        {MakeWheelEvent(100, 0, 8191), {{0, 0xE0, 127, 127}}},
        {MakeRpnEvent(100, 0, 0x105, 0x203), {{0, 0xB0, 100, 5}, {0, 0xB0, 101, 2}, {0, 0xB0, 6, 4}, {0, 0xB0, 38, 3}}},
        {MakeNrpnEvent(100, 0, 1, -1), {{0, 0xB0, 98, 1}, {0, 0xB0, 99, 0}, {0, 0xB0, 6, 127}, {0, 0xB0, 38, 127}}},
        {MakeBufferEvent(MfxEventType::Text, 100, 0), {}},
    };
    for (const auto& [event, expected] : cases) EXPECT_EQ(Output(event), expected);
}

TEST(MidiOutput, OwesTheNoteOffsBeyondTheBlockUntilTheyAreDue) {
    PendingNoteOffTable pending;
    EXPECT_EQ(Output(MakeNoteEvent(250, 3, 60, 9, 49), &pending), (LiveData{{150, 0x93, 60, 9}, {199, 0x83, 60, 64}}));
    EXPECT_EQ(Output(MakeNoteEvent(250, 3, 60, 9, 50), &pending), (LiveData{{150, 0x93, 60, 9}}));
    EXPECT_EQ(Output(MakeNoteEvent(260, 3, 60, 9, 70), &pending), (LiveData{{160, 0x83, 60, 64}, {160, 0x93, 60, 9}}));
    EXPECT_EQ(Flush(pending, 300, 329), LiveData{});

    pending.sustainReset = true;
    LiveData expected{{30, 0x83, 60, 64}};
    for (std::uint8_t status = 0xB0; status <= 0xBF; ++status) expected.push_back({30, status, 64, 0});
    EXPECT_EQ(Flush(pending, 300, 330), expected);
    EXPECT_EQ(Flush(pending, 0, kLastTick), LiveData{});
}

}  // namespace
