// The object that a sequencer hands to a filter's Connect.
#pragma once

#include <vector>

#include "shared/HostServices.h"
#include "shared/MfxInterfaces.h"

namespace host {

/// Set its fields before a filter connects.
class Context final : public com::Embedded<IMfxTempoMap, IMfxMeterMap, HostInputPulse, IMfxSelection> {
public:
    // A tempo holds from its time until that of the next entry; 12000 stands for 120 beats a
    // minute.
    struct Tempo {
        Tick time;
        int hundredthsOfBpm;
    };

    // A meter holds from the start of its measure, counted from 1. The denominator is a power of
    // two: {1, 4, 2} is 4/4, and code 3 would make it 4/8.
    struct Meter {
        int measure;
        int numerator;
        int denominatorCode;
    };

    int ticksPerQuarter = 480;
    std::vector<Tempo> tempos{{0, 12000}};
    std::vector<Meter> meters{{1, 4, 2}};
    int inputOffset = 0;

    bool offersTempoMap = true;
    bool offersMeterMap = true;
    bool offersPulse = true;
    bool offline = false;
    // Not owned. When set, a query for the factory is answered with this object instead of the
    // context.
    DocumentFactory* documents = nullptr;

    int pulses = 0;  ///< begun and not yet ended

    std::int32_t STDMETHODCALLTYPE TicksToMsecs(Tick ticks) override;
    Tick STDMETHODCALLTYPE MsecsToTicks(std::int32_t msecs) override;
    int STDMETHODCALLTYPE GetTicksPerQuarterNote() override { return ticksPerQuarter; }
    int STDMETHODCALLTYPE GetTempoIndexForTime(Tick ticks) override;
    int STDMETHODCALLTYPE GetTempoCount() override { return int(tempos.size()); }
    HRESULT STDMETHODCALLTYPE GetTempoAt(int index, Tick* ticks, int* tempo) override;

    HRESULT STDMETHODCALLTYPE TicksToMBT(Tick ticks, int* measure, int* beat, int* tick) override;
    Tick STDMETHODCALLTYPE MBTToTicks(int measure, int beat, int tick) override;
    int STDMETHODCALLTYPE GetMeterIndexForTime(Tick ticks) override;
    int STDMETHODCALLTYPE GetMeterCount() override { return int(meters.size()); }
    HRESULT STDMETHODCALLTYPE GetMeterAt(int index, int* measure, int* numerator, int* denominatorCode) override;

    HRESULT STDMETHODCALLTYPE GetInputOffset(std::int32_t* msecs) override;
    HRESULT STDMETHODCALLTYPE BeginPulse() override;
    HRESULT STDMETHODCALLTYPE EndPulse() override;

private:
    void* FindFace(const GUID& iid) noexcept override;

    // 6e6 is the milliseconds in a minute times 100, to match the hundredths: 6e6 / 12000 is 500
    // ms a quarter, or about 1.04 ms a tick at 480.
    double MsecsPerTick(const Tempo& tempo) const { return 6e6 / tempo.hundredthsOfBpm / ticksPerQuarter; }
    // Must come out above zero, since `TicksToMBT` divides by it. At 480 ticks a quarter, code 3
    // gives 1920 >> 3 = 240.
    int BeatLength(const Meter& meter) const { return ticksPerQuarter * 4 >> meter.denominatorCode; }
};

}  // namespace host
