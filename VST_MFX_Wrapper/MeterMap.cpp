#include "VST_MFX_Wrapper/MfxServices.h"
#include "shared/DebugLog.h"

namespace {

constexpr int kBarsSearched = 9999;
constexpr int kNoMeter = -1;
constexpr int kQuarterCode = 2;
constexpr int kThirtySecondCode = 5;

/// A denominator that MFX has no code for counts as 4.
int DenominatorCode(int denominator) {
    for (int code = 0; code <= kThirtySecondCode; ++code) {
        if (denominator == 1 << code) return code;
    }
    return kQuarterCode;
}

/// The host does not say where a meter begins, so the bars are tried in turn.
int FirstBarOfMeter(MasterTrackInfo& masterTrack, int index) {
    for (int bar = 0; bar < kBarsSearched; ++bar) {
        const int found = masterTrack.meterIndexAt(masterTrack.barsToTicks(bar, 0, 0));
        DEBUG_LOG("GetMeterAt m=%d  sig=%d  ix=%d", bar, found, index);
        if (found == index || found == kNoMeter) return bar;
    }
    return 0;
}

}  // namespace

HRESULT MfxServices::TicksToMBT(Tick ticks, int* measure, int* beat, int* tick) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::TicksToMBT in");
    if (!HasMaps() || !measure || !beat || !tick) return E_INVALIDARG;
    *measure = *beat = *tick = 0;
    masterTrack_->ticksToBars(ticks, measure, beat, tick);
    ++*measure;
    ++*beat;
    DEBUG_LOG("TicksToMBT: %d -> %d:%d:%d", ticks, *measure, *beat, *tick);
    return S_OK;
}

Tick MfxServices::MBTToTicks(int measure, int beat, int tick) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::MBTToTicks");
    return HasMaps() ? masterTrack_->barsToTicks(measure - 1, beat - 1, tick) : 0;
}

int MfxServices::GetMeterIndexForTime(Tick ticks) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::GetMeterIndexForTime");
    return HasMaps() ? masterTrack_->meterIndexAt(ticks) : 0;
}

int MfxServices::GetMeterCount() noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::GetMeterCount");
    return HasMaps() ? masterTrack_->meterCount() : 0;
}

HRESULT MfxServices::GetMeterAt(int index, int* measure, int* numerator, int* denominatorCode) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::GetMeterAt in");
    if (!HasMaps() || !measure || !numerator || !denominatorCode) return E_INVALIDARG;
    int denominator = 0;
    if (masterTrack_->meterAt(index, numerator, &denominator) != kAccepted) {
        *measure = 0;
        *numerator = 4;
        *denominatorCode = kQuarterCode;
        DEBUG_LOG("CVST_MFX_Wrapper::GetMeterAt out1");
        return E_INVALIDARG;
    }
    *measure = FirstBarOfMeter(*masterTrack_, index);
    *denominatorCode = DenominatorCode(denominator);
    return S_OK;
}
