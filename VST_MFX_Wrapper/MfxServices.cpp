#include "VST_MFX_Wrapper/MfxServices.h"

#include "shared/DebugLog.h"
#include "shared/Text.h"

namespace {

/// The configure value with which the host applies a module to a selection instead of playing.
constexpr int kAppliedToSelection = 2;

/// `com::Object` starts with a reference, which is not one of the filter's.
constexpr ULONG kOwnReference = 1;

struct FaceName {
    GUID iid;
    const char* logged;
};

constexpr FaceName kFaceNames[] = {
    {IMfxMeterMap::kIid, "IMfxMeterMap"},
    {IMfxTempoMap::kIid, "IMfxTempoMap"},
    {IMfxBufferFactory::kIid, "IMfxKeySigMap"},
    {IMfxSelection::kIid, "IMfxSelection"},
};

HRESULT NoBuffer(MfxBuffer* buffer) {
    if (!buffer) return E_INVALIDARG;
    *buffer = 0;
    return S_OK;
}

}  // namespace

void MfxServices::Configure(int value) {
    offersSelection_ = value == kAppliedToSelection;
    startup_ = false;
}

HRESULT MfxServices::QueryInterface(const GUID& iid, void** out) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::QueryInterface in");
    const HRESULT result = Embedded::QueryInterface(iid, out);
    DEBUG_LOG("CVST_MFX_Wrapper::QueryInterface %sout", FAILED(result) ? "NULL " : "");
    return result;
}

ULONG MfxServices::AddRef() noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::AddRef");
    return Embedded::AddRef() - kOwnReference;
}

ULONG MfxServices::Release() noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::Release in");
    const ULONG left = Embedded::Release() - kOwnReference;
    if (left == 0) DEBUG_LOG("SelfDelete");
    DEBUG_LOG("CVST_MFX_Wrapper::Release out");
    return left;
}

void* MfxServices::FindFace(const GUID& iid) noexcept {
    if (iid == IMfxSelection::kIid && !offersSelection_) return nullptr;
    void* face = Embedded::FindFace(iid);
    for (const FaceName& name : kFaceNames) {
        if (iid == name.iid) DEBUG_LOG("Query %s %x %x", name.logged, AddressOf(face), AddressOf(this));
    }
    return face;
}

HRESULT MfxServices::Create(std::uint32_t, MfxBuffer* buffer) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::Create");
    return NoBuffer(buffer);
}

HRESULT MfxServices::CreateCopy(MfxBuffer, std::uint32_t, MfxBuffer* buffer) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::CreateCopy");
    return NoBuffer(buffer);
}

HRESULT MfxServices::GetPointer(MfxBuffer, void** data, std::uint32_t* size) noexcept {
    DEBUG_LOG("CVST_MFX_Wrapper::GetPointer");
    if (data) *data = nullptr;
    if (size) *size = 0;
    return data && size ? S_OK : E_INVALIDARG;
}
