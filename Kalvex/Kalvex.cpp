/*
 * Connects the host's callbacks to two splitters: recorded blocks go through `track_`, live input
 * through `live_`. The settings that both need are kept here, and loaded from and saved to the
 * host's streams. Each splitter is used only under its own lock, and its options are copied before
 * that lock is taken, so a change made meanwhile waits for the next call.
 */
#include "Kalvex/Kalvex.h"

#include "platform/Prompts.h"
#include "shared/PageRegistry.h"

namespace {

void ShowPresetError(const char* text) {
    platform::ShowMessage(text, "Error while loading preset");
}

}  // namespace

SplitSettings CKalvex::Settings() const {
    const std::lock_guard lock{settingsMutex_};
    return settings_;
}

void CKalvex::SetSettings(const SplitSettings& settings) {
    const std::lock_guard lock{settingsMutex_};
    settings_ = settings;
}

HRESULT CKalvex::Connect(IUnknown* context) noexcept {
    return com::Guarded([&] { host_.Bind(context); });
}

HRESULT CKalvex::Disconnect() noexcept {
    return com::Guarded([&] { host_.ReleaseAll(); });
}

HRESULT CKalvex::OnStart(Tick, IMfxEventQueue*) noexcept {
    return com::Guarded([&] { ResetLiveState(); });
}

HRESULT CKalvex::OnLoop(Tick, Tick, IMfxEventQueue*) noexcept {
    return com::Guarded([&] { ResetLiveState(); });
}

HRESULT CKalvex::OnStop(Tick, IMfxEventQueue*) noexcept {
    return com::Guarded([&] {
        ResetLiveState();
        const std::lock_guard lock{trackMutex_};
        // No other callback clears the track's notes; after a loop, the overlap mode drops those
        // of a replayed block itself.
        track_.Reset();
    });
}

HRESULT CKalvex::OnEvents(Tick from, Tick thru, IMfxEventQueue* input, IMfxEventQueue* output) noexcept {
    return com::Guarded([&] {
        const TrackOptions options = Settings().track;
        const std::lock_guard lock{trackMutex_};
        track_.Process(options, {from, thru, host_.TicksPerQuarter()}, input, output);
    });
}

HRESULT CKalvex::OnInput(IMfxDataQueue* input, IMfxDataQueue* output) noexcept {
    return com::Guarded([&] {
        const LiveSplitOptions options = Settings().live;
        const std::lock_guard lock{liveMutex_};
        if (output) live_.Process(options, host_.TicksPerQuarter(), input, *output);
    });
}

HRESULT CKalvex::Load(IStream* stream) noexcept {
    return com::Guarded(
        [&] {
            // The new settings are stored only once the whole record is read: if `ReadSettings`
            // throws, the old ones stay in force and the page isn't told.
            SetSettings(ReadSettings(StreamRef{stream}, Settings()));
            SendToPageWindow(WM_SETTINGS_LOADED, 0, 0, this);
        },
        ShowPresetError);
}

HRESULT CKalvex::Save(IStream* stream, BOOL) noexcept {
    return com::Guarded([&] { WriteSettings(StreamRef{stream}, Settings()); }, ShowPresetError);
}

HRESULT CKalvex::GetSizeMax(ULARGE_INTEGER* size) noexcept {
    if (!size) return E_POINTER;
    // Version 4 bytes, choices 3 for each split, masks 2 each, switches 1 each: 4 + 6 + 4 + 2 =
    // 16.
    size->QuadPart = kSettingsRecordSize;
    return S_OK;
}

void CKalvex::ResetLiveState() {
    const std::lock_guard lock{liveMutex_};
    live_ = {};
}
