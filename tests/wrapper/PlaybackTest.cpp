/*
 * Checks the way of events through a module: the host hands them over, the module holds and
 * converts them, the filter gets them in a block or as live input, and its output is converted
 * back and sent. With `recorder.echoes` set the filter returns what it receives, so one call tests
 * both directions, while `recorder.output` makes it produce events of its own. The last tests
 * cover the transport and a second thread that delivers events during playback.
 */
#include <thread>

#include "tests/wrapper/Fixture.h"

namespace {

using namespace host;
using testing::IsEmpty;

using ModulePlayback = RecordedModule;

// Velocity and length are fixed, so tests that use these notes tell them apart by time and key.
HostMidiEvent Note(Tick time, int key) {
    return HostNote(MakeNoteEvent(time, 0, key, 100, 10));
}

TEST_F(ModulePlayback, ConvertsTimedEventsBothWays) {
    MfxEvent note = MakeNoteEvent(0, 1, 60, 100, 480);
    note.note.releaseVelocity = 33;
    // The wheel's two data bytes are the low and high seven bits of a value centred on 8192: 1 +
    // 64 * 128 - 8192 = 1, and 127 + 127 * 128 - 8192 = 8191. Channel pressure is in the second
    // data byte of a host event, and a note's release velocity in the third.
    const std::pair<HostMidiEvent, MfxEvent> cases[] = {
        {{0, 0x90, 1, 60, 100, 33, 480}, note},
        {{1, 0xA0, 2, 61, 70}, MakeKeyAftEvent(1, 2, 61, 70)},
        {{2, 0xB0, 3, 7, 99}, MakeControlEvent(2, 3, 7, 99)},
        {{3, 0xC0, 4, 12}, MakePatchEvent(3, 4, 12)},
        {{4, 0xD0, 5, 0, 90}, MakeChanAftEvent(4, 5, 90)},
        {{5, 0xE0, 15, 0, 0}, MakeWheelEvent(5, 15, -8192)},
        {{6, 0xE0, 0, 1, 64}, MakeWheelEvent(6, 0, 1)},
        {{7, 0xE0, 0, 127, 127}, MakeWheelEvent(7, 0, 8191)},
    };
    Open();
    recorder.echoes = true;
    for (const auto& [event, converted] : cases) {
        EXPECT_EQ(module->Block(0, 480, {event}), HostEvents{event});
        EXPECT_EQ(std::exchange(recorder.input, {}), Events{converted});
    }

    const HostMidiEvent sysex{.time = 8, .status = 0xF0, .sysex = {0xF0, 0x7E, 0x7F, 9, 1, 0xF7}};
    EXPECT_EQ(module->Block(0, 480, {sysex}), HostEvents{sysex});
}

// Live events keep their status, so a note-on with velocity 0 stays one. The channel joins the
// status byte, and channel pressure moves to the first data byte on the way in and back again on
// the way out.
TEST_F(ModulePlayback, ConvertsLiveEventsBothWays) {
    const std::pair<HostMidiEvent, MfxData> cases[] = {
        {{0, 0x90, 1, 60, 100, 0, -1, true}, {0, 0x91, 60, 100}},
        {{1, 0x90, 1, 60, 0, 0, -1, true}, {1, 0x91, 60, 0}},
        {{2, 0x80, 15, 61, 64, 0, -1, true}, {2, 0x8F, 61, 64}},
        {{3, 0xD0, 3, 0, 90, 0, -1, true}, {3, 0xD3, 90, 0}},
    };
    Open();
    recorder.echoes = true;
    for (const auto& [event, converted] : cases) {
        // An output that has no host event. It must vanish without taking the echoed event along.
        recorder.liveOutput = {{0, 0xFE, 0, 0}};
        EXPECT_EQ(module->Input(480, {event}), HostEvents{event});
        EXPECT_EQ(std::exchange(recorder.liveInput, {}), LiveData{converted});
    }
    EXPECT_THAT(context.sentTimed, IsEmpty());
}

TEST_F(ModulePlayback, DropsWhatCannotBeCarriedOrMade) {
    Open();
    // Of these six only the patch change comes out, without its last value, 5. The buffer events
    // carry no handle, or one that belongs to no buffer.
    recorder.output = {MakeRpnEvent(0, 0),
                       MakeNrpnEvent(0, 0),
                       MakeBufferEvent(MfxEventType::Text, 0, 0),
                       MakeBufferEvent(MfxEventType::Sysx, 0, 0),
                       MakeBufferEvent(MfxEventType::Sysx, 0, 0x1234),
                       MakePatchEvent(9, 2, 12, 5)};
    EXPECT_EQ(module->Block(0, 480, {{.status = 0x80}, {.status = 0xF0}, {.status = 0xF8}, {.status = 0x93}}),
              (HostEvents{{9, 0xC0, 2, 12}}));
    module->Input(480, {{.status = 0xFE}});
    EXPECT_THAT(recorder.input, IsEmpty());
    EXPECT_THAT(recorder.liveInput, IsEmpty());

    recorder.echoes = true;
    // The host refuses one request. That costs one event, and the next in line must still get
    // through.
    context.failures = 1;
    EXPECT_EQ(module->Block(0, 480, {Note(0, 60), Note(0, 61)}), HostEvents{Note(0, 61)}) << "no clone";
    module->Receive({Note(0, 60), Note(0, 61), {.status = 0xB0, .immediate = true}});
    context.failures = 1;
    EXPECT_EQ(module->Block(0, 480), HostEvents{Note(0, 61)}) << "no timed event";
    context.failures = 1;
    EXPECT_THAT(module->Input(480), IsEmpty()) << "no live event";
}

// Events wait in the module until a block ends after them. Late ones go out with the next block
// under their old times, and equal times keep the order of arrival: key 1 before key 3, both at
// 100.
TEST_F(ModulePlayback, HoldsEventsUntilTheirBlockInOrderOfTimeAndArrival) {
    recorder.echoes = true;
    Effect().initialize(context.Unknown());
    module->Receive({Note(100, 1), Note(480, 2), Note(100, 3), Note(5, 4), Note(479, 5)});
    // None of the next three calls may reach the filter: a block before `configure`, `configure`
    // itself, and a block whose last argument is 1, which asks for live events and must leave the
    // timed ones waiting.
    Effect().playAction(0, 240, 0);
    Effect().configure(0);
    Effect().playAction(0, 480, 1);
    EXPECT_EQ(TakeCalls(), Calls{"Connect"});

    // The end is exclusive: the note at 479 belongs to this block and the one at 480 to the next,
    // and the filter is told 479 as the last tick.
    Effect().playAction(240, 480, 0);
    EXPECT_EQ(std::exchange(context.sentTimed, {}), (HostEvents{Note(5, 4), Note(100, 1), Note(100, 3), Note(479, 5)}));
    Effect().playAction(480, 960, 2);
    Effect().playAction(960, 1440, 0);
    EXPECT_EQ(context.sentTimed, HostEvents{Note(480, 2)});
    EXPECT_EQ(TakeCalls(), (Calls{"OnEvents 240 479", "OnEvents 480 959", "OnEvents 960 1439"}));
}

// Loop and stop count only while the transport runs, and a start while it runs becomes a stop and
// a start at the new time. Whatever the filter puts out in a step is sent once, and a step that
// does not reach it sends nothing.
TEST_F(ModulePlayback, FollowsTheTransport) {
    const auto start = [&] { Effect().startAction(10); };
    const auto loop = [&] { Effect().swapAction(480, 960); };
    const auto stop = [&] { Effect().stopAction(20); };
    const std::pair<std::function<void()>, Calls> steps[] = {
        {loop, {}},
        {stop, {}},
        {start, {"OnStart 10"}},
        {loop, {"OnLoop 480 1440"}},
        {start, {"OnStop 10", "OnStart 10"}},
        {stop, {"OnStop 20"}},
        {stop, {}},
        {loop, {}},
    };
    Open();
    recorder.failing = "OnStop";  // its output is sent all the same
    for (const auto& [step, calls] : steps) {
        recorder.output = {MakeNoteEvent(0, 0, 60, 100, 10)};
        step();
        EXPECT_EQ(TakeCalls(), calls);
        EXPECT_EQ(std::exchange(context.sentTimed, {}), HostEvents(calls.empty() ? 0 : 1, Note(0, 60)));
    }
}

// One thread hands over 20,000 events, timed and live in turn, while this one plays. Each kind
// must arrive in full, 10,000 of each.
TEST_F(ModulePlayback, LosesNothingThatAnotherThreadHandsOver) {
    constexpr int kCount = 20'000;
    Open();
    std::atomic<bool> done = false;
    std::thread input{[&] {
        for (int i = 0; i < kCount; ++i) module->Receive({{.time = i % 7, .status = 0x90, .immediate = i % 2 == 1}});
        done = true;
    }};
    for (bool last = false; !last; TakeCalls()) {
        // `done` is read before the queues are emptied, not after. Events that arrive just before
        // it is set are thus still fetched, since one whole pass always follows.
        last = done;
        module->Block(0, 480);
        module->Input(480);
    }
    input.join();
    EXPECT_EQ(std::ssize(recorder.input), kCount / 2);
    EXPECT_EQ(std::ssize(recorder.liveInput), kCount / 2);
}

}  // namespace
