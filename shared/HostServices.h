// Further interfaces that a host's context may answer. Only the slots that we call are declared.
#pragma once

#include "platform/Com.h"

/// Offered while the host applies a filter to a selection instead of playing. The filters only ask whether it is there.
struct IMfxSelection : IUnknown {
    static constexpr GUID kIid = com::Guid("{838C6961-0C50-11D2-A8E0-0000A0090DAF}");
};

/// A host with this interface calls `OnInput` regularly between `BeginPulse` and `EndPulse`, input or not.
struct HostInputPulse : IUnknown {
    static constexpr GUID kIid = com::Guid("{F5C46121-3C4A-11D2-A8E0-0000A0090DAF}");

    virtual HRESULT STDMETHODCALLTYPE GetInputOffset(std::int32_t* msecs) = 0;
    virtual HRESULT STDMETHODCALLTYPE BeginPulse() = 0;
    virtual HRESULT STDMETHODCALLTYPE EndPulse() = 0;
};

struct DocumentFactory : IUnknown {
    static constexpr GUID kIid = com::Guid("{F228EE01-DE34-11D2-A8E0-0000A0090DAF}");
    static constexpr GUID kDocumentIid = com::Guid("{089058C1-EEB3-11D2-A8E0-0000A0090DAF}");

    virtual HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, const GUID& iid, void** document) = 0;
};

struct HostInstrument : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetName(char* name, int size) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetKeyNameCount(int* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetKeyName(int index, char* name, int size) = 0;
};

struct HostInstruments : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetCount(int* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetAt(int index, HostInstrument** instrument) = 0;
};

/// The slots here and in the two interfaces above are known; their argument lists are inferred.
struct HostInstrumentList : IUnknown {
    static constexpr GUID kIid = com::Guid("{6BFCA001-043D-11D2-A8E0-0000A0090DAF}");

    virtual HRESULT STDMETHODCALLTYPE GetFirstCollection(HostInstruments** instruments) = 0;
    virtual HRESULT STDMETHODCALLTYPE Slot4() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSecondCollection(HostInstruments** instruments) = 0;
};

/// Held while connected, never called.
struct HostInterfaceA : IUnknown {
    static constexpr GUID kIid = com::Guid("{A489E601-0247-11D2-A8E0-0000A0090B97}");
};

/// Held while connected, never called.
struct HostInterfaceB : IUnknown {
    static constexpr GUID kIid = com::Guid("{FA1B1A27-8B1E-4C4C-9EAE-F8C60E05381D}");
};
