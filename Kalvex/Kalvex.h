// The split filter: spreads the voices of a polyphonic part over MIDI channels.
#pragma once

#include <mutex>

#include "Kalvex/LiveSplit.h"
#include "Kalvex/TrackSplit.h"
#include "shared/HostContext.h"
#include "shared/MfxFilter.h"

/// Sent to the filter's open page after `Load`.
inline constexpr UINT WM_SETTINGS_LOADED = WM_USER + 1;

class CKalvex final : public MfxFilter<CKalvex> {
public:
    static constexpr GUID kClassId = com::Guid("{85F37BC7-E1C5-4C9F-AA3D-9DEF12BD6C65}");
    static constexpr GUID kPageClassId = com::Guid("{4BFB132D-7CC2-40D7-A490-D02742ACEF6E}");

    ~CKalvex() override { host_.ReleaseAll(); }

    /// A change takes effect with the next block. [any thread]
    SplitSettings Settings() const;
    void SetSettings(const SplitSettings& settings);

    // IMfxEventFilter
    HRESULT STDMETHODCALLTYPE Connect(IUnknown* context) noexcept override;
    HRESULT STDMETHODCALLTYPE Disconnect() noexcept override;
    HRESULT STDMETHODCALLTYPE OnStart(Tick time, IMfxEventQueue* output) noexcept override;
    HRESULT STDMETHODCALLTYPE OnLoop(Tick restart, Tick stop, IMfxEventQueue* output) noexcept override;
    HRESULT STDMETHODCALLTYPE OnStop(Tick time, IMfxEventQueue* output) noexcept override;
    HRESULT STDMETHODCALLTYPE OnEvents(Tick from, Tick thru, IMfxEventQueue* input,
                                       IMfxEventQueue* output) noexcept override;
    HRESULT STDMETHODCALLTYPE OnInput(IMfxDataQueue* input, IMfxDataQueue* output) noexcept override;

    // IPersistStream
    HRESULT STDMETHODCALLTYPE Load(IStream* stream) noexcept override;
    HRESULT STDMETHODCALLTYPE Save(IStream* stream, BOOL clearDirty) noexcept override;
    HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER* size) noexcept override;

private:
    void ResetLiveState();

    HostContext host_;

    // Three locks, never nested, so that neither the page nor live input waits for a block of the track.
    mutable std::mutex settingsMutex_;
    SplitSettings settings_;
    std::mutex trackMutex_;
    TrackSplit track_;
    std::mutex liveMutex_;
    LiveSplit live_;
};
