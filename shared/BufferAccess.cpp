#include "shared/BufferAccess.h"

#include <cstring>

BufferAccess BufferAccess::Open(IMfxEventQueue* queue, bool wide) {
    BufferAccess access;
    access.queue_ = com::Query<IMfxEventQueue2>(queue);
    if (!access.queue_ || FAILED(access.queue_->GetBufferFactory(access.factory_.Out()))) return {};
    access.wide_ = wide;
    return access;
}

std::optional<std::string> BufferAccess::ReadText(MfxBuffer buffer) const {
    void* data = nullptr;
    std::uint32_t size = 0;
    if (!factory_ || factory_->GetPointer(buffer, &data, &size) != S_OK || (!data && size > 0)) return std::nullopt;

    const std::size_t width = wide_ ? 2 : 1;
    std::string text(size / width, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<const char*>(data)[i * width];
    return text;
}

HRESULT BufferAccess::CreateBuffer(MfxBuffer& buffer, std::uint32_t size, const void* data) const {
    if (!factory_) return E_INVALIDARG;
    MfxBuffer made = 0;
    if (factory_->Create(size, &made) != S_OK) return E_OUTOFMEMORY;
    void* bytes = nullptr;
    std::uint32_t room = 0;
    if (factory_->GetPointer(made, &bytes, &room) != S_OK || room < size) return E_INVALIDARG;
    if (data && size > 0) std::memcpy(bytes, data, size);
    buffer = made;
    return S_OK;
}

MfxEvent MakeTextEvent(Tick time, std::string_view text, const BufferAccess& buffers, int port) {
    std::u16string wide;
    for (const unsigned char character : text) wide += character;
    MfxBuffer buffer = 0;
    buffers.CreateBuffer(buffer, wide.size() * sizeof(char16_t), wide.data());
    MfxEvent event = MakeBufferEvent(MfxEventType::Text, time, buffer);
    event.port = port;
    return event;
}
