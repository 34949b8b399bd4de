/*
 * Runs blocks of events through the filter and compares the channels, the order and the survivors
 * with what each split type promises. Most cases are single blocks in a table. Overlap also needs
 * memory from block to block, so further tests play sequences with loops, stops and random jumps,
 * the last of these against a simple model. The final test covers a failing output queue and null
 * queues.
 */
#include <random>

#include "tests/kalvex/KalvexTest.h"

namespace {

using host::Events;
using enum TrackSplitType;
using enum NonNoteHandling;

constexpr int kPlayed = 9;  // the channel of all input
// In the quantising case below, ticks 0 and 50 share a group and tick 60 opens a new one.
constexpr int kSixteenth = 8;

MfxEvent N(Tick time, int key, int channel = kPlayed, int length = 10) {
    return MakeNoteEvent(time, channel, key, 100, length);
}
MfxEvent Aft(Tick time, int key, int channel = kPlayed) {
    return MakeKeyAftEvent(time, channel, key, 50);
}
MfxEvent Cc(Tick time, int channel = kPlayed) {
    return MakeControlEvent(time, channel, 7, 90);
}

using TrackSplitting = KalvexTest;

TEST_F(TrackSplitting, HandsOutChannelsByTypeAndTreatsTheRestAsAsked) {
    const MfxEvent sysex = MakeBufferEvent(MfxEventType::Sysx, 0, 1);
    // Within a group the output is sorted by key, so in the quantising case the note at tick 50
    // precedes the one at 0. Types that go by key need the whole block first: in the "a channel a
    // key" case, 64 comes last but is highest and gets channel 0. Copies of a controller follow
    // all other events. Overlap leaves non-notes alone even with Delete, and a note of length 960
    // from tick 0 still occupies its channel at 960 but not at 961.
    const struct {
        const char* name;
        TrackOptions options;
        Events input;
        Events expected;
    } cases[] = {
        {"downwards, anew at each time",
         {SameTimeDown},
         {N(0, 60), N(0, 67), N(0, 64), N(10, 50)},
         {N(0, 67, 0), N(0, 64, 1), N(0, 60, 2), N(10, 50, 0)}},
        {"quantising groups but does not move",
         {SameTimeUp, Unchanged, kSixteenth},
         {N(0, 64), N(50, 60), N(60, 70)},
         {N(50, 60, 0), N(0, 64, 1), N(60, 70, 0)}},
        {"aftertouch counts apart",
         {SameTimeUp},
         {Aft(0, 64), N(0, 60), Aft(0, 60), Cc(0)},
         {Cc(0), N(0, 60, 0), Aft(0, 60, 0), Aft(0, 64, 1)}},
        {"duplicates come last",
         {SameTimeUp, Duplicate},
         {Cc(0), N(5, 60), N(5, 64), N(5, 67)},
         {Cc(0, 0), N(5, 60, 0), N(5, 64, 1), N(5, 67, 2), Cc(0, 1), Cc(0, 2)}},
        {"delete", {SameTimeUp, Delete}, {Cc(0), N(5, 60)}, {N(5, 60, 0)}},
        {"set channel 16", {SameNotesUp, NonNoteHandling(18)}, {Cc(0)}, {Cc(0, 15)}},
        {"a handling beyond the last", {SameTimeUp, NonNoteHandling(19), 200}, {Cc(0)}, {Cc(0)}},
        {"a channel a key",
         {SameNotesDown},
         {N(0, 62), N(1, 60), Aft(2, 60), N(3, 64)},
         {N(0, 62, 1), N(1, 60, 2), Aft(2, 60, 2), N(3, 64, 0)}},
        {"duplicates by key",
         {SameNotesUp, Duplicate},
         {Cc(0), N(0, 200), N(1, 60)},
         {N(0, 200, 1), N(1, 60, 0), Cc(0, 0), Cc(0, 1)}},
        {"nothing to duplicate onto", {SameNotesUp, Duplicate}, {Cc(0)}, {}},
        {"a note's last tick counts",
         {Overlap, Delete},
         {N(0, 60, kPlayed, 960), Cc(1), N(960, 62), N(961, 64)},
         {N(0, 60, 0, 960), Cc(1), N(960, 62, 1), N(961, 64, 0)}},
        {"the mask", {SameTimeUp, Unchanged, 0, 0b1}, {sysex, Cc(0), N(0, 60), N(0, 64)}, {sysex, N(0, 60, 0)}},
        {"an unknown type only masks",
         {TrackSplitType(5), Delete, 0, 1 << kPlayed},
         {N(0, 60), Cc(0), N(0, 1, 0)},
         {N(0, 60), Cc(0)}},
        {"switched off", {SameTimeUp, Delete, 0, 0, false}, {N(0, 64), N(0, 60), Cc(0)}, {N(0, 64), N(0, 60), Cc(0)}},
    };
    for (const auto& c : cases) {
        filter->SetSettings({.track = c.options});
        EXPECT_EQ(track.Block(0, 999, c.input), c.expected) << c.name;
    }
}

TEST_F(TrackSplitting, TheSeventeenthVoiceSharesTheLastChannelOrKeepsItsOwn) {
    Events cluster;
    // Seventeen keys, 40 to 56: key 55 takes channel 15, the last, and key 56 is the one too many.
    for (int key = 40; key < 57; ++key) cluster.push_back(N(0, key));
    for (const auto& [type, last] : {std::pair{SameTimeUp, 15}, {SameNotesUp, 15}, {Overlap, kPlayed}}) {
        filter->SetSettings({.track = {type}});
        const Events split = track.Block(0, 99, cluster);
        EXPECT_EQ(split.at(15), N(0, 55, 15));
        EXPECT_EQ(split.at(16), N(0, 56, last));
    }
}

TEST_F(TrackSplitting, OverlapRemembersAcrossBlocksAndLoopsUntilStop) {
    filter->SetSettings({.track = {Overlap}});
    track.Block(0, 99, {N(0, 40, kPlayed, 1000)});
    // The note from tick 0 lasts until 1000 and holds channel 0, so this one gets channel 1.
    EXPECT_EQ(track.Block(100, 199, {N(100, 60)}), Events{N(100, 60, 1)});
    track.Loop(100, 200);
    // The same note was already played here before the loop. Were it still remembered, it would
    // hold channel 1 and push this one to 2.
    EXPECT_EQ(track.Block(100, 199, {N(100, 60)}), Events{N(100, 60, 1)});
    // Stop also forgets the long note, which frees channel 0.
    track.Stop();
    EXPECT_EQ(track.Block(100, 199, {N(100, 60)}), Events{N(100, 60, 0)});
}

TEST_F(TrackSplitting, OverlapAgreesWithAPlainSearchWhereverTheHostJumps) {
    filter->SetSettings({.track = {Overlap}});
    std::minstd_rand random{1};
    Events remembered;
    for (int block = 0; block < 400; ++block) {
        const Tick from = Tick(random() % 40) * 100;
        // A block that is played again replaces its earlier notes, so the model drops those that
        // start within its 100 ticks.
        std::erase_if(remembered, [&](const MfxEvent& note) { return note.time >= from && note.time < from + 100; });
        Events input;
        Events expected;
        for (int i = 0; i < 3; ++i) {
            MfxEvent note = input.emplace_back(N(from + Tick(random() % 100), 60, kPlayed, int(random() % 700)));
            unsigned busy = 0;
            for (const MfxEvent& other : remembered) {
                // Both ends count. Notes that start later, left over from before a jump backwards,
                // do not occupy a channel yet.
                if (other.time <= note.time && note.time <= other.time + Tick(other.note.duration))
                    busy |= 1 << other.channel;
            }
            // Picks the lowest free channel: busy 0b1011 gives 2. With all sixteen busy the note
            // keeps the channel it came on.
            if (busy != kAllChannels) note.channel = std::countr_one(busy);
            remembered.push_back(expected.emplace_back(note));
        }
        ASSERT_EQ(track.Block(from, from + 99, input), expected) << "block " << block;
    }
}

TEST_F(TrackSplitting, RunningOutOfMemoryIsAnAnswerAndNullQueuesAreNoCrash) {
    struct Full : host::Queue<IMfxEventQueue, MfxEvent> {
        HRESULT Add(const MfxEvent*) override { throw std::bad_alloc{}; }
    } output;
    host::EventQueue input{{N(0, 60)}};
    EXPECT_EQ(filter->OnEvents(0, 9, &input, &output), E_OUTOFMEMORY);
    EXPECT_EQ(filter->OnEvents(0, 9, &input, nullptr), S_OK);
    EXPECT_EQ(filter->OnInput(nullptr, nullptr), S_OK);
    // After the failed call the filter still works, and the new note starts at channel 0.
    EXPECT_EQ(track.Block(0, 9, {N(0, 61)}), Events{N(0, 61, 0)});
}

}  // namespace
