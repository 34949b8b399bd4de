/*
 * Answers the filter's questions about tempo and time from the host's master track. Most answers
 * pass straight through once the maps are available, but ticks become milliseconds by walking the
 * tempo list and adding up the stretches between changes. Without maps the conversions and counts
 * give 0, while a request for a single tempo entry fails.
 */
#include <algorithm>
#include <optional>

#include "VST_MFX_Wrapper/MfxServices.h"
#include "shared/DebugLog.h"

namespace {

struct TempoChange {
    Tick time = 0;
    int tempo = 0;  ///< hundredths of a beat per minute
};

std::optional<TempoChange> ReadTempo(MasterTrackInfo& masterTrack, int index) {
    TempoChange change;
    if (masterTrack.tempoAt(index, &change.time, &change.tempo) != kAccepted) return std::nullopt;
    return change;
}

/// From a tempo change up to `end`. The log names the stretch by the index of the change that ends it, if one does.
double SecondsOf(TempoChange start, Tick end, int ticksPerQuarter, std::optional<int> endIndex) {
    // A tempo of 12000 is 120 beats a minute, so a beat lasts 6000 / 12000 = 0.5 seconds. The
    // caller rules out a tempo of 0.
    const double secondsPerBeat = 6000.0 / start.tempo;
    // Subtracts as double, so that distant ticks cannot overflow the integer type.
    const double beats = (double(end) - start.time) / ticksPerQuarter;
    const double seconds = secondsPerBeat * beats;
    DEBUG_LOG("  Idx %s:  beats=%lf (%d-%d) bpm=%d  spb=%lf  ms=%lf",
              endIndex ? std::to_string(*endIndex).c_str() : "END", beats, start.time, end, start.tempo, secondsPerBeat,
              seconds * 1000.0);
    return seconds;
}

/// Sums up the host's tempo list; its own conversion only goes to the log. 0 without a tempo or a resolution.
double SecondsAt(MasterTrackInfo& masterTrack, Tick ticks) {
    const int count = masterTrack.tempoCount();
    DEBUG_LOG("CVST_MFX_Wrapper::TicksToMsecs  nIdx = %d", count);
    if (count < 0) return 0;

    const int index = masterTrack.tempoIndexAt(ticks);
    const int ticksPerQuarter = masterTrack.ticksPerQuarter();
    DEBUG_LOG("   TempoIdx at %d = %d   (Max=%d) ppq=%d", ticks, index, count, ticksPerQuarter);
    // A failed read leaves a tempo of 0, which the next check turns into the result 0.
    TempoChange current = ReadTempo(masterTrack, 0).value_or(TempoChange{});
    if (ticksPerQuarter <= 0 || current.tempo <= 0) return 0;

    double seconds = 0;
    // A negative index takes in the whole list.
    const int last = index < 0 ? count - 1 : index;
    // Each change closes the stretch before it. With 480 ticks a quarter, 120 beats a minute from
    // tick 0 and 60 from tick 960, tick 1440 gives 2 beats of 0.5 s and 1 beat of 1 s: 2 seconds.
    for (int i = 1; i <= last; ++i) {
        const std::optional<TempoChange> next = ReadTempo(masterTrack, i);
        // An unreadable entry is passed over, and the tempo before it goes on.
        if (!next) continue;
        if (next->tempo <= 0) return 0;
        seconds += SecondsOf(current, next->time, ticksPerQuarter, i);
        current = *next;
    }
    return seconds + SecondsOf(current, ticks, ticksPerQuarter, std::nullopt);
}

}  // namespace

std::int32_t MfxServices::TicksToMsecs(Tick ticks) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::TicksToMsecs in");
    if (!HasMaps() || !tempoStarted_) return 0;
    // Clamped before the cast, since converting a double outside the integer's range is undefined.
    const auto msecs = std::int32_t(std::clamp<double>(SecondsAt(*masterTrack_, ticks) * 1000.0, INT32_MIN, INT32_MAX));
    DEBUG_LOG("   TicksToMsecs %d -> %d (wrong %d)", ticks, msecs, masterTrack_->ticksToMsecs(ticks));
    DEBUG_LOG("CVST_MFX_Wrapper::TicksToMsecs out");
    return msecs;
}

Tick MfxServices::MsecsToTicks(std::int32_t msecs) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::MsecsToTicks");
    return HasMaps() ? masterTrack_->msecsToTicks(msecs) : 0;
}

int MfxServices::GetTicksPerQuarterNote() noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::GetTicksPerQuarterNote");
    return masterTrack_ ? masterTrack_->ticksPerQuarter() : 0;  // also in startup: filters ask as they connect
}

int MfxServices::GetTempoIndexForTime(Tick ticks) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::GetTempoIndexForTime");
    return HasMaps() ? masterTrack_->tempoIndexAt(ticks) : 0;
}

int MfxServices::GetTempoCount() noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::GetTempoCount");
    return HasMaps() ? masterTrack_->tempoCount() : 0;
}

HRESULT MfxServices::GetTempoAt(int index, Tick* ticks, int* tempo) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::GetTempoAt");
    if (!HasMaps() || !ticks || !tempo) return E_INVALIDARG;
    // Read into a local first, so a failure leaves the caller's values untouched.
    const std::optional<TempoChange> change = ReadTempo(*masterTrack_, index);
    if (!change) return E_INVALIDARG;
    *ticks = change->time;
    *tempo = change->tempo;
    return S_OK;
}
