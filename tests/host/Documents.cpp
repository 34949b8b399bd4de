/*
 * Plays the sequencer's side of opening a document: one object is factory and document at once,
 * keeps the bytes it is given without parsing them, and answers from fields set up beforehand.
 */
#include "tests/host/Documents.h"

namespace host {
namespace {

template <class Face>
HRESULT HandOut(IUnknown* object, Face** out) {
    *out = com::Query<Face>(object).Detach();
    return *out ? S_OK : E_FAIL;
}

}  // namespace

HRESULT Documents::CreateInstance(IUnknown*, const GUID& iid, void** document) {
    return QueryInterface(iid, document);
}

HRESULT Documents::Open(IStream* file) {
    openedFile = ReadToEnd(*file);
    return opensFiles ? S_OK : E_FAIL;
}

HRESULT Documents::GetTempoMap(IMfxTempoMap** tempoMap) {
    return HandOut(timing.Unknown(), tempoMap);
}

HRESULT Documents::GetMeterMap(IMfxMeterMap** meterMap) {
    return HandOut(timing.Unknown(), meterMap);
}

HRESULT Documents::GetTrackEvents(int index, IMfxEventQueue** events) {
    if (!tracks.contains(index)) return E_INVALIDARG;
    // The queue gets a copy of the track, and the deque keeps it at a fixed address while later
    // queues are added.
    return HandOut(queues_.emplace_back(tracks[index], offersBuffers ? &buffers : nullptr).Unknown(), events);
}

}  // namespace host
