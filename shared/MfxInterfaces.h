// The interfaces between an MFX host and its MIDI filters. The order of the methods is the hosts' and must not change.
#pragma once

#include "platform/Com.h"
#include "shared/MfxEvent.h"

struct IMfxBufferFactory : IUnknown {
    static constexpr GUID kIid = com::Guid("{C779B641-EDE2-11D2-A8E0-0000A0090DAF}");

    virtual HRESULT STDMETHODCALLTYPE Create(std::uint32_t size, MfxBuffer* buffer) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateCopy(MfxBuffer source, std::uint32_t size, MfxBuffer* buffer) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPointer(MfxBuffer buffer, void** data, std::uint32_t* size) = 0;
};

/// Lent to a filter for one call. `Add` copies the event.
struct IMfxEventQueue : IUnknown {
    static constexpr GUID kIid = com::Guid("{FF76F7C2-F166-11D1-A8E0-0000A0090DAF}");

    virtual HRESULT STDMETHODCALLTYPE Add(const MfxEvent* event) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCount(int* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAt(int index, MfxEvent* event) = 0;
};

struct IMfxEventQueue2 : IMfxEventQueue {
    static constexpr GUID kIid = com::Guid("{C51273A1-F0EA-11D2-A8E0-0000A0090DAF}");

    virtual HRESULT STDMETHODCALLTYPE GetBufferFactory(IMfxBufferFactory** factory) = 0;
};

/// Lent to a filter for one call. `Add` copies the item.
struct IMfxDataQueue : IUnknown {
    static constexpr GUID kIid = com::Guid("{7A37A621-1B1B-11D2-A8E0-0000A0090DAF}");

    virtual HRESULT STDMETHODCALLTYPE Add(const MfxData* data) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCount(int* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAt(int index, MfxData* data) = 0;
};

struct IMfxTempoMap : IUnknown {
    static constexpr GUID kIid = com::Guid("{FF76F7C3-F166-11D1-A8E0-0000A0090DAF}");

    virtual std::int32_t STDMETHODCALLTYPE TicksToMsecs(Tick ticks) = 0;
    virtual Tick STDMETHODCALLTYPE MsecsToTicks(std::int32_t msecs) = 0;
    virtual int STDMETHODCALLTYPE GetTicksPerQuarterNote() = 0;
    virtual int STDMETHODCALLTYPE GetTempoIndexForTime(Tick ticks) = 0;
    virtual int STDMETHODCALLTYPE GetTempoCount() = 0;
    /// `tempo` is in hundredths of a beat per minute.
    virtual HRESULT STDMETHODCALLTYPE GetTempoAt(int index, Tick* ticks, int* tempo) = 0;
};

/// Measures and beats count from 1.
struct IMfxMeterMap : IUnknown {
    static constexpr GUID kIid = com::Guid("{FF76F7C4-F166-11D1-A8E0-0000A0090DAF}");

    virtual HRESULT STDMETHODCALLTYPE TicksToMBT(Tick ticks, int* measure, int* beat, int* tick) = 0;
    virtual Tick STDMETHODCALLTYPE MBTToTicks(int measure, int beat, int tick) = 0;
    virtual int STDMETHODCALLTYPE GetMeterIndexForTime(Tick ticks) = 0;
    virtual int STDMETHODCALLTYPE GetMeterCount() = 0;
    /// The denominator is 2 to the power of `denominatorCode`.
    virtual HRESULT STDMETHODCALLTYPE GetMeterAt(int index, int* measure, int* numerator, int* denominatorCode) = 0;
};

struct IMfxEventFilter : IUnknown {
    static constexpr GUID kIid = com::Guid("{8D7FDE01-1B1B-11D2-A8E0-0000A0090DAF}");

    /// `context` answers the host's interfaces. [no other call runs meanwhile]
    virtual HRESULT STDMETHODCALLTYPE Connect(IUnknown* context) = 0;
    virtual HRESULT STDMETHODCALLTYPE Disconnect() = 0;

    // [playback thread]
    virtual HRESULT STDMETHODCALLTYPE OnStart(Tick time, IMfxEventQueue* output) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnLoop(Tick restart, Tick stop, IMfxEventQueue* output) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnStop(Tick time, IMfxEventQueue* output) = 0;
    /// The track's events of the ticks [from, thru].
    virtual HRESULT STDMETHODCALLTYPE OnEvents(Tick from, Tick thru, IMfxEventQueue* input, IMfxEventQueue* output) = 0;

    /// [input thread]
    virtual HRESULT STDMETHODCALLTYPE OnInput(IMfxDataQueue* input, IMfxDataQueue* output) = 0;
};

/// Calls `visit` with a copy of each record of a host queue. What the host fails to deliver is skipped.
template <class Record, class Queue, class Visit>
void ForEachInQueue(Queue* queue, Visit&& visit) {
    int count = 0;
    if (!queue || FAILED(queue->GetCount(&count))) return;
    for (int index = 0; index < count; ++index) {
        Record record{};
        if (SUCCEEDED(queue->GetAt(index, &record))) visit(record);
    }
}
