// A sequencer's document services. Whatever file they are given, they find in it the song that a test has set up.
#pragma once

#include <map>

#include "shared/HostDocument.h"
#include "tests/host/Context.h"
#include "tests/host/Queues.h"

namespace host {

/// The factory, for `Context::documents`, and its one document.
class Documents final : public com::Embedded<DocumentFactory, HostDocument> {
public:
    Context timing;  ///< the song's tempo and meter maps
    std::map<int, Events> tracks;
    BufferFactory buffers;

    bool opensFiles = true;
    bool offersBuffers = true;

    Bytes openedFile;

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, const GUID& iid, void** document) override;

    HRESULT STDMETHODCALLTYPE Open(IStream* file) override;
    HRESULT STDMETHODCALLTYPE GetTempoMap(IMfxTempoMap** tempoMap) override;
    HRESULT STDMETHODCALLTYPE GetMeterMap(IMfxMeterMap** meterMap) override;
    HRESULT STDMETHODCALLTYPE GetTrackEvents(int index, IMfxEventQueue** events) override;

private:
    std::deque<EventQueue> queues_;
};

}  // namespace host
