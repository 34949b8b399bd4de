/*
 * Shows a filter's property page to the host through one reusable view. The first request creates
 * the page, then the window, then gives the page its site and filter, sizes and activates it, and
 * finally makes the view. Later requests hand out the same view while the window exists. If a step
 * fails, `Close` drops whatever was made, so a request never leaves a partial set behind.
 */
#include "VST_MFX_Wrapper/PageHost.h"

#include "platform/Prompts.h"
#include "platform/win32/Handle.h"
#include "shared/DebugLog.h"
#include "shared/Text.h"

namespace {

constexpr std::string_view kViewName = "MFC_VIEW";
constexpr int kViewOffset = 42;

class PageSite final : public com::Embedded<IPropertyPageSite> {
public:
    HRESULT STDMETHODCALLTYPE OnStatusChange(DWORD) noexcept override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetPageContainer(IUnknown**) noexcept override { return E_NOTIMPL; }
    // S_FALSE tells the page that the site did not use the keystroke, so the page goes on handling
    // it.
    HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) noexcept override { return S_FALSE; }

    HRESULT STDMETHODCALLTYPE GetLocaleID(LCID* locale) noexcept override {
        if (!locale) return E_INVALIDARG;
        *locale = GetUserDefaultLCID();
        return S_OK;
    }
};

/// One for all pages. A page that is in a dialog of its own outlives its window, and releases the site only then.
PageSite pageSite;

std::optional<SIZE> PageSize(IPropertyPage& page) {
    using TaskText = platform::Handle<OLECHAR*, CoTaskMemFree>;
    PROPPAGEINFO info{.cb = sizeof info};
    const HRESULT result = page.GetPageInfo(&info);
    DEBUG_LOG("GetPageInfo (%ld): sizeX = %ld   sizeY = %ld", result, info.size.cx, info.size.cy);
    if (FAILED(result)) return std::nullopt;
    // The page allocates these three texts and the caller must free them. The handles exist only
    // for that, as just the size is used.
    const TaskText title{info.pszTitle}, description{info.pszDocString}, helpFile{info.pszHelpFile};
    return info.size;
}

ModuleResult NoView() {
    DEBUG_LOG("PLUGIN_API CVST_MFX_Wrapper::createView out2");
    return kRefused;
}

}  // namespace

ModuleResult PageHost::CreateView(const char* name, IUnknown* filter, RECT* rect, IPlugView*& view) {
    DEBUG_LOG("PLUGIN_API CVST_MFX_Wrapper::createView '%s' in", name);
    if (name != kViewName) return NoView();

    // A host that destroys its window without detaching the view takes ours with it.
    if (!view_ || !winHost_.Handle()) {
        // A page and view left over from a lost window cannot be reused, so the whole set goes
        // before a new one is built.
        Close();
        if (!filter || FAILED(com::Guarded([&] { return openGUI(*filter); }))) {
            // `openGUI` can stop with the page or window already made; this drops them now and not
            // at the next request.
            Close();
            return E_FAIL;
        }
    }
    if (view_->IsAttached()) return NoView();

    if (rect) {
        // The host's own rectangle changes, and only in position: top 0 and bottom 300 become 42
        // and 342.
        OffsetRect(rect, 0, kViewOffset);
        view_->setRect(rect);
        DEBUG_LOG("   editor->setRect  rect %ld %ld %ld %ld", rect->left, rect->top, rect->right, rect->bottom);
    }
    // The temporary pointer adds a reference, which `Detach` passes to the host; `view_` keeps its
    // own.
    view = com::Ptr<IPlugView>{view_}.Detach();
    DEBUG_LOG("PLUGIN_API CVST_MFX_Wrapper::createView out1");
    return kAccepted;
}

// The view must forget the window before it is destroyed, because the host may hold its reference
// to the view for longer. This also works on a partial set, where `view_` is still null.
void PageHost::Close() {
    if (view_) view_->ForgetWindow();
    view_.Reset();
    page_.Reset();
    winHost_.Destroy();
}

// `view_` is set last, so a view exists only once the page is active in the window. `CreateView`
// relies on this when it tests `view_`.
HRESULT PageHost::openGUI(IUnknown& filter) {
    DEBUG_LOG("CVST_MFX_Wrapper::openGUI in");
    if (FAILED(CoCreateInstance(pageClassId_, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, page_.VoidOut()))) {
        return E_FAIL;
    }
    if (!CreateWinHost()) return E_FAIL;
    const std::optional<RECT> pageRect = ActivatePage(filter);
    if (!pageRect) return E_FAIL;

    view_ = com::Make<CMFCEditor>(winHost_, *pageRect);
    DEBUG_LOG("CVST_MFX_Wrapper::openGUI out (editor = %x)", AddressOf(view_.Get()));
    return S_OK;
}

bool PageHost::CreateWinHost() {
    // A child window cannot be made without a parent. The desktop is the one that it has while it is detached, too.
    if (winHost_.Create(GetDesktopWindow())) return true;
    // Read at once, before another system call can replace the error code.
    const DWORD error = GetLastError();
    platform::ShowMessage(error == ERROR_NOT_ENOUGH_MEMORY
                              ? "Failed to create host window."
                              : Format("Failed to create host window (Error %ld).", long(error)),
                          "Error", platform::Icon::Warning);
    return false;
}

std::optional<RECT> PageHost::ActivatePage(IUnknown& filter) {
    IUnknown* objects[] = {&filter};
    if (FAILED(page_->SetPageSite(&pageSite)) || FAILED(page_->SetObjects(1, objects))) return std::nullopt;
    const std::optional<SIZE> size = PageSize(*page_);
    if (!size) return std::nullopt;

    // The window, the page and later the view share this rectangle. It is as wide as the page
    // asks, and higher by the preset bar.
    const RECT rect{0, 0, size->cx, size->cy + kPresetBarHeight};
    winHost_.SetBounds(rect);
    if (FAILED(page_->Activate(winHost_.Handle(), &rect, FALSE))) return std::nullopt;
    DEBUG_LOG("   rect=  l=%ld t=%ld r=%ld b=%ld", rect.left, rect.top, rect.right, rect.bottom);
    return rect;
}
