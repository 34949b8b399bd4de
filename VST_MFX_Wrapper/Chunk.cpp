#include <algorithm>

#include "VST_MFX_Wrapper/StreamVST.h"
#include "VST_MFX_Wrapper/Wrapper.h"
#include "shared/DebugLog.h"
#include "shared/Text.h"

namespace {

constexpr std::int32_t kBytesLogged = 64;

}  // namespace

ModuleResult CVST_MFX_Wrapper::setChunk(const void* data, std::int32_t size) noexcept {
    DEBUG_LOG("PLUGIN_API CVST_MFX_Wrapper::setChunk in");
    if (!data || size < 1 || !filterStorage_) return kRefused;
    const auto* text = static_cast<const char*>(data);
    DEBUG_LOG("setChunk chunk=%x  size=%d  '%.*s'", AddressOf(data), size, std::min(size, kBytesLogged), text);

    const auto storage = filterStorage_;  // the filter may show a message box, under which the host goes on
    const HRESULT result =
        com::Guarded([&] { return storage->Load(com::Make<CStreamVST>(Bytes(text, text + size)).Get()); });
    DEBUG_LOG("PLUGIN_API CVST_MFX_Wrapper::setChunk out");
    return SUCCEEDED(result) ? kAccepted : kRefused;
}

ModuleResult CVST_MFX_Wrapper::getChunk(void* data, std::int32_t* size) noexcept {
    DEBUG_LOG("PLUGIN_API CVST_MFX_Wrapper::getChunk in");
    if (!filterStorage_) return CMidiEffect::getChunk(data, size);
    DEBUG_LOG("getChunk chunk=%x  size=%x  vst=%x", AddressOf(data), AddressOf(size),
              AddressOf(chunk_ ? &*chunk_ : nullptr));
    if (!size || !(data ? chunk_.has_value() : SaveChunk())) return CMidiEffect::getChunk(data, size);

    *size = std::int32_t(chunk_->size());
    if (data) {
        std::ranges::copy(*chunk_, static_cast<std::uint8_t*>(data));
        DEBUG_LOG("cstdata->getSize = %d", *size);
    }
    return kAccepted;
}

bool CVST_MFX_Wrapper::SaveChunk() {
    chunk_.reset();
    const auto storage = filterStorage_;
    com::Guarded([&] {
        const auto stream = com::Make<CStreamVST>();
        const HRESULT result = storage->Save(stream.Get(), FALSE);
        DEBUG_LOG("StreamSize = %zu", stream->Contents().size());
        // A copy, which cannot outgrow the host's buffer if the filter keeps the stream.
        if (SUCCEEDED(result)) chunk_ = stream->Contents();
    });
    return chunk_.has_value();
}
