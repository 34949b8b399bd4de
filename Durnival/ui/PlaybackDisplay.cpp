/*
 * Keeps the status labels in step with playback. play_ is the display's own copy of the filter's
 * timing, renewed by the start, loop and stop messages, and a window timer advances the position
 * from it. The list of positions is built on the first tick that needs it and dropped on each
 * restart.
 */
#include "Durnival/ui/PlaybackDisplay.h"

#include "Durnival/ui/editing/FilterModes.h"
#include "platform/Clock.h"
#include "shared/DebugLog.h"

void PlaybackDisplay::FollowFilter() {
    play_ = FilterPlayTime();
    Restart();
}

void PlaybackDisplay::ShowMode() {
    labels_.ShowMode(Mode());
}

void PlaybackDisplay::OnStartTimer() {
    play_ = FilterPlayTime();
    DEBUG_LOG("CDurnivalPropPage::OnStartTimer  play=%d", play_.playing);
    // Loop marks may be left from an earlier run; -1 holds their place until OnLoopTimer brings
    // new ones.
    play_.loopStartMsecs = play_.loopEndMsecs = -1;
    Restart();
}

void PlaybackDisplay::OnLoopTimer() {
    DEBUG_LOG("CDurnivalPropPage::OnLoopTimer");
    const PlayTimeBlock now = FilterPlayTime();
    // Takes over just the loop marks, so the rest of the running copy is not disturbed.
    play_.loopStartMsecs = now.loopStartMsecs;
    play_.loopEndMsecs = now.loopEndMsecs;
    Restart();
}

void PlaybackDisplay::OnStopTimer() {
    DEBUG_LOG("CDurnivalPropPage::OnStopTimer");
    // The stop may be older than a start that has been handled already, so the filter has the last word.
    FollowFilter();
}

void PlaybackDisplay::OnTimer() {
    const com::Ptr<CDurnival> filter = page_.Filter();
    // Mode answers kUnknownMode without a filter, so past this line the pointer can be used.
    if (!play_.playing || Mode() != FilterMode::Generate) return;
    if (!positions_) BuildPositionList(*filter);
    labels_.ShowPosition(TextsAt(*positions_, AdvancePosition(play_, platform::TickCount())));
}

FilterMode PlaybackDisplay::Mode() const {
    const com::Ptr<CDurnival> filter = page_.Filter();
    // Declared after the reference, so the lock is released before the filter can be.
    const ArrangerLock lock;
    return filter ? filter->State().mode : kUnknownMode;
}

PlayTimeBlock PlaybackDisplay::FilterPlayTime() const {
    const com::Ptr<CDurnival> filter = page_.Filter();
    return filter ? filter->PlayTime() : PlayTimeBlock{};
}

void PlaybackDisplay::Restart() {
    constexpr UINT kIntervalMs = 50;
    ForgetPositions();
    if (play_.playing) {
        // Setting a timer with the same id replaces the old one, so repeated restarts do not add
        // up.
        SetTimer(page_.PageWindow(), PLAY_TIMER, kIntervalMs, nullptr);
    } else {
        KillTimer(page_.PageWindow(), PLAY_TIMER);
    }
    if (play_.playing && Mode() == FilterMode::Generate) {
        // Left blank until the next tick, at most some 50 ms later, fills in a position.
        labels_.Clear();
    } else {
        ShowMode();
    }
}

void PlaybackDisplay::BuildPositionList(const CDurnival& filter) {
    com::Ptr<IMfxTempoMap> tempoMap;
    {
        const ArrangerLock lock;
        tempoMap = filter.Host().tempoMap;
        positions_ = ListPositions(filter.State().Current().Events(), filter.Host().TicksPerQuarter());
    }
    // Times are listed in ticks and turned into milliseconds in place, after the lock is released,
    // because the tempo map belongs to the host. Without a map they all become 0.
    for (PositionEntry& entry : *positions_) entry.time = tempoMap ? tempoMap->TicksToMsecs(entry.time) : 0;
}
