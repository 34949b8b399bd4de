// The filter's life, from construction to destruction, and what the editor asks of it.
#include "Durnival/engine/Durnival.h"

#include "Durnival/data/SharedArrangements.h"
#include "Durnival/data/stored/RecordFiles.h"
#include "Durnival/engine/HiddenEvents.h"
#include "platform/Prompts.h"
#include "shared/DebugLog.h"

namespace {

/// Every filter closes the log when it goes, and the next one to come opens it again.
void OpenDebug() {
    // Only the value 1 turns logging on. A log that is already open is left alone, whatever the
    // registry says by now.
    if (IsDebugLogOpen() || AsNumber(registry::Read(SuiteKey(), "enable_debug")) != 1) return;
    const std::string chosen = registry::Read(SuiteKey(), "manual_debug_file").text;
    OpenDebugFile(chosen.empty() ? ModuleFilePath("debug.txt") : chosen);
}

void Warn(const char* text) {
    platform::ShowMessage(text, "Warning", platform::Icon::Warning);
}

}  // namespace

// The log is opened first, so that it is there for the loading that follows. A table that fails to
// load costs a message, and construction goes on.
CDurnival::CDurnival() {
    OpenDebug();
    if (!LoadGlobalOptions(skipThreshold_)) {
        platform::ShowMessage("Unable to read 'Global Options' from the registry", "Error");
    }
    if (!LoadMegaVoiceConversion())
        Warn("Unable to load MegaVoice conversion tables.\n\nImported styles may sound wrong.");
    if (!LoadNameConversion(drumGroups_)) Warn("Unable to load drum group name conversion tables.");
    if (!LoadDrumConversion()) Warn("Unable to load Drum conversion tables.\n\nImported styles may sound wrong.");
}

// The host goes first: this ends the worker while the members it uses still exist, and it writes
// to the log, which therefore closes last.
CDurnival::~CDurnival() {
    ReleaseHost();
    CloseDebugFile();
}

HRESULT CDurnival::Connect(IUnknown* context) noexcept {
    return com::Guarded([&] {
        ReleaseHost();  // of a host that connects twice
        {
            // The lock ends with this block. The worker and OnInput take it themselves, so the
            // thread is started and the pulse begun without it.
            const ArrangerLock lock;
            host_.Bind(context);
            timeline_.Invalidate();
            FetchSharedArrangement(state_, kAllSharedTracks);
        }
        liveChordThread_.emplace([this] { com::Guarded([&] { CommitLiveChord(); }); }, LiveChordKeys::kSettleMsecs);
        DEBUG_LOG("CDurnival::Connect: Thead start  handle=%x  id=%d", unsigned(liveChordThread_->NativeHandle()),
                  int(liveChordThread_->Id()));
        if (host_.inputPulse) {
            const HRESULT result = host_.inputPulse->BeginPulse();
            DEBUG_LOG("CDurnival::Connect  BeginPulse = %d", int(result));
        }
        LoadDefaultArpPresets();
    });
}

HRESULT CDurnival::Disconnect() noexcept {
    return com::Guarded([&] {
        ReleaseHost();
        DEBUG_LOG("CDurnival::Disconnect  stopping thread = %d", 0);  // the wait for it cannot time out
    });
}

// The order matters. The worker takes the lock in CommitLiveChord, so waiting for it with the lock
// held could deadlock. The host's interfaces are released only after the wait, because the worker
// uses the tempo map. A second call finds no worker and resets nothing.
void CDurnival::ReleaseHost() {
    if (host_.inputPulse) {
        const HRESULT result = host_.inputPulse->EndPulse();
        DEBUG_LOG("CDurnival::Disconnect  EndPulse = %d", int(result));
    }
    liveChordThread_.reset();
    const ArrangerLock lock;
    host_.ReleaseAll();
    timeline_.Invalidate();
}

void CDurnival::genHidden() {
    const ArrangerLock lock;
    RebuildHiddenEvents(state_, host_);
}

StyleDat* CDurnival::StyleAtTime(Tick time) const {
    const ArrangerLock lock;
    // The leading colons pick the free function; without them the member would be found instead.
    return ::StyleAtTime(state_.Current(), time, host_.TicksPerQuarter());
}

void CDurnival::SetResolution(int ticksPerQuarter) {
    if (ticksPerQuarter < 1) return;
    const ArrangerLock lock;
    // Only the local arrangements are rescaled. The shared ones, which other filters may be using,
    // are left as they are.
    for (int track = 0; track < kLocalTrackCount; ++track) {
        state_.arrangements[track].Edit([&](TBandStrgList& events) {
            for (TBandStrg& event : events) event.SetResolution(ticksPerQuarter);
        });
    }
}

PlayTimeBlock CDurnival::PlayTime() const {
    const ArrangerLock lock;
    return play_;
}
