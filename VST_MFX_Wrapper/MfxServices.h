// The context that the hosted filter is connected to: the wrapper in the role of an MFX host.
#pragma once

#include <atomic>

#include "VST_MFX_Wrapper/ModuleInterfaces.h"
#include "shared/MfxInterfaces.h"

/// Answers from the host's master track. Until the host has configured the module, and without a master track, the maps
/// answer 0 or E_INVALIDARG. It lives in the wrapper, and only counts the filter's references. [any thread]
class MfxServices final : public com::Embedded<IMfxMeterMap, IMfxTempoMap, IMfxBufferFactory, SelectionStub> {
public:
    /// [while no filter is connected]
    void SetMasterTrack(com::Ptr<MasterTrackInfo> masterTrack) { masterTrack_ = std::move(masterTrack); }

    /// Ends the startup.
    void Configure(int value);
    bool InStartup() const { return startup_; }

    /// Playback has started. Until it first has, `TicksToMsecs` answers 0.
    void StartTempo() { tempoStarted_ = true; }

    /// The face that a filter's `Connect` is given.
    IUnknown* Context() { return static_cast<IMfxTempoMap*>(this); }

    HRESULT STDMETHODCALLTYPE QueryInterface(const GUID& iid, void** out) noexcept override;
    ULONG STDMETHODCALLTYPE AddRef() noexcept override;
    ULONG STDMETHODCALLTYPE Release() noexcept override;

    HRESULT STDMETHODCALLTYPE TicksToMBT(Tick ticks, int* measure, int* beat, int* tick) noexcept override;
    Tick STDMETHODCALLTYPE MBTToTicks(int measure, int beat, int tick) noexcept override;
    int STDMETHODCALLTYPE GetMeterIndexForTime(Tick ticks) noexcept override;
    int STDMETHODCALLTYPE GetMeterCount() noexcept override;
    /// Unlike the others, this counts measures from 0.
    HRESULT STDMETHODCALLTYPE GetMeterAt(int index, int* measure, int* numerator,
                                         int* denominatorCode) noexcept override;

    std::int32_t STDMETHODCALLTYPE TicksToMsecs(Tick ticks) noexcept override;
    Tick STDMETHODCALLTYPE MsecsToTicks(std::int32_t msecs) noexcept override;
    int STDMETHODCALLTYPE GetTicksPerQuarterNote() noexcept override;
    int STDMETHODCALLTYPE GetTempoIndexForTime(Tick ticks) noexcept override;
    int STDMETHODCALLTYPE GetTempoCount() noexcept override;
    HRESULT STDMETHODCALLTYPE GetTempoAt(int index, Tick* ticks, int* tempo) noexcept override;

    // This face makes no buffers. Filters get the factory that does from their event queues.
    HRESULT STDMETHODCALLTYPE Create(std::uint32_t size, MfxBuffer* buffer) noexcept override;
    HRESULT STDMETHODCALLTYPE CreateCopy(MfxBuffer source, std::uint32_t size, MfxBuffer* buffer) noexcept override;
    HRESULT STDMETHODCALLTYPE GetPointer(MfxBuffer buffer, void** data, std::uint32_t* size) noexcept override;

private:
    void* FindFace(const GUID& iid) noexcept override;
    bool HasMaps() const { return !startup_ && masterTrack_; }

    com::Ptr<MasterTrackInfo> masterTrack_;
    std::atomic<bool> startup_ = true;
    std::atomic<bool> tempoStarted_ = false;
    std::atomic<bool> offersSelection_ = false;
};
