#include "shared/ComServer.h"

#include "platform/Files.h"
#include "shared/Module.h"
#include "shared/Text.h"

namespace {

std::atomic<int> serverLocks = 0;

class CClassFactory final : public com::Object<IClassFactory> {
public:
    explicit CClassFactory(const ComClass& served) : served_(served) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, const GUID& iid, void** out) noexcept override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return com::Guarded([&] { return served_.create()->QueryInterface(iid, out); });
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) noexcept override {
        serverLocks += lock ? 1 : -1;
        return S_OK;
    }

private:
    const ComClass& served_;
};

registry::Key ClassKey(const ComClass& served, const char* below = "") {
    return {registry::Root::Classes, "CLSID\\" + GuidText(served.id) + below};
}

/// Where the hosts look for MIDI filters.
registry::Key FilterListKey(const ComClass& filter) {
    return {registry::Root::LocalMachine, "Software\\Cakewalk Music Software\\MIDI Filters\\" + GuidText(filter.id)};
}

bool RegisterClassKeys(const ComClass& served, const char* threadingModel) {
    const registry::Key server = ClassKey(served, "\\InprocServer32");
    return registry::WriteText(ClassKey(served), "", served.name) &&
           registry::WriteText(server, "", platform::ModulePath()) &&
           (!threadingModel || registry::WriteText(server, "ThreadingModel", threadingModel));
}

}  // namespace

HRESULT ComServer::GetClassObject(const GUID& classId, const GUID& iid, void** out) const noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (classId != filter.id && classId != page.id) return CLASS_E_CLASSNOTAVAILABLE;
    const ComClass& served = classId == filter.id ? filter : page;
    return com::Guarded([&] { return com::Make<CClassFactory>(served)->QueryInterface(iid, out); });
}

HRESULT ComServer::CanUnloadNow() noexcept {
    return ModuleUse::Any() || serverLocks != 0 ? S_FALSE : S_OK;
}

HRESULT ComServer::Register() const noexcept {
    return com::Guarded([&] {
        const bool done = RegisterClassKeys(filter, threadingModel) && RegisterClassKeys(page, threadingModel) &&
                          registry::CreateKey(FilterListKey(filter));
        return done ? S_OK : SELFREG_E_CLASS;
    });
}

HRESULT ComServer::Unregister() const noexcept {
    return com::Guarded([&] {
        HRESULT result = S_OK;
        for (const registry::Key& key : {FilterListKey(filter), ClassKey(filter), ClassKey(page)}) {
            if (!registry::DeleteTree(key)) result = SELFREG_E_CLASS;
        }
        return result;
    });
}

std::string GuidText(const GUID& id) {
    const auto* last = id.Data4;
    return Format("{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(id.Data1), id.Data2, id.Data3, last[0],
                  last[1], last[2], last[3], last[4], last[5], last[6], last[7]);
}
