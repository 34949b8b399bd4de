// The filter on the live path: keys that steer the arranger, and generation just in time.
#include "Durnival/data/PageMessage.h"
#include "Durnival/engine/Durnival.h"
#include "platform/Clock.h"
#include "shared/DebugLog.h"
#include "shared/PageRegistry.h"

namespace {

/// All of the look-ahead is generated in the first pulse, and a damaged project may ask for hours.
constexpr int kMostQuartersAhead = 4;

bool Takes(const LiveOptions::Input& input, int key) {
    return input.on && key >= input.keyLow && key <= input.keyHigh;
}

}  // namespace

HRESULT CDurnival::OnInput(IMfxDataQueue* input, IMfxDataQueue* output) noexcept {
    if (!output) return S_OK;
    com::Guarded([&] {
        const ArrangerLock lock;
        const bool stopped = std::exchange(play_.stopped, false);
        if (stopped || (!state_.live.realtime && realtime_.MaySound())) realtime_.EndAllNotes(*output);
        realtimeLapsed_ |= !state_.live.realtime;

        bool hasItems = false;
        ForEachInQueue<MfxData>(input, [&](const MfxData& item) {
            hasItems = true;
            if (TakeLiveItem(item)) output->Add(&item);
        });
        if (!hasItems && state_.live.realtime && play_.playing) GenerateRealtime(*output);
    });
    return S_OK;
}

/// True when the item is to be heard.
bool CDurnival::TakeLiveItem(const MfxData& item) {
    const int key = item.data1;
    const bool press = item.IsNoteOn();
    if ((!press && !item.IsNoteOff()) || key >= kKeyCount) return true;

    const LiveOptions& live = state_.live;
    bool muted = false;
    if (Takes(live.chord, key) && item.Channel() == live.chordChannel) {
        press ? chordKeys_.Press(key, platform::TickCount()) : chordKeys_.Release(key);
        muted = live.chord.muted;
    }
    if (Takes(live.arpeggio, key)) {
        if (MfxEvent note{}; press && RawToMfxEvent(item, note)) {
            arpeggiator_.PressKey(note, QuantizeTime(item.time, live.arpeggio.quantize, host_.TicksPerQuarter()));
        } else {
            arpeggiator_.ReleaseKey(key, item.time);
        }
        muted = live.arpeggio.muted;
    }

    // A key that went down before the song started would hang without its note-off.
    auto passedOn = keysPassedOn_[item.Channel()][key];
    const bool heard = !muted || !play_.playing || (!press && passedOn);
    if (heard) passedOn = press;
    return heard;
}

void CDurnival::GenerateRealtime(IMfxDataQueue& output) {
    if (!host_.tempoMap) return;
    const Tick lookAhead = std::min(state_.live.lookAhead, ScaleTicks(kMostQuartersAhead, 1, host_.TicksPerQuarter()));
    const std::int32_t msecs = play_.MsecsAt(platform::TickCount() + std::max(host_.HostInputOffset, 0));
    const Tick end = ClampTicks(std::int64_t{host_.tempoMap->MsecsToTicks(msecs)} + lookAhead);
    if (std::exchange(realtimeLapsed_, false)) play_.startTicks = end;  // or all since the start would sound at once

    const Tick from = play_.startTicks;
    realtime_.EndDueNotes(output, from, end, lookAhead);
    play_.startTicks = std::max(from, end);
    if (Libraries().styles.Count() == 0) {
        DEBUG_LOG("OnInput:  empty loop");
    } else if (from < end) {
        Generate(realtimeOutputs_, from, end - 1, realtime_.TakeMissedChord(from));
        realtime_.Send(output, realtimeOutputs_, from, end, lookAhead);
    }
}

/// [worker thread]
void CDurnival::CommitLiveChord() {
    const ArrangerLock lock;
    if (!play_.playing || !host_.tempoMap) return;
    const auto played = chordKeys_.TakeSettled(platform::TickCount());
    if (!played) return;

    const int ticksPerQuarter = host_.TicksPerQuarter();
    const Tick pressed = host_.tempoMap->MsecsToTicks(play_.MsecsAt(played->tickCount));
    const Tick time = QuantizeTime(pressed, state_.live.chord.quantize, ticksPerQuarter);
    TBandStrg event = TBandStrg::ForChord(time, ticksPerQuarter, played->chord);
    event.SetLive(true);
    state_.Current().Insert(event);
    timeline_.Refresh(state_, host_);  // here, so that the playback thread need not
    realtime_.ChangeChord(time);

    PostToPageWindow(UWM_ARRANGEMENT_CHANGED, 0, 0, this);
    PostToPageWindow(UWM_LIVE_CHORD, 0, time, this);
}
