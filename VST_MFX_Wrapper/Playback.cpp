/*
 * Carries events and transport calls from the host to the filter, and the filter's output back.
 * `receiveEvent` may run on any thread and only sorts clones into a live and a timed queue.
 * `playAction` later empties the matching queue up to the end of the block, converts the events,
 * calls the filter and sends its output. Start, stop and loop lend the filter an empty queue for
 * what it wants to send at that moment.
 */
#include "VST_MFX_Wrapper/EventConversion.h"
#include "VST_MFX_Wrapper/Wrapper.h"
#include "shared/DebugLog.h"

namespace {

constexpr HostFlag kLiveInput = 1;

/// Lends `call` an empty queue, and sends the host what it has put there.
template <class Call>
void SendOutputOf(HostMidiEventInterface& host, Call call) {
    CMfxEventQueue output;
    // The guard's result is dropped, so the transport call that led here goes on even if the
    // output could not be sent.
    com::Guarded([&] {
        call(&output);
        Mfx2Vst(host, output);
    });
}

}  // namespace

ModuleResult CVST_MFX_Wrapper::receiveEvent(HostMidiEvent* event) noexcept {
    HostMidiEventInterface* host = HostEvents();
    if (!host) return E_UNEXPECTED;
    if (!event) return E_INVALIDARG;
    return com::Guarded([&] {
        const int status = host->getStatus(event);
        const HostFlag immediate = host->isImmediate(event);
        DEBUG_LOG("receiveEvent: time=%d  status=%x d1=%d d2=%d  %d", host->getTime(event), status,
                  host->getData1(event), host->getData2(event), immediate);
        // Active sensing is not queued, so it never reaches the filter. Any nonzero flag means the
        // live queue.
        if (status != kActiveSensing) (immediate ? immediateQueue_ : timedQueue_).Add(*host, event);
    });
}

ModuleResult CVST_MFX_Wrapper::playAction(Tick from, Tick to, HostFlag immediate) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::playAction %d-%d   (immediate %d)", from, to, immediate);
    // Until the wrapper is ready, the block is accepted without effect, and queued events stay
    // where they are.
    if (!IsReady()) return kAccepted;
    return com::Guarded([&] {
        // Only the value 1 plays live input; any other plays the track. Live input has no use for
        // `from`.
        immediate == kLiveInput ? PlayLive(to) : PlayTimed(from, to);
        DEBUG_LOG("CVST_MFX_Wrapper::playAction out %d-%d", from, to);
    });
}

// The two live buffers are members that are reused for each block, so they are cleared first.
// Without input the filter is not called at all, unlike in `PlayTimed`.
void CVST_MFX_Wrapper::PlayLive(Tick to) {
    HostMidiEventInterface& host = *HostEvents();
    liveInput_.Clear();
    liveOutput_.Clear();
    while (const OwnedEvent event = immediateQueue_.TakeBefore(to)) liveInput_.Append(Vst2Data(host, event.get()));
    DEBUG_LOG("CVST_MFX_Wrapper::playAction  q_in.GetCount = %d", liveInput_.Count());
    if (liveInput_.Count() == 0) return;

    liveInput_.SortByTime();  // another thread may have added an earlier event meanwhile
    filterEvents_->OnInput(&liveInput_, &liveOutput_);
    Data2Vst(host, liveOutput_);
}

void CVST_MFX_Wrapper::PlayTimed(Tick from, Tick to) {
    HostMidiEventInterface& host = *HostEvents();
    timedInput_.Clear();
    timedOutput_.Clear();
    // Events older than `from` are taken too, so one that arrives late goes out with this block.
    // One that has no conversion is dropped.
    while (const OwnedEvent event = timedQueue_.TakeBefore(to)) {
        if (const std::optional<MfxEvent> converted = Vst2Mfx(host, event.get())) timedInput_.Append(*converted);
    }
    timedInput_.SortByTime();

    DEBUG_LOG("CVST_MFX_Wrapper::playAction Calling OnEvents q_in.GetCount = %d", timedInput_.Count());
    // The host's range excludes its end, but the filter gets the last tick itself: 0 to 480
    // becomes 0 to 479. The call is made even without input, so the filter can still produce
    // events of its own.
    filterEvents_->OnEvents(from, ClampTicks(std::int64_t{to} - 1), &timedInput_, &timedOutput_);
    DEBUG_LOG("CVST_MFX_Wrapper::playAction Calling Mfx2Vst q_in.GetCount = %d", timedOutput_.Count());
    Mfx2Vst(host, timedOutput_);
}

// The filter is not told of the new position here; it gets a time with the next start, loop or
// block.
ModuleResult CVST_MFX_Wrapper::positAction(Tick position) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::positAction in (pos=%d startup=%d, started=%d)", position, services_.InStartup(),
              IsStarted());
    return kAccepted;
}

ModuleResult CVST_MFX_Wrapper::swapAction(Tick position, Tick length) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::swapAction in");
    if (IsReady()) {
        DEBUG_LOG("swapAction pos=%d len=%d", position, length);
        // The filter takes an end and not a length: position 1920 with length 3840 gives 1920 and
        // 5760. The 64-bit sum cannot overflow before it is clamped.
        mfxLoop(position, ClampTicks(std::int64_t{position} + length));
    }
    return kAccepted;
}

ModuleResult CVST_MFX_Wrapper::stopAction(Tick time) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::stopAction in");
    if (IsReady()) {
        DEBUG_LOG("stopAction %d", time);
        mfxStop(time);
    }
    // The base class comes last, because `mfxStop` must still see the started state from before
    // this call.
    return CMidiEffect::stopAction(time);
}

ModuleResult CVST_MFX_Wrapper::startAction(Tick time) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::startAction in");
    if (IsReady()) {
        DEBUG_LOG("startAction %d", time);
        services_.StartTempo();
        mfxStart(time);
        DEBUG_LOG("CVST_MFX_Wrapper::startAction out");
    }
    return CMidiEffect::startAction(time);
}

void CVST_MFX_Wrapper::mfxStart(Tick time) {
    if (IsStarted()) {
        DEBUG_LOG("CVST_MFX_Wrapper::mfxStart  started already true");
        // A second start without a stop between them is turned into a stop and a start at the same
        // time, so the filter gets `OnStop` before the next `OnStart`.
        mfxStop(time);
    }
    SendOutputOf(*HostEvents(), [&](IMfxEventQueue* output) { filterEvents_->OnStart(time, output); });
}

void CVST_MFX_Wrapper::mfxStop(Tick time) {
    if (!IsStarted()) {
        DEBUG_LOG("CVST_MFX_Wrapper::mfxStop  started already false");
        return;
    }
    SendOutputOf(*HostEvents(), [&](IMfxEventQueue* output) { filterEvents_->OnStop(time, output); });
}

void CVST_MFX_Wrapper::mfxLoop(Tick restart, Tick stop) {
    if (!IsStarted()) {
        DEBUG_LOG("CVST_MFX_Wrapper::mfxLoop  started == false");
        return;
    }
    SendOutputOf(*HostEvents(), [&](IMfxEventQueue* output) { filterEvents_->OnLoop(restart, stop, output); });
}
