/*
 * Sets up and takes down the MFX filter that the module runs. Initialization goes in steps, each
 * only if the one before was accepted: the base class, the host's master track, the filter with
 * its interfaces, then the log of the host's details. Termination closes the gate for events
 * first, lets go of the filter and then of the master track, and ends in the base class.
 */
#include "VST_MFX_Wrapper/Wrapper.h"

#include "VST_MFX_Wrapper/Diagnostics.h"
#include "shared/DebugLog.h"
#include "shared/Text.h"

namespace {

ModuleResult Fail(const char* text, ModuleResult result = E_FAIL) {
    ShowPluginError(text);
    return result;
}

// Passing null to %s is undefined, and the host may have no text to give.
const char* OrEmpty(const char* text) {
    return text ? text : "";
}

ModuleResult LogHostInfo(FUnknown* context) {
    const auto host = com::Query<HostInfoInterface>(context);
    if (!host) return Fail("Unable to query host interface", E_INVALIDARG);
    DEBUG_LOG("Host: '%s'  Version: '%s'  Build: '%s'", OrEmpty(host->hostName()), OrEmpty(host->hostVersion()),
              OrEmpty(host->hostBuild()));
    return kAccepted;
}

}  // namespace

com::Ptr<FUnknown> CreateWrapperInstance(const void* userData) {
    // The instance keeps a reference to this record, so it must not be null and must outlive the
    // instance.
    const auto& build = *static_cast<const WrapperBuildConfig*>(userData);
    return com::Ptr<FUnknown>::Adopt((new CVST_MFX_Wrapper{build})->Unknown());
}

CVST_MFX_Wrapper::CVST_MFX_Wrapper(const WrapperBuildConfig& build)
    : CMidiEffect(
          {.classId = build.moduleClassId, .infoFlag = 1, .hasChunk = true, .skinTemplateId = build.skinTemplateId}),
      build_(build),
      pageHost_(build.pageClassId) {
    OpenDebug();
}

CVST_MFX_Wrapper::~CVST_MFX_Wrapper() {
    if (HostEvents()) terminate();  // the host has not
    // Comes last because terminate still writes to the log.
    CloseDebug();
}

ModuleResult CVST_MFX_Wrapper::initialize(FUnknown* context) noexcept {
    return com::Guarded([&] {
        DEBUG_LOG("Initialize for plugin '%s'", build_.ClassName().c_str());
        ModuleResult result = CMidiEffect::initialize(context);
        // Comes after the base class, because it calls HostEvents() without a check, and before
        // the filter, which may ask for the resolution while it connects.
        if (result == kAccepted) result = BindMasterTrack(context);
        if (result == kAccepted) result = CreateFilter();
        if (result == kAccepted) result = LogHostInfo(context);
        if (result == kAccepted) DEBUG_LOG("CVST_MFX_Wrapper::initialize out");
        return result;
    });
}

ModuleResult CVST_MFX_Wrapper::BindMasterTrack(FUnknown* context) {
    auto masterTrack = com::Query<MasterTrackInfo>(context);
    if (!masterTrack) return E_INVALIDARG;
    DEBUG_LOG("pMasterTrackInfo %x", AddressOf(masterTrack.Get()));
    services_.SetMasterTrack(std::move(masterTrack));

    // Two settings whose meaning is the host's.
    HostEvents()->slot31(1);
    HostEvents()->slot29(200);
    return kAccepted;
}

ModuleResult CVST_MFX_Wrapper::CreateFilter() {
    // Loads the filter into this process; COM must already be initialized on the calling thread.
    if (FAILED(
            CoCreateInstance(build_.filterClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, filter_.VoidOut()))) {
        return Fail("Unable to connect to plugin core");
    }
    filterEvents_ = com::Query<IMfxEventFilter>(filter_.Get());
    if (!filterEvents_) return Fail("Unable to query plugin filter core");
    // From here on IsReady() depends only on whether the services are still in startup.
    connected_ = SUCCEEDED(filterEvents_->Connect(services_.Context()));
    if (!connected_) return Fail("Unable to connect to tempo map");
    filterStorage_ = com::Query<IPersistStream>(filter_.Get());
    if (!filterStorage_) return Fail("Unable to connect to plugin storage");

    DEBUG_LOG("1 CreateFilter  pfilter=%x  pfiltermfx=%x, pfilterstream=%x", AddressOf(filter_.Get()),
              AddressOf(filterEvents_.Get()), AddressOf(filterStorage_.Get()));
    buffers_ = com::Ptr<IMfxBufferFactory>{&CMfxBufferFactory::OfModule()};
    return kAccepted;
}

ModuleResult CVST_MFX_Wrapper::terminate() noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::terminate in");
    // Goes first, so that IsReady() is false for the rest of the teardown.
    connected_ = false;
    timedQueue_.Clear();
    immediateQueue_.Clear();
    buffers_.Reset();
    // The filter lives on for now through the references in filterEvents_ and filterStorage_.
    filter_.Reset();
    // The local holds the interface until Disconnect has returned. The master track is dropped
    // only afterwards, so the filter can still use its services while it disconnects.
    if (const auto filterEvents = std::move(filterEvents_)) filterEvents->Disconnect();
    services_.SetMasterTrack(nullptr);
    filterStorage_.Reset();
    pageHost_.Close();
    DEBUG_LOG("CVST_MFX_Wrapper::terminate out");
    return CMidiEffect::terminate();
}

ModuleResult CVST_MFX_Wrapper::configure(int value) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::configure  %d", value);
    services_.Configure(value);
    return kAccepted;
}

ModuleResult CVST_MFX_Wrapper::parameterChanged(PlugParameter*, std::int32_t) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::parameterChanged");
    // Accepted without telling the filter.
    return kAccepted;
}

ModuleResult CVST_MFX_Wrapper::createView(const char* name, RECT* rect, IPlugView** view) noexcept {
    // Without a place for the result nothing can be returned. Otherwise it is set to null first,
    // so a failed creation leaves no stale pointer behind.
    if (!view) return kRefused;
    *view = nullptr;
    return com::Guarded([&] { return pageHost_.CreateView(OrEmpty(name), filter_.Get(), rect, *view); });
}
