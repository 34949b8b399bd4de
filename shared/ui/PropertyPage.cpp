/*
 * Lets a COM host open, place, show and close a dialog as a property page. The window handle
 * serves as the state: activation needs it absent, deactivation and showing need it present. An
 * open page with a filter is entered in the page registry, and the WM_DESTROY handler takes it out
 * again, whichever path destroys the window.
 */
#include "shared/ui/PropertyPage.h"

#include <cwchar>

#include "platform/Web.h"
#include "shared/PageRegistry.h"

HRESULT PropertyPage::SetPageSite(IPropertyPageSite* site) noexcept {
    // A site may be set only when there is none and cleared only when there is one, so a host that
    // changes sites has to pass null in between.
    if (bool(site) == bool(site_)) return E_UNEXPECTED;
    site_ = com::Ptr<IPropertyPageSite>{site};
    return S_OK;
}

HRESULT PropertyPage::Activate(HWND parent, const RECT* bounds, BOOL) noexcept {
    if (!bounds) return E_POINTER;
    if (Handle()) return E_UNEXPECTED;
    if (!Create(parent)) return E_OUTOFMEMORY;
    const com::Ptr<IUnknown> alive{Lifetime()};  // `OnActivated` may wait in a message box
    return com::Guarded([&] {
        RegisterWindow();
        OnActivated();
        Move(bounds);
        return Show(SW_SHOWNORMAL);
    });
}

HRESULT PropertyPage::Deactivate() noexcept {
    if (!Handle()) return E_UNEXPECTED;
    Destroy();
    return S_OK;
}

HRESULT PropertyPage::GetPageInfo(PROPPAGEINFO* info) noexcept {
    if (!info) return E_POINTER;
    // The length counts the terminating null. The copy comes from the COM task allocator because
    // the host is the one to free it.
    const std::size_t length = std::wcslen(title_) + 1;
    auto* title = static_cast<wchar_t*>(CoTaskMemAlloc(length * sizeof(wchar_t)));
    if (!title) return E_OUTOFMEMORY;
    std::wmemcpy(title, title_, length);
    *info = {.cb = sizeof *info, .pszTitle = title, .size = MeasureTemplate().value_or(SIZE{100, 100})};
    return S_OK;
}

HRESULT PropertyPage::Show(UINT command) noexcept {
    if (!Handle()) return E_UNEXPECTED;
    if (command != SW_HIDE && command != SW_SHOWNORMAL && command != SW_SHOW) return E_INVALIDARG;
    ShowWindow(Handle(), int(command));
    return S_OK;
}

HRESULT PropertyPage::Move(const RECT* bounds) noexcept {
    if (!bounds) return E_POINTER;
    if (Handle()) SetBounds(*bounds);
    return S_OK;
}

HRESULT PropertyPage::Help(const OLECHAR*) noexcept {
    com::Guarded([] { platform::ShowHelpFile(ModuleFilePath("chm")); });
    return S_FALSE;
}

void PropertyPage::RegisterWindow() {
    // Removing the old entry first lets the same call serve a changed filter; with a null key the
    // page then stays out of the registry.
    UnregisterPageWindow(Handle());
    if (Handle() && FilterKey()) RegisterPageWindow(Handle(), FilterKey(), this);
}

ui::Answer PropertyPage::OnMessage(const ui::Message& message) {
    if (message.id == WM_DESTROY) UnregisterPageWindow(Handle());
    return {};
}

void PropertyPage::OnLastRelease() noexcept {
    // Not every host deactivates first, and the window must go while the whole object is still there to hear of it.
    closing_ = true;
    Destroy();
    Object::OnLastRelease();
}
