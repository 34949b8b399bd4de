// Both filters, as a sequencer treats them over a long day, and as a careless one does.
#include <gmock/gmock.h>

#include "platform/ui/Gdi.h"
#include "tests/durnival/equipment/Project.h"
#include "tests/host/Track.h"
#include "tests/host/windows/Census.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/ScratchFolder.h"
#include "tests/host/windows/User.h"

namespace {

using namespace host;

// Both notes last 900 ticks, so they still sound when the block from 0 to 479 ends.
const Events kSong{MakeNoteEvent(0, 0, 60, 100, 900), MakeNoteEvent(0, 0, 64, 100, 900)};
// Neither key is released, so a filter can be torn down while a chord is held.
const LiveData kKeys{{0, kNoteOn, 48, 90}, {0, kNoteOn, 52, 90}};

struct Endurance : testing::TestWithParam<FilterProduct> {
    /// A state with which the filter has something to play.
    Bytes State() const {
        if (GetParam().classId == kKalvex.classId)
            return {220, 0, 0, 0, 1, 1, 8, 0, 1, 8, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1};
        return Project{}
            .AddExamples(scratch.Path())
            .Style(0, "Pop Band")
            .Arpeggio(0, "Sparkle")
            .Chord(0, "C")
            .ToBytes();
    }

    // Call it once the filter is gone. The context must be back to a single reference, and the
    // library is asked to unload without delay, so a module that is still there means that
    // something holds on to it.
    void ExpectUnloads() const {
        EXPECT_EQ(context.References(), 1u);
        EXPECT_EQ(context.pulses, 0);
        CoFreeUnusedLibrariesEx(0, 0);
        ASSERT_EQ(GetModuleHandleA(GetParam().file), nullptr);
    }

    const ScratchFolder scratch;
    Context context;
};

// The names go by position, so they must keep the order of the values.
INSTANTIATE_TEST_SUITE_P(Filter, Endurance, testing::Values(kKalvex, kDurnival),
                         [](const auto& each) { return each.index == 0 ? "Kalvex" : "Durnival"; });

TEST_P(Endurance, LeavesNothingBehindIn200Lives) {
    const Bytes state = State();
    // The inner braces matter: frame and track must be destroyed before the unload check. A failed
    // assertion leaves just this lambda, not the test.
    const auto live = [&] {
        {
            Track track{CreateInstance(GetParam().classId), context};
            ASSERT_EQ(track.Load(state), S_OK);
            const PageFrame frame{track.Filter()};
            track.Input(kKeys);
            // A filter that played nothing could pass the count without having been tried.
            ASSERT_FALSE(track.Play(kSong, 1920, 120).empty());
            track.Save();
            Pump();
        }
        ExpectUnloads();
    };

    CreateFilter(GetParam());
    for (int round = 0; round < 3; ++round) live();  // fills the system's caches
    // Taken after the warm-up, so that what is allocated once per process does not count as a
    // leak.
    const Census before = Census::Take();
    // Stops at the first failure, which could otherwise repeat 200 times.
    for (int round = 0; round < 200 && !HasFailure(); ++round) live();
    EXPECT_EQ(Census::Take(), before);
}

TEST_P(Endurance, TakesCallsInARudeOrder) {
    const auto callEverything = [](IMfxEventFilter& filter) {
        EventQueue events{kSong};
        EventQueue heard;
        DataQueue keys{kKeys};
        DataQueue silence;
        DataQueue played;
        const auto playBlocks = [&] {
            // A braced list makes its calls from left to right, and all nine are made before the
            // first result is checked. Among them are a block that ends before it starts, one at
            // the last tick, and null for either queue.
            for (const HRESULT result :
                 {filter.OnEvents(0, 479, &events, &heard), filter.OnEvents(479, -5, &events, &heard),
                  filter.OnEvents(kLastTick - 9, kLastTick, &events, &heard), filter.OnEvents(0, 479, nullptr, &heard),
                  filter.OnEvents(0, 479, &events, nullptr), filter.OnInput(&keys, &played),
                  filter.OnInput(&silence, &played), filter.OnInput(nullptr, &played),
                  filter.OnInput(&keys, nullptr)}) {
                EXPECT_EQ(result, S_OK);
            }
        };
        playBlocks();
        // On the first pass this stops what never started. Later come a start at a negative time
        // and another with no stop between.
        EXPECT_EQ(filter.OnStop(0, nullptr), S_OK);
        EXPECT_EQ(filter.OnLoop(960, 0, nullptr), S_OK);
        EXPECT_EQ(filter.OnStart(-100, nullptr), S_OK);
        EXPECT_EQ(filter.OnStart(0, nullptr), S_OK);
        playBlocks();
    };
    {
        // Declared before the filter, so that it outlives it.
        Context bare;
        bare.offersTempoMap = bare.offersMeterMap = bare.offersPulse = false;
        const auto filter = com::Query<IMfxEventFilter>(CreateFilter(GetParam()).Get());
        MemoryStream state{State()};
        ASSERT_EQ(com::Query<IPersistStream>(filter.Get())->Load(&state), S_OK);
        const PageFrame frame{*filter.Get()};
        callEverything(*filter.Get());

        // The cast gives the list's elements one type, without which it would not compile. The
        // first pass disconnects a filter that was never connected.
        for (IUnknown* sequencer : {static_cast<IUnknown*>(nullptr), bare.Unknown(), context.Unknown()}) {
            EXPECT_EQ(filter->Disconnect(), S_OK);
            EXPECT_EQ(filter->Connect(sequencer), S_OK);
            callEverything(*filter.Get());
            PumpFor(100);
        }
        // The loop ended with this same host, so this is a second Connect with no Disconnect
        // between.
        EXPECT_EQ(filter->Connect(context.Unknown()), S_OK);
        // Released while it plays, and without Disconnect.
    }
    ExpectUnloads();
}

// A census that counted nothing would let the 200 lives pass. The three objects live to the end of
// the test, so the second count includes them.
TEST(Census, SeesWhatItCounts) {
    const Census before = Census::Take();
    const Frame window{"counted"};
    const ui::Brush brush{CreateSolidBrush(0)};
    const platform::Handle<HANDLE, CloseHandle> event{CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    const Census after = Census::Take();
    EXPECT_GT(after.windows, before.windows);
    EXPECT_GT(after.gdiObjects, before.gdiObjects);
    EXPECT_GT(after.kernelHandles, before.kernelHandles);
}

}  // namespace
