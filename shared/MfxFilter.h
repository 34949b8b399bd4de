// What both filter objects are to a host: three faces, a class id and one property page.
#pragma once

#include <map>
#include <mutex>

#include "shared/MfxInterfaces.h"
#include "shared/Module.h"

/// A filter derives from this and names its ids as the static members `kClassId` and `kPageClassId`.
template <class Filter>
class MfxFilter : public com::Object<IMfxEventFilter, IPersistStream, ISpecifyPropertyPages> {
public:
    /// The filter behind an object that the host hands to a page; null when the object is something else. Only its
    /// identity is asked for, since an object of another module may well say yes to the class id too.
    static com::Ptr<Filter> From(IUnknown* object) {
        const com::Ptr<IUnknown> identity = com::Query<IUnknown>(object);  // which keeps a filter alive meanwhile
        const std::lock_guard lock{Living().mutex};
        const auto found = Living().filters.find(identity.Get());
        return found == Living().filters.end() ? nullptr : com::Ptr<Filter>{static_cast<Filter*>(found->second)};
    }

    HRESULT STDMETHODCALLTYPE GetClassID(GUID* classId) noexcept override {
        if (!classId) return E_POINTER;
        *classId = Filter::kClassId;
        return S_OK;
    }

    /// The hosts save a filter with the project in any case.
    HRESULT STDMETHODCALLTYPE IsDirty() noexcept override { return S_FALSE; }

    HRESULT STDMETHODCALLTYPE GetPages(CAUUID* pages) noexcept override {
        if (!pages) return E_POINTER;
        pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
        pages->cElems = pages->pElems ? 1 : 0;
        if (!pages->pElems) return E_OUTOFMEMORY;
        *pages->pElems = Filter::kPageClassId;
        return S_OK;
    }

protected:
    MfxFilter() {
        const std::lock_guard lock{Living().mutex};
        Living().filters.emplace(Unknown(), this);
    }
    ~MfxFilter() override {
        const std::lock_guard lock{Living().mutex};
        Living().filters.erase(Unknown());
    }

private:
    /// The filters of this module, by identity.
    struct Register {
        std::mutex mutex;
        std::map<const IUnknown*, MfxFilter*> filters;
    };
    static Register& Living() {
        static Register living;
        return living;
    }

    ModuleUse moduleUse_;
};
