/*
 * Implements buffers and event queues in plain memory, and the printing of records. Buffers are
 * known by handles, which `Add` gives out in sequence from 1, leaving 0 for none.
 */
#include "tests/host/Queues.h"

#include <ostream>

#include "shared/Diagnostics.h"
#include "shared/Text.h"

void PrintTo(const MfxEvent& event, std::ostream* out) {
    *out << '\n' << DescribeEvent(event);
}

void PrintTo(const MfxData& data, std::ostream* out) {
    *out << Format("%d: %02X %d %d", data.time, data.status, data.data1, data.data2);
}

namespace host {

MfxBuffer BufferFactory::Add(Bytes bytes) {
    buffers_.push_back(std::move(bytes));
    return buffers_.size();
}

MfxEvent BufferFactory::TextEvent(Tick time, const std::string& text) {
    Bytes wide(2 * text.size());
    // The low byte comes first and the high byte stays 0: "Hi" becomes 48 00 69 00, with no
    // terminator.
    for (std::size_t i = 0; i < text.size(); ++i) wide[2 * i] = text[i];
    return MakeBufferEvent(MfxEventType::Text, time, Add(std::move(wide)));
}

std::string BufferFactory::TextOf(const MfxEvent& event) const {
    const Bytes& wide = BytesOf(event.buffer);
    std::string text;
    for (std::size_t i = 0; i < wide.size(); i += 2) text += char(wide[i]);
    return text;
}

HRESULT BufferFactory::Create(std::uint32_t size, MfxBuffer* buffer) {
    *buffer = Add(Bytes(size));
    return S_OK;
}

HRESULT BufferFactory::CreateCopy(MfxBuffer source, std::uint32_t size, MfxBuffer* buffer) {
    Bytes copy = BytesOf(source);
    // A larger size pads the copy with zeros, a smaller one cuts it.
    copy.resize(size);
    *buffer = Add(std::move(copy));
    return S_OK;
}

// Pointers given out here survive later `Add` calls, since a deque does not move its elements when
// it grows at the end.
HRESULT BufferFactory::GetPointer(MfxBuffer buffer, void** data, std::uint32_t* size) {
    if (buffer == 0 || buffer > buffers_.size()) return E_INVALIDARG;
    *data = buffers_[buffer - 1].data();
    *size = buffers_[buffer - 1].size();
    return S_OK;
}

HRESULT EventQueue::GetBufferFactory(IMfxBufferFactory** factory) {
    *factory = com::Ptr<IMfxBufferFactory>{buffers_}.Detach();
    return buffers_ ? S_OK : E_NOTIMPL;
}

void* EventQueue::FindFace(const GUID& iid) noexcept {
    // A query for the older interface gets the newer one, which is the one that the base class is
    // built on.
    return Queue::FindFace(iid == IMfxEventQueue::kIid ? IMfxEventQueue2::kIid : iid);
}

}  // namespace host
