/*
 * Feeds single MIDI messages to the filter's live input and compares what comes out, message by
 * message. The helpers build input on one channel, and the same helpers with a channel argument
 * build the expected output. The tests cover the choice of channels, the way a note off finds its
 * note, the limit of sixteen channels and the promise that live input allocates no memory.
 */
#include "tests/kalvex/KalvexTest.h"

// AddressSanitizer's, which the native tests run under. Both hooks are needed.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                                       void (*)(const volatile void*));

namespace {

using host::LiveData;
using enum LiveSplitType;
using enum NonNoteHandling;

constexpr int kPlayed = 9;  // the channel of all input
// In the quantised case below, ticks 0 and 100 fall into one group and tick 120 starts the next.
constexpr int kEighth = 6;
constexpr MfxData kClock{0, 0xF8, 0, 0};

MfxData Message(Tick time, int status, int data1, int data2) {
    return {time, std::uint8_t(status), std::uint8_t(data1), std::uint8_t(data2)};
}
MfxData On(Tick time, int key, int channel = kPlayed) {
    return Message(time, kNoteOn | channel, key, 100);
}
MfxData Off(int key, int channel = kPlayed) {
    return Message(0, kNoteOff | channel, key, 64);
}
// A note on with velocity 0, which MIDI treats as a note off.
MfxData Silent(int key, int channel = kPlayed) {
    return Message(0, kNoteOn | channel, key, 0);
}
MfxData Cc(int channel = kPlayed) {
    return Message(0, kControlChange | channel, 1, 5);
}

using LiveSplitting = KalvexTest;

TEST_F(LiveSplitting, HandsOutChannelsAndSendsEachNoteOffAfterItsNote) {
    // In the first case the second Off(64) finds no sounding note and stays on channel 9. In the
    // duplicates case mask 0xFFFD bars channel 1: key 2 would get it and is dropped, so the later
    // controller goes to 0 and 2 only, and the earlier one, with nothing sounding, goes nowhere.
    // The clock passes any mask but an empty one. Key 200 lies beyond MIDI's 127 and passes
    // unchanged.
    const struct {
        const char* name;
        LiveSplitOptions options;
        LiveData input;
        LiveData expected;
    } cases[] = {
        {"identical time",
         {SameTime},
         {On(5, 60), On(5, 64), On(6, 67), Off(64), Silent(60), Off(64)},
         {On(5, 60, 0), On(5, 64, 1), On(6, 67, 0), Off(64, 1), Silent(60, 0), Off(64)}},
        {"quantised",
         {SameTime, Unchanged, kEighth},
         {On(0, 60), On(100, 64), On(120, 67)},
         {On(0, 60, 0), On(100, 64, 1), On(120, 67, 0)}},
        {"overlap",
         {Overlap},
         {On(0, 60), On(1, 64), Off(60), On(2, 67)},
         {On(0, 60, 0), On(1, 64, 1), Off(60, 0), On(2, 67, 0)}},
        {"duplicates go where keys sound",
         {Overlap, Duplicate, 0, 0xFFFD},
         {Cc(), On(0, 1), On(0, 2), On(0, 3), Cc(), kClock},
         {On(0, 1, 0), On(0, 3, 2), Cc(0), Cc(2), kClock}},
        {"a clock has no channel", {SameTime, NonNoteHandling(18), 0, 0x8000}, {kClock, Cc()}, {kClock, Cc(15)}},
        {"delete", {SameTime, Delete}, {kClock, Cc()}, {}},
        {"an empty mask", {SameTime, Unchanged, 0, 0}, {kClock, Cc(), On(0, 60)}, {}},
        {"values out of range",
         {LiveSplitType(7), NonNoteHandling(255), 255},
         {Cc(), On(0, 200), Off(200), On(0, 1)},
         {Cc(), On(0, 200), Off(200), On(0, 1, 0)}},
        {"switched off", {Overlap, Delete, 0, 0, false}, {On(0, 60), Cc()}, {On(0, 60), Cc()}},
    };
    for (const auto& c : cases) {
        filter->SetSettings({.live = c.options});
        // The expected channels presume that nothing still sounds from the case before; the
        // overlap case, for one, leaves 64 and 67 on.
        track.Start();
        LiveData output;
        // Each message is a call of its own, so the filter has to remember sounding notes from one
        // call to the next.
        for (const MfxData& data : c.input) std::ranges::copy(track.Input({data}), std::back_inserter(output));
        EXPECT_EQ(output, c.expected) << c.name;
    }
}

TEST_F(LiveSplitting, TheSeventeenthNoteWrapsOrSharesTheLastChannel) {
    for (const auto& [type, channel] : {std::pair{SameTime, 0}, {Overlap, 15}}) {
        filter->SetSettings({.live = {type}});
        track.Stop();
        // Sixteen keys at one time take channels 0 to 15, so key 16 finds none left.
        for (int key = 0; key < 16; ++key) track.Input({On(0, key)});
        EXPECT_EQ(track.Input({On(0, 16), Off(16)}), (LiveData{On(0, 16, channel), Off(16, channel)}));
    }
}

// Per thread, because the hooks run for allocations on every thread and only this test's own
// should count.
thread_local int allocations = 0;

TEST_F(LiveSplitting, AllocatesNothing) {
    if (!__sanitizer_install_malloc_and_free_hooks) GTEST_SKIP() << "allocations are counted by AddressSanitizer";
    // Static, so that a repeated run of the test does not install the hooks a second time.
    static const bool counting = __sanitizer_install_malloc_and_free_hooks(
        [](const volatile void*, std::size_t) { ++allocations; }, [](const volatile void*) {});
    ASSERT_TRUE(counting);

    host::DataQueue input{{On(0, 60), On(0, 64), Cc(), Off(60), kClock, Silent(64), On(120, 67)}};
    for (const LiveSplitType type : {SameTime, Overlap}) {
        filter->SetSettings({.live = {type, Duplicate, kEighth}});
        track.Stop();
        host::DataQueue output;
        int before = allocations;
        // Room for the worst case, each message copied to all channels, so that the queue itself
        // need not grow during the measured call.
        output.records.reserve(input.records.size() * kChannelCount);
        ASSERT_GT(allocations, before);  // the count works

        before = allocations;
        EXPECT_EQ(filter->OnInput(&input, &output), S_OK);
        EXPECT_EQ(allocations, before) << int(type);
        // Seven messages come in; the controller arrives while 60 and 64 sound and is doubled,
        // which makes eight.
        EXPECT_EQ(output.records.size(), 8u);
    }
}

}  // namespace
