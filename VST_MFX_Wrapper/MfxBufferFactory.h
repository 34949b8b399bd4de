// The buffers that carry system-exclusive bytes and texts between the wrapper and its filter.
#pragma once

#include <mutex>
#include <optional>
#include <span>
#include <unordered_map>

#include "shared/MemoryStream.h"
#include "shared/MfxInterfaces.h"

/// A handle is the address of a block: the tag "MfxB", the size, the data, and four spare bytes. A filter has no way
/// to say that it is done with a buffer, so all of them stay until the module is unloaded. [any thread]
class CMfxBufferFactory final : public com::Embedded<IMfxBufferFactory> {
public:
    static CMfxBufferFactory& OfModule();

    /// Nothing unless the handle was made here and its tag stands.
    std::optional<std::span<std::uint8_t>> DataOf(MfxBuffer buffer);

    /// A buffer of `size` bytes that begins with as much of `data` as fits.
    HRESULT CreateFrom(std::span<const std::uint8_t> data, std::uint32_t size, MfxBuffer* buffer) noexcept;

    HRESULT STDMETHODCALLTYPE Create(std::uint32_t size, MfxBuffer* buffer) noexcept override;
    HRESULT STDMETHODCALLTYPE CreateCopy(MfxBuffer source, std::uint32_t size, MfxBuffer* buffer) noexcept override;
    HRESULT STDMETHODCALLTYPE GetPointer(MfxBuffer buffer, void** data, std::uint32_t* size) noexcept override;

private:
    CMfxBufferFactory() = default;
    ~CMfxBufferFactory() override;

    std::mutex mutex_;
    std::unordered_map<MfxBuffer, Bytes> blocks_;
};
