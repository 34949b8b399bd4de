// The queues that the wrapper lends to its filter for one call. [the thread of that call]
#pragma once

#include <algorithm>
#include <vector>

#include "VST_MFX_Wrapper/MfxBufferFactory.h"

template <class Face, class Record>
class MfxQueue : public com::Embedded<Face> {
public:
    int Count() const { return int(records_.size()); }
    void Append(const Record& record) { records_.push_back(record); }
    /// Keeps the storage, for the next block.
    void Clear() { records_.clear(); }

    /// Records of one time keep their order.
    void SortByTime() {
        const auto time = [](const Record& record) -> Tick { return record.time; };
        if (!std::ranges::is_sorted(records_, {}, time)) std::ranges::stable_sort(records_, {}, time);
    }

    HRESULT STDMETHODCALLTYPE Add(const Record* record) noexcept override {
        return record ? com::Guarded([&] { Append(*record); }) : E_POINTER;
    }

    HRESULT STDMETHODCALLTYPE GetCount(int* count) noexcept override {
        if (!count) return E_POINTER;
        *count = Count();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetAt(int index, Record* record) noexcept override {
        if (!record) return E_POINTER;
        if (index < 0 || index >= Count()) return E_INVALIDARG;
        *record = records_[index];
        return S_OK;
    }

private:
    std::vector<Record> records_;
};

using CMfxDataQueue = MfxQueue<IMfxDataQueue, MfxData>;

class CMfxEventQueue final : public MfxQueue<IMfxEventQueue2, MfxEvent> {
public:
    HRESULT STDMETHODCALLTYPE GetBufferFactory(IMfxBufferFactory** factory) noexcept override {
        if (!factory) return E_POINTER;
        *factory = com::Ptr<IMfxBufferFactory>{&CMfxBufferFactory::OfModule()}.Detach();
        return S_OK;
    }

private:
    void* FindFace(const GUID& iid) noexcept override {
        return iid == IMfxEventQueue::kIid ? static_cast<IMfxEventQueue*>(this) : MfxQueue::FindFace(iid);
    }
};
