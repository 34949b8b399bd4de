// A file as the host has read it. The operations are known, but their order and argument lists are our own guess: they
// have only ever met our test host.
#pragma once

#include "shared/HostServices.h"
#include "shared/MfxInterfaces.h"

/// Made by the `DocumentFactory`. [user-interface thread]
struct HostDocument : IUnknown {
    static constexpr GUID kIid = DocumentFactory::kDocumentIid;

    virtual HRESULT STDMETHODCALLTYPE Open(IStream* file) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetTempoMap(IMfxTempoMap** tempoMap) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetMeterMap(IMfxMeterMap** meterMap) = 0;
    /// Fails for an index that has no track.
    virtual HRESULT STDMETHODCALLTYPE GetTrackEvents(int index, IMfxEventQueue** events) = 0;
};
