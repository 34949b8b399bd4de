// The threads of a sequencer, all at once. The sanitizers judge; the assertions only make sure that each had work.
#include <gtest/gtest.h>

#include <thread>

#include "Durnival/data/SharedArrangements.h"
#include "Durnival/data/formats/MidiExport.h"
#include "Durnival/data/stored/MemberFiles.h"
#include "Durnival/data/stored/RecordFiles.h"
#include "tests/durnival/engine/ArrangerFixture.h"

namespace {

using namespace example;
using namespace std::chrono_literals;

constexpr Tick kQuarter = 480;
// 16 * 480 = 7680 ticks.
constexpr Tick kSongEnd = 16 * kQuarter;
constexpr char kFolder[] = "D:\\";
constexpr char kPresetFile[] = "D:\\Presets.apf";
constexpr char kArrangementFile[] = "D:\\Song.arr";

/// A filter with a playback and an input thread of its own, besides its worker.
class Performer : public Arranger {
public:
    explicit Performer(const Project& project) {
        // The project is loaded before either thread starts, so neither of them meets an empty
        // track.
        host::Require(track.Load(project.ToBytes()), "Load");
        playback_ = Repeat(&Performer::PlaySong);
        input_ = Repeat(&Performer::PlayChord);
    }

    std::atomic<std::size_t> playedEvents = 0;
    std::atomic<std::size_t> liveItems = 0;

private:
    // The thread keeps `this`, so a performer must stay where it was built. A stop request takes
    // effect between steps: a song or chord once begun is finished.
    std::jthread Repeat(void (Performer::*step)()) {
        return std::jthread{[=, this](const std::stop_token& stop) {
            while (!stop.stop_requested()) (this->*step)();
        }};
    }

    // Plays the song in blocks of a quarter whose last tick is included: 0 to 479, then 480 to
    // 959, and so on. It then loops back to the start, plays one more block and stops, so that
    // each pass also covers these transitions.
    void PlaySong() {
        track.Start();
        for (Tick from = 0; from < kSongEnd; from += kQuarter) {
            const host::Events held{MakeNoteEvent(from, 0, 60, 90, kQuarter)};
            playedEvents += track.Block(from, from + kQuarter - 1, held).size();
            std::this_thread::sleep_for(1ms);
        }
        track.Loop(0, kSongEnd);
        track.Block(0, kQuarter - 1);
        track.Stop();
    }

    // Presses three keys, lets the chord settle, runs four empty input pulses and releases the
    // keys with notes of velocity 0.
    void PlayChord() {
        track.Input({{0, kNoteOn, 48, 90}, {0, kNoteOn, 52, 90}, {0, kNoteOn, 55, 90}});
        // Moves the shared clock past the settling time instead of waiting for it. The counter is
        // atomic because both performers advance it.
        standin::tickCount += 2 * LiveChordKeys::kSettleMsecs;
        for (int pulse = 0; pulse < 4; ++pulse) {
            liveItems += track.Input().size();
            std::this_thread::sleep_for(1ms);
        }
        track.Input({{0, kNoteOn, 48, 0}, {0, kNoteOn, 52, 0}, {0, kNoteOn, 55, 0}});
    }

    // The threads are the last members and so the first to be destroyed: both are joined while the
    // counters and the track of the base class still exist.
    std::jthread playback_;
    std::jthread input_;
};

// Changes the first member of each library and the first preset under a single lock. They must
// exist, so this step has to come before `DeleteMembers` in a round.
void EditMembers() {
    const ArrangerLock lock;
    for (const StyleKind kind : {StyleKind::Style, StyleKind::Phrase, StyleKind::Arpeggio}) {
        StyleDat& style = *Libraries().Of(kind).Get(0);
        const MemberEdit edit{style};
        // One track is added from the first and the first is then removed, so the styles do not
        // grow from round to round.
        style.AddTrack(*style.tracks.front());
        style.RemoveTrack(style.tracks.front().get());
    }
    const MemberEdit edit{*getArpPreset(0)};
    getArpPreset(0)->tempoFactor += 50;
}

// Sends a member of each library through a file and puts the reloaded one in its place. The lock
// is held only to pick the member and to replace it. Saving, exporting and reading run without it,
// so they overlap with playback and input.
void SaveAndReloadMembers() {
    for (const LibraryKind& library : {kStyleLibrary, kPhraseLibrary, kArpeggioLibrary}) {
        Watched<StyleDat> member;
        {
            const ArrangerLock lock;
            member.Set(Libraries().Of(library.kind).Get(0));
        }
        const std::string path = std::string{kFolder} + "Edited" + library.extension;
        SaveMemberFile(member, path);
        ExportCommandMidi(member, path + ".mid");
        auto reloaded = ReadMemberFile(library, path);
        const ArrangerLock lock;
        Libraries().Of(library.kind).Replace(member.Get(), std::move(reloaded));
    }
    SavePresetFile(kPresetFile, {Sparkle().name});
    LoadPresetFile(kPresetFile);
}

// Takes members away while both performers are playing. The two steps that follow it load the
// songs again, which gives the next round something to edit.
void DeleteMembers() {
    const ArrangerLock lock;
    Libraries().arpeggios.Clear();
    Libraries().presets.Remove(getArpPreset(0));
    Libraries().phrases.Clear();
    Libraries().styles.Remove(getStyle(0));
}

// Hands an arrangement from one arranger to the other twice: first through the shared arrangement,
// then through a file.
void EditArrangement(Arranger& editor, Arranger& other) {
    editor.Edit([](FilterState& state) {
        state.Current().Insert(TBandStrg::ForVariation(kQuarter, kQuarter, kFill));
        PublishSharedArrangement(state, kAllSharedTracks);
    });
    other.Edit([](FilterState& state) { FetchSharedArrangement(state, kAllSharedTracks); });
    editor.filter->genHidden();
    editor.filter->PlayTime();
    SaveArrangementFile(kArrangementFile, editor.filter->State(), kQuarter);
    LoadArrangementFile(kArrangementFile, other.filter->State());
}

TEST(Threads, TwoArrangersPlayOnWhileTheirStylesAndPresetsChange) {
    const FreshLibraries fresh;
    // Puts empty tables next to the module: "meg" becomes "C:\Plugins\Module.meg" with the default
    // module path.
    for (const char* table : {"meg", "drm", "nam"}) standin::TheSystem().files[ModuleFilePath(table)] = {};
    Project song;
    song.AddExamples(kFolder).Style(0, "Pop Band").Chords(0, 2 * kQuarter, "C Am F G7").Arpeggio(0, "Sparkle");
    song.Phrase(0, "Horns", 0, PhraseLengthType::Repetitions, 4);
    // Copied before the live track is added, so only the second performer plays in real time.
    Project realtimeSong = song;
    realtimeSong.OnTrack(kLocalTrackCount).Chord(0, "C").Arpeggio(0, "Sparkle").state.live->realtime = true;

    // Declared after the libraries and the projects, so the threads have ended before any of those
    // go away.
    Performer first{song}, second{realtimeSong};
    const std::function<void()> steps[]{
        EditMembers,
        SaveAndReloadMembers,
        [&] { EditArrangement(first, second); },
        [&] { EXPECT_EQ(first.track.Load(first.track.Save()), S_OK); },
        [] { Arranger passing; },
        DeleteMembers,
        [&] { EXPECT_EQ(first.track.Load(song.ToBytes()), S_OK); },
        [&] { EXPECT_EQ(second.track.Load(realtimeSong.ToBytes()), S_OK); },
    };

    // However busy the machine is, it goes on until every thread has done its part.
    int liveChords = 0;
    // With eight steps and a millisecond after each, 50 rounds take at least 0.4 seconds.
    for (int round = 0; round < 50 || liveChords < 10 || !first.playedEvents || !second.liveItems; ++round) {
        // A stuck thread makes the test fail here instead of running forever.
        ASSERT_LT(round, 5000) << "a thread gets nothing done";
        for (const auto& step : steps) {
            step();
            std::this_thread::sleep_for(1ms);
        }
        // Taking the messages empties the list, so each live chord counts once.
        liveChords += std::ranges::count(standin::TakeMessages(), UWM_LIVE_CHORD, &standin::WindowMessage::id);
    }
}

}  // namespace
