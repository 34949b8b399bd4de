// The sequencer's window around a filter's property page.
#pragma once

#include "platform/Com.h"
#include "platform/ui/Controls.h"

namespace host {

/// An empty top-level window, for a page or a view.
class Frame : public ui::Control {
public:
    explicit Frame(const std::string& title);
    ~Frame() { DestroyWindow(window_); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    void ShowWithClientSize(SIZE size) const;

    /// Leaves the window to a person's mouse and keyboard, until they close it.
    void RunUntilClosed() const;
};

/// Opens the page that the filter names, and closes it in the order that the hosts keep.
class PageFrame final : public Frame, com::Embedded<IPropertyPageSite> {
public:
    explicit PageFrame(IUnknown& filter);
    ~PageFrame() override;

    IPropertyPage& Page() const { return *page_; }
    HWND PageWindow() const { return GetWindow(window_, GW_CHILD); }

private:
    HRESULT STDMETHODCALLTYPE OnStatusChange(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetLocaleID(LCID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return S_FALSE; }

    com::Ptr<IPropertyPage> page_;
};

}  // namespace host
