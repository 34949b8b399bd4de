/*
 * Answers a filter's questions about time from the two lists `tempos` and `meters`, which are
 * walked from the front at every call, so a changed list takes effect at once. Ticks and
 * milliseconds are converted by adding up stretches of constant tempo, ticks and measures by
 * adding up stretches of constant meter. Each list needs at least one entry and must be in
 * ascending order, with the first tempo at tick 0. `FindFace` decides which of the interfaces a
 * filter gets to see.
 */
#include "tests/host/Context.h"

namespace host {
namespace {

/// Truncates, but not a value that only rounding has left just below a whole number.
std::int32_t Whole(double value) {
    return ClampTicks(std::int64_t(value + 1e-6));
}

}  // namespace

std::int32_t Context::TicksToMsecs(Tick ticks) {
    const int last = GetTempoIndexForTime(ticks);
    double msecs = 0;
    for (int i = 0; i <= last; ++i) {
        // Tempos of 12000 at tick 0 and 6000 at tick 480, at 480 ticks a quarter, put tick 960 at
        // 500 + 1000 = 1500 ms.
        msecs += (double(i < last ? tempos[i + 1].time : ticks) - tempos[i].time) * MsecsPerTick(tempos[i]);
    }
    return Whole(msecs);
}

Tick Context::MsecsToTicks(std::int32_t msecs) {
    std::size_t i = 0;
    while (i + 1 < tempos.size() && TicksToMsecs(tempos[i + 1].time) <= msecs) ++i;
    return Whole(tempos[i].time + (double(msecs) - TicksToMsecs(tempos[i].time)) / MsecsPerTick(tempos[i]));
}

int Context::GetTempoIndexForTime(Tick ticks) {
    int i = 0;
    while (i + 1 < GetTempoCount() && tempos[i + 1].time <= ticks) ++i;
    return i;
}

HRESULT Context::GetTempoAt(int index, Tick* ticks, int* tempo) {
    if (index < 0 || index >= GetTempoCount()) return E_INVALIDARG;
    *ticks = tempos[index].time;
    *tempo = tempos[index].hundredthsOfBpm;
    return S_OK;
}

HRESULT Context::TicksToMBT(Tick ticks, int* measure, int* beat, int* tick) {
    const Meter& meter = meters[GetMeterIndexForTime(ticks)];
    // With the default meter, tick 2500 is 5 whole beats and 100 ticks in, which gives measure 2,
    // beat 2, tick 100.
    const Tick into = ticks - MBTToTicks(meter.measure, 1, 0);
    const int beats = into / BeatLength(meter);
    *measure = meter.measure + beats / meter.numerator;
    *beat = 1 + beats % meter.numerator;
    *tick = into % BeatLength(meter);
    return S_OK;
}

Tick Context::MBTToTicks(int measure, int beat, int tick) {
    std::int64_t ticks = tick;
    for (std::size_t i = 0;; ++i) {
        const bool last = i + 1 == meters.size() || meters[i + 1].measure > measure;
        // With 4/4 from measure 1 and 3/4 from measure 3, measure 4 beat 1 lies 2 * 1920 + 1 *
        // 1440 = 5280 ticks in. The 64-bit type keeps far measures from overflowing before the
        // clamp.
        const std::int64_t measures = std::int64_t{last ? measure : meters[i + 1].measure} - meters[i].measure;
        ticks += measures * meters[i].numerator * BeatLength(meters[i]);
        if (last) return ClampTicks(ticks + (std::int64_t{beat} - 1) * BeatLength(meters[i]));
    }
}

// `MBTToTicks` picks its meter by measure and not by time, so calling it from here cannot recurse.
int Context::GetMeterIndexForTime(Tick ticks) {
    int i = 0;
    while (i + 1 < GetMeterCount() && MBTToTicks(meters[i + 1].measure, 1, 0) <= ticks) ++i;
    return i;
}

HRESULT Context::GetMeterAt(int index, int* measure, int* numerator, int* denominatorCode) {
    if (index < 0 || index >= GetMeterCount()) return E_INVALIDARG;
    *measure = meters[index].measure;
    *numerator = meters[index].numerator;
    *denominatorCode = meters[index].denominatorCode;
    return S_OK;
}

HRESULT Context::GetInputOffset(std::int32_t* msecs) {
    *msecs = inputOffset;
    return S_OK;
}

HRESULT Context::BeginPulse() {
    ++pulses;
    return S_OK;
}

HRESULT Context::EndPulse() {
    --pulses;
    return S_OK;
}

void* Context::FindFace(const GUID& iid) noexcept {
    if (iid == DocumentFactory::kIid && documents) {
        // `QueryInterface` counts a reference on us, which will be given back to the factory.
        documents->AddRef();
        Release();
        return documents;
    }
    const bool withheld = (iid == IMfxTempoMap::kIid && !offersTempoMap) ||
                          (iid == IMfxMeterMap::kIid && !offersMeterMap) ||
                          (iid == HostInputPulse::kIid && !offersPulse) || (iid == IMfxSelection::kIid && !offline);
    return withheld ? nullptr : Embedded::FindFace(iid);
}

}  // namespace host
