#include <filesystem>
#include <fstream>
#include <thread>

#include "Durnival/data/SharedArrangements.h"
#include "tests/durnival/engine/ArrangerFixture.h"

namespace {

using Lifecycle = ArrangerFixture;
using testing::HasSubstr;

TEST_F(Lifecycle, TellsThePageWhereTheSongIs) {
    standin::tickCount = 7000;
    track.Start(480);
    // Tick 480 lies 500 ms into the song, and 100 ms have passed since the start at 7000. After
    // the loop the same sum gives 1000 + 1, while firstStartTicks stays at 480.
    EXPECT_EQ(filter->PlayTime().MsecsAt(7100), 600);
    standin::tickCount = 8000;
    track.Loop(960, 1920);
    const PlayTimeBlock looped = filter->PlayTime();
    EXPECT_EQ(std::tuple(looped.playing, looped.firstStartTicks, looped.MsecsAt(8001), looped.loopStartMsecs,
                         looped.loopEndMsecs),
              std::tuple(true, 480, 1001, 1000, 2000));
    track.Stop();
    EXPECT_FALSE(filter->PlayTime().playing);
    EXPECT_EQ(filter->PlayTime().loopEndMsecs, -1);
    EXPECT_EQ(MessageIds(), (std::vector<UINT>{UWM_PLAY_START, UWM_PLAY_LOOP, UWM_PLAY_STOP, UWM_ARRANGEMENT_CHANGED}));

    Arranger offline{true};
    offline.track.Start();
    EXPECT_FALSE(offline.filter->PlayTime().playing);
    offline.track.Stop();
    EXPECT_EQ(MessageIds(), std::vector<UINT>{});
}

TEST_F(Lifecycle, WarnsOfWhatIsMissingAndIsCreatedAllTheSame) {
    system.files.clear();
    system.registryDenied = true;
    // Tables loaded earlier would hide the missing files, so they are dropped to force a new load.
    ForgetConversionTables();
    EXPECT_TRUE(com::Make<CDurnival>());
    EXPECT_THAT(Boxes(), testing::ElementsAre(HasSubstr("'Global Options'"), HasSubstr("MegaVoice"),
                                              HasSubstr("drum group name"), HasSubstr("Drum conversion")));
    system.registryDenied = false;
}

TEST_F(Lifecycle, PlaysTheSharedChordsThatAnotherFilterLeftBeforeItConnected) {
    UseStyle({Pad()});
    Edit([](FilterState& state) {
        state.arrangements[17].Insert(Chord(0, "D"));
        PublishSharedArrangement(state, 17);
    });
    // This filter is created after the chords were published and receives no arrangement of its
    // own. The pad's 60 sounding as 62, the root of D, proves that it took them over.
    Arranger second;
    second.Edit([](FilterState& state) { state.currentTrack = 17; });
    EXPECT_EQ(second.Play(kBar), (Notes{{0, 62, kBar}}));
}

TEST_F(Lifecycle, SurvivesARudeHost) {
    UseStyle({Beat(36)});
    for (const int missing : {0, 1, 2}) {
        // The context is declared outside the inner scope so that it outlives the filter, and its
        // reference count can be checked after the release.
        host::Context rude;
        rude.offersTempoMap = missing != 1;
        rude.offersMeterMap = missing != 2;
        {
            const auto own = com::Make<CDurnival>();
            own->State().Current() = Arrangement{{Variation(0, 0), Variation(kBar, 256)}};
            host::EventQueue out;
            host::DataQueue data;
            EXPECT_EQ(own->OnEvents(0, 99, nullptr, &out), S_OK);
            EXPECT_EQ(own->Disconnect(), S_OK);
            own->Connect(rude.Unknown());
            own->OnStart(0, nullptr);
            own->OnInput(nullptr, nullptr);
            own->OnInput(nullptr, &data);
            own->OnEvents(99, 0, nullptr, &out);
            own->OnEvents(-500, 99, nullptr, &out);
            // Of the three calls, one comes before the connection and one has its end before its
            // start. A single record comes out in all, and none without a tempo map; a missing
            // meter map does no harm.
            EXPECT_EQ(out.records.size(), rude.offersTempoMap ? 1u : 0u);
        }  // released while it is connected and playing
        EXPECT_EQ(rude.References(), 1u);
        EXPECT_EQ(rude.pulses, 0);
    }
}

TEST_F(Lifecycle, LogsWhileTheRegistrySaysSo) {
    // The process id keeps test runs in parallel from writing to the same log.
    const std::string path = testing::TempDir() + "arranger-" + std::to_string(getpid()) + ".txt";
    registry::WriteNumber(SuiteKey(), "enable_debug", 1);
    registry::WriteText(SuiteKey(), "manual_debug_file", path);
    UseStyle({Pad()});
    {
        Arranger logging;
        logging.Arrange({Chord(0, "C"), Chord(960, "F")});
        // One block covers the whole bar, hence the range 0-1919 in the log. The chord at 960
        // splits it, and beat 3 of bar 1 is that same tick.
        logging.Play(kBar, kBar);
    }
    track.Block(5, 6);  // the first filter to go has closed the log

    std::ifstream file{path};
    const std::string log{std::istreambuf_iterator<char>{file}, {}};
    std::filesystem::remove(path);
    for (const char* line :
         {"CDurnival::OnEvents  0-1919 (time 1998 ms)  events=0", "Track 0: Range: 960-1920   Offset: 960",
          "EventTyp 0 (Key=C5) at Time 1:01:000  Event at Pos 0   Chord: 0/0/-1", "Time 1:03:000  (1920 < 960)",
          "stopping thread = 0"}) {
        EXPECT_THAT(log, HasSubstr(line));
    }
    EXPECT_THAT(log, testing::Not(HasSubstr("5-6")));
}

// The sanitizers are the judges here.
TEST_F(Lifecycle, PlaysOnWhileStylesAreReplacedAndChordsComeIn) {
    Arranger realtime;
    realtime.Edit([](FilterState& state) { state.live.realtime = true; });
    Arrange({Chord(0, "C"), TBandStrg::ForStyle(0, 480, UseStyle({Pad()}))});
    track.Start();
    realtime.track.Start();
    // Declared after the filters, the threads are stopped and joined before the filters are
    // destroyed.
    std::jthread editor{[&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            UseStyle({Pad(), Beat(36)});
            filter->genHidden();
            std::this_thread::yield();
        }
    }};
    std::jthread keyboard{[&] {
        for (int step = 0; step < 500; ++step) {
            for (Arranger* arranger : {static_cast<Arranger*>(this), &realtime}) {
                // Velocity alternates between 0, which is a release, and 90.
                arranger->track.Input({{0, kNoteOn, std::uint8_t(48 + step % 12), std::uint8_t(step % 2 * 90)}});
                arranger->track.Input();
            }
            standin::tickCount += 40;
            standin::PollWorkers();
        }
    }};
    for (Tick from = 0; from < 500 * kBar; from += kBar) {
        realtime.track.Block(from, from + kBar - 1);
        track.Block(from, from + kBar - 1);
    }
    // The keyboard must be done before the stop, or a late key could add a live chord after the
    // clean-up and upset the count. The editor still runs, which is why Events copies under the
    // lock.
    keyboard.join();
    track.Stop();
    EXPECT_EQ(Events().size(), 2u) << "the live chords are gone, and the style change has followed its style";
}

}  // namespace
