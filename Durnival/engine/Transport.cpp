// The filter at the song's start, loop and stop.
#include "Durnival/data/PageMessage.h"
#include "Durnival/engine/Durnival.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "shared/DebugLog.h"
#include "shared/PageRegistry.h"
#include "shared/Text.h"

namespace {

// Puts the question to the user only for `Ask`. `Delete` answers no, and every other treatment
// keeps the chords without asking.
bool ShouldKeepLiveChords(LiveChordTreatment treatment) {
    if (treatment != LiveChordTreatment::Ask) return treatment != LiveChordTreatment::Delete;
    return platform::AskYesNo(
        "Do you want to keep the played chords \nin the arrangement?\n\n"
        "'Yes' will keep the chords\n'No' will delete the chords",
        "Live chord treatment", platform::Icon::Question);
}

}  // namespace

// Resets what depends on the song position, then lets the live side go on from `time`. When the
// host is offline it leaves before the play state is touched or the page is told.
HRESULT CDurnival::OnStart(Tick time, IMfxEventQueue*) noexcept {
    return com::Guarded([&] {
        const ArrangerLock lock;
        if (IsDebugLogOpen()) {
            const auto selection = com::Query<IMfxSelection>(host_.context.Get());
            const bool wasOffline = std::exchange(host_.offline, bool(selection));
            DebugLog("CDurnival::OnStart %d  context=%x  selection=%x  offline=%d", time,
                     AddressOf(host_.context.Get()), AddressOf(selection.Get()), wasOffline);
        }
        timeline_.Invalidate();  // the meters may have been edited since the song last played
        RefreshTimeline();
        sentValues_.Clear();
        arpeggiator_.Start(time);
        if (host_.offline) return;

        chordKeys_ = {};
        play_.firstStartTicks = time;
        ContinueFrom(time);
        PostToPageWindow(UWM_PLAY_START, WPARAM(&play_), 0, this);
    });
}

// Live keys and the play clock move to `restart`, much as at a start, but the timeline is
// refreshed without being invalidated first.
HRESULT CDurnival::OnLoop(Tick restart, Tick stop, IMfxEventQueue*) noexcept {
    return com::Guarded([&] {
        const ArrangerLock lock;
        RefreshTimeline();
        sentValues_.Clear();
        arpeggiator_.Loop(restart);
        if (host_.offline) return;

        ContinueFrom(restart);
        // `ContinueFrom` has just set `startMsecs` from `restart`, so this copy has to come after
        // it. The page gets the address of `play_`, so both loop times must be in place before the
        // message is posted.
        play_.loopStartMsecs = play_.startMsecs;
        play_.loopEndMsecs = host_.TicksToMsecs(stop);
        PostToPageWindow(UWM_PLAY_LOOP, WPARAM(&play_), 0, this);
    });
}

// The inner scope gives the lock up before the question and the page messages. An offline stop
// returns from the whole lambda, so it neither asks about live chords nor tells the page.
HRESULT CDurnival::OnStop(Tick time, IMfxEventQueue*) noexcept {
    return com::Guarded([&] {
        {
            const ArrangerLock lock;
            DEBUG_LOG("CDurnival::OnStop %d  offline=%d", time, host_.offline);
            RefreshTimeline();
            arpeggiator_.Stop();
            if (host_.offline) return;

            play_.playing = false;
            play_.stopped = true;
            play_.startTickCount = platform::TickCount();
            play_.startTicks = play_.loopStartMsecs = play_.loopEndMsecs = -1;
        }
        AskLiveChordTreatment();
        SendToPageWindow(UWM_PLAY_STOP, WPARAM(&play_), 0, this);
        SendToPageWindow(UWM_ARRANGEMENT_CHANGED, 0, 0, this);
    });
}

// Both callers hold the arranger lock. The tick count and the song time are taken together, so
// that one can be related to the other later.
void CDurnival::ContinueFrom(Tick time) {
    play_.playing = true;
    play_.startTickCount = platform::TickCount();
    play_.startTicks = time;
    play_.startMsecs = host_.TicksToMsecs(time);
    realtime_.Jump(time);
    realtimeLapsed_ = false;
}

void CDurnival::AskLiveChordTreatment() {
    std::unique_lock lock{GlobalCriticalSection};
    Arrangement& played = state_.Current();  // another may be current by the time of the answer
    if (!HasLiveChords(played)) return;
    const LiveChordTreatment treatment = state_.live.chordTreatment;

    // The prompt waits for the user, so the lock is open meanwhile and the treatment was copied
    // under it. `played` still refers to the arrangement that was current before the question.
    lock.unlock();
    const bool keep = ShouldKeepLiveChords(treatment);
    lock.lock();
    keep ? KeepLiveChords(played) : DeleteLiveChords(played);
    genHidden();
}
