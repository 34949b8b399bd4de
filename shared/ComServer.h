// The in-process server of an MFX filter and its property page: class factories and self-registration.
#pragma once

#include <string>

#include "platform/Com.h"

struct ComClass {
    GUID id;
    const char* name;
    com::Ptr<IUnknown> (*create)();
};

template <class T>
com::Ptr<IUnknown> CreateObject() {
    return com::Ptr<IUnknown>{com::Make<T>()->Unknown()};
}

/// [any thread]
struct ComServer {
    ComClass filter;
    ComClass page;
    const char* threadingModel = nullptr;

    HRESULT GetClassObject(const GUID& classId, const GUID& iid, void** out) const noexcept;
    static HRESULT CanUnloadNow() noexcept;

    /// Both answer SELFREG_E_CLASS when the registry refuses, as it does to anyone but an administrator.
    HRESULT Register() const noexcept;
    HRESULT Unregister() const noexcept;
};

/// Each filter DLL defines this, and the exports in shared/server/ serve it.
extern const ComServer kComServer;

/// The registry form of an id.
std::string GuidText(const GUID& id);
