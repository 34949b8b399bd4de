// The MIDI module that runs an MFX filter inside a module host.
#pragma once

#include <optional>

#include "VST_MFX_Wrapper/Builds.h"
#include "VST_MFX_Wrapper/MfxQueues.h"
#include "VST_MFX_Wrapper/MfxServices.h"
#include "VST_MFX_Wrapper/MidiEffect.h"
#include "VST_MFX_Wrapper/MidiEventQueue.h"
#include "VST_MFX_Wrapper/PageHost.h"

/// The filter is called on the thread of the host's call. What it answers while playing is ignored; what it has put
/// out is sent in any case.
class CVST_MFX_Wrapper final : public CMidiEffect {
public:
    explicit CVST_MFX_Wrapper(const WrapperBuildConfig& build);

    // Wrapper.cpp. What a failed `initialize` has obtained stays until `terminate`, or until the last release.
    ModuleResult STDMETHODCALLTYPE initialize(FUnknown* context) noexcept override;
    ModuleResult STDMETHODCALLTYPE terminate() noexcept override;
    ModuleResult STDMETHODCALLTYPE configure(int value) noexcept override;
    ModuleResult STDMETHODCALLTYPE parameterChanged(PlugParameter* parameter, std::int32_t value) noexcept override;
    ModuleResult STDMETHODCALLTYPE createView(const char* name, RECT* rect, IPlugView** view) noexcept override;

    // Playback.cpp
    ModuleResult STDMETHODCALLTYPE receiveEvent(HostMidiEvent* event) noexcept override;
    ModuleResult STDMETHODCALLTYPE playAction(Tick from, Tick to, HostFlag immediate) noexcept override;
    ModuleResult STDMETHODCALLTYPE positAction(Tick position) noexcept override;
    ModuleResult STDMETHODCALLTYPE swapAction(Tick position, Tick length) noexcept override;
    ModuleResult STDMETHODCALLTYPE stopAction(Tick time) noexcept override;
    ModuleResult STDMETHODCALLTYPE startAction(Tick time) noexcept override;

    // Chunk.cpp. The chunk is what the filter saves, with nothing around it.
    ModuleResult STDMETHODCALLTYPE setChunk(const void* data, std::int32_t size) noexcept override;
    ModuleResult STDMETHODCALLTYPE getChunk(void* data, std::int32_t* size) noexcept override;

private:
    ~CVST_MFX_Wrapper() override;

    ModuleResult BindMasterTrack(FUnknown* context);
    ModuleResult CreateFilter();

    /// Until then events stay queued, and the transport only changes flags.
    bool IsReady() const { return connected_ && !services_.InStartup(); }
    void PlayLive(Tick to);
    void PlayTimed(Tick from, Tick to);
    void mfxStart(Tick time);
    void mfxStop(Tick time);
    void mfxLoop(Tick restart, Tick stop);

    bool SaveChunk();

    const WrapperBuildConfig& build_;
    MfxServices services_;

    CMidiEventQueue timedQueue_;
    CMidiEventQueue immediateQueue_;
    // Members, so that a block finds the storage of the one before.
    CMfxEventQueue timedInput_, timedOutput_;
    CMfxDataQueue liveInput_, liveOutput_;

    com::Ptr<IUnknown> filter_;
    com::Ptr<IMfxEventFilter> filterEvents_;
    com::Ptr<IPersistStream> filterStorage_;
    com::Ptr<IMfxBufferFactory> buffers_;
    bool connected_ = false;

    std::optional<Bytes> chunk_;  ///< whose size the host was last told
    PageHost pageHost_;
};

/// The factory's create function. `userData` is a `WrapperBuildConfig`.
com::Ptr<FUnknown> CreateWrapperInstance(const void* userData);
