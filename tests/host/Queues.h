// The queues and buffers that a sequencer lends to a filter.
#pragma once

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

#include "shared/MemoryStream.h"
#include "shared/MfxInterfaces.h"

/// For test failures.
void PrintTo(const MfxEvent& event, std::ostream* out);
void PrintTo(const MfxData& data, std::ostream* out);

namespace host {

using Events = std::vector<MfxEvent>;
using LiveData = std::vector<MfxData>;

// Keeps every buffer until it is itself destroyed; there is no call that frees one.
class BufferFactory final : public com::Embedded<IMfxBufferFactory> {
public:
    MfxBuffer Add(Bytes bytes);
    // Throws `std::out_of_range` for a handle that was not given out.
    const Bytes& BytesOf(MfxBuffer buffer) const { return buffers_.at(buffer - 1); }

    /// With 16-bit characters, as the hosts keep them.
    MfxEvent TextEvent(Tick time, const std::string& text);
    std::string TextOf(const MfxEvent& event) const;

    HRESULT STDMETHODCALLTYPE Create(std::uint32_t size, MfxBuffer* buffer) override;
    HRESULT STDMETHODCALLTYPE CreateCopy(MfxBuffer source, std::uint32_t size, MfxBuffer* buffer) override;
    HRESULT STDMETHODCALLTYPE GetPointer(MfxBuffer buffer, void** data, std::uint32_t* size) override;

private:
    // Handle n is element n - 1.
    std::deque<Bytes> buffers_;
};

// A queue over a plain vector, for events and live data alike. What a filter adds is copied to the
// end of `records`, where a test can read it, in the order of the calls and not of time.
template <class Face, class Record>
class Queue : public com::Embedded<Face> {
public:
    explicit Queue(std::vector<Record> initial = {}) : records(std::move(initial)) {}

    HRESULT STDMETHODCALLTYPE Add(const Record* record) override {
        records.push_back(*record);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetCount(int* count) override {
        *count = int(records.size());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetAt(int index, Record* record) override {
        // A failed read leaves `*record` as it was.
        if (index == unreadable || index < 0 || index >= std::ssize(records)) return E_INVALIDARG;
        *record = records[index];
        return S_OK;
    }

    std::vector<Record> records;
    int unreadable = -1;  ///< an index at which `GetAt` fails
};

using DataQueue = Queue<IMfxDataQueue, MfxData>;

// Adds to the plain queue a way to the buffers that its events refer to by handle.
class EventQueue final : public Queue<IMfxEventQueue2, MfxEvent> {
public:
    explicit EventQueue(Events initial = {}, BufferFactory* buffers = nullptr)
        : Queue(std::move(initial)), buffers_(buffers) {}

    HRESULT STDMETHODCALLTYPE GetBufferFactory(IMfxBufferFactory** factory) override;

private:
    void* FindFace(const GUID& iid) noexcept override;

    // Not owned, so it must outlive the queue; null makes `GetBufferFactory` answer E_NOTIMPL.
    BufferFactory* buffers_;
};

}  // namespace host
