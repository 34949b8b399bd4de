#include "VST_MFX_Wrapper/MfxBufferFactory.h"

#include <algorithm>
#include <cstring>

#include "shared/Text.h"

namespace {

struct BlockHeader {
    std::uint32_t tag;
    std::uint32_t size;
};

constexpr std::uint32_t kTag = 0x4278664D;  // "MfxB"
constexpr std::uint32_t kFreedTag = 0xDDDDDDDD;
constexpr std::uint32_t kOverhead = sizeof(BlockHeader) + 4;
constexpr std::uint32_t kMaxSize = 0x7FFFFFFF - kOverhead;

static_assert(sizeof(MfxBuffer) == sizeof(void*), "a handle is an address");

}  // namespace

CMfxBufferFactory& CMfxBufferFactory::OfModule() {
    static CMfxBufferFactory factory;
    return factory;
}

CMfxBufferFactory::~CMfxBufferFactory() {
    // Volatile, or the compiler drops a store into memory that is about to be freed.
    for (auto& [handle, block] : blocks_) *reinterpret_cast<volatile std::uint32_t*>(block.data()) = kFreedTag;
}

std::optional<std::span<std::uint8_t>> CMfxBufferFactory::DataOf(MfxBuffer buffer) {
    const std::lock_guard lock{mutex_};
    const auto found = blocks_.find(buffer);
    if (found == blocks_.end()) return std::nullopt;
    Bytes& block = found->second;
    if (std::memcmp(block.data(), &kTag, sizeof kTag) != 0) return std::nullopt;
    return std::span{block}.subspan(sizeof(BlockHeader), block.size() - kOverhead);
}

HRESULT CMfxBufferFactory::CreateFrom(std::span<const std::uint8_t> data, std::uint32_t size,
                                      MfxBuffer* buffer) noexcept {
    if (!buffer) return E_POINTER;
    *buffer = 0;
    if (size > kMaxSize) return E_OUTOFMEMORY;
    return com::Guarded([&] {
        Bytes block(size + kOverhead);
        const BlockHeader header{kTag, size};
        std::memcpy(block.data(), &header, sizeof header);
        std::copy_n(data.data(), std::min<std::size_t>(data.size(), size), block.data() + sizeof header);

        const MfxBuffer handle = AddressOf(block.data());
        const std::lock_guard lock{mutex_};
        blocks_.emplace(handle, std::move(block));
        *buffer = handle;
    });
}

HRESULT CMfxBufferFactory::Create(std::uint32_t size, MfxBuffer* buffer) noexcept {
    return CreateFrom({}, size, buffer);
}

HRESULT CMfxBufferFactory::CreateCopy(MfxBuffer source, std::uint32_t size, MfxBuffer* buffer) noexcept {
    return CreateFrom(DataOf(source).value_or(std::span<std::uint8_t>{}), size, buffer);
}

HRESULT CMfxBufferFactory::GetPointer(MfxBuffer buffer, void** data, std::uint32_t* size) noexcept {
    if (!data || !size) return E_POINTER;
    const auto bytes = DataOf(buffer);
    if (!bytes) return E_INVALIDARG;
    *data = bytes->data();
    *size = bytes->size();
    return S_OK;
}
