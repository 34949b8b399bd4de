// A filter's property page: a dialog that the host places inside a window of its own. [user-interface thread]
#pragma once

#include "platform/Com.h"
#include "platform/ui/Dialog.h"
#include "shared/Module.h"

/// Edits take effect at once, so the page is never dirty. While it is open it stands in the page registry.
class PropertyPage : public com::Object<IPropertyPage>, public ui::Dialog {
public:
    HRESULT STDMETHODCALLTYPE SetPageSite(IPropertyPageSite* site) noexcept override;
    HRESULT STDMETHODCALLTYPE Activate(HWND parent, const RECT* bounds, BOOL modal) noexcept override;
    HRESULT STDMETHODCALLTYPE Deactivate() noexcept override;
    HRESULT STDMETHODCALLTYPE GetPageInfo(PROPPAGEINFO* info) noexcept override;
    HRESULT STDMETHODCALLTYPE Show(UINT command) noexcept override;
    HRESULT STDMETHODCALLTYPE Move(const RECT* bounds) noexcept override;
    HRESULT STDMETHODCALLTYPE IsPageDirty() noexcept override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE Apply() noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Help(const OLECHAR* folder) noexcept override;
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) noexcept override { return E_NOTIMPL; }

protected:
    PropertyPage(int templateId, const wchar_t* title) : Dialog(templateId), title_(title) {}

    /// The filter that the page edits, as the page registry knows it; null when there is none.
    virtual const void* FilterKey() const = 0;

    /// The window exists and is about to be shown.
    virtual void OnActivated() {}

    /// Brings the page registry up to date after `SetObjects` has changed the filter of an open page.
    void RegisterWindow();

    /// An override passes on what it does not handle.
    ui::Answer OnMessage(const ui::Message& message) override;

    IUnknown* Lifetime() override { return closing_ ? nullptr : Unknown(); }

private:
    void OnLastRelease() noexcept override;

    ModuleUse moduleUse_;
    const wchar_t* title_;
    com::Ptr<IPropertyPageSite> site_;
    bool closing_ = false;
};
