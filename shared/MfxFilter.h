// What both filter objects are to a host: three faces, a class id and one property page.
#pragma once

#include "shared/MfxInterfaces.h"
#include "shared/Module.h"

/// A filter derives from this and names its ids as the static members `kClassId` and `kPageClassId`.
template <class Filter>
class MfxFilter : public com::Object<IMfxEventFilter, IPersistStream, ISpecifyPropertyPages> {
public:
    /// The filter behind an object that the host hands to a page; null when the object is something else.
    static com::Ptr<Filter> From(IUnknown* object) {
        void* filter = nullptr;
        if (FAILED(object->QueryInterface(Filter::kClassId, &filter))) return nullptr;
        return com::Ptr<Filter>::Adopt(static_cast<Filter*>(filter));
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

private:
    void* FindFace(const GUID& iid) noexcept override {
        return iid == Filter::kClassId ? static_cast<Filter*>(this) : Object::FindFace(iid);
    }

    ModuleUse moduleUse_;
};
