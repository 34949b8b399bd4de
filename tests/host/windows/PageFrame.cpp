/*
 * Makes a top-level window and, in PageFrame, opens a filter's property page in it. The page gets
 * its site and the filter before its size is read and it is activated. The destructor takes these
 * back in reverse order, while the window still exists, because the base class destroys it
 * afterwards.
 */
#include "tests/host/windows/PageFrame.h"

#include <stdexcept>

#include "platform/ui/Window.h"
#include "platform/win32/Instance.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/User.h"

namespace host {
namespace {

constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

com::Ptr<IPropertyPage> CreatePageOf(IUnknown& filter) {
    CAUUID pages{};
    com::Query<ISpecifyPropertyPages>(&filter)->GetPages(&pages);
    // GetPages allocates the array for the caller; the handle frees it even when the count makes
    // this throw.
    const platform::Handle<GUID*, CoTaskMemFree> ids{pages.pElems};
    if (pages.cElems != 1) throw std::runtime_error{"The filter does not name one page"};
    return com::Query<IPropertyPage>(CreateInstance(*ids).Get());
}

}  // namespace

Frame::Frame(const std::string& title) {
    static const ui::WindowClass frameClass{"TestHostFrame", 0, GetSysColorBrush(COLOR_BTNFACE)};
    window_ = CreateWindowExA(WS_EX_CONTROLPARENT, frameClass.Name(), title.c_str(), kFrameStyle, 0, 0, 100, 100,
                              nullptr, nullptr, platform::Instance(), nullptr);
}

void Frame::ShowWithClientSize(SIZE size) const {
    RECT bounds{0, 0, size.cx, size.cy};
    AdjustWindowRect(&bounds, kFrameStyle, FALSE);
    // The border and caption give a negative left and top. With -3 and -22, the shift by 3 and 22
    // puts the window at 0, 0 and keeps its size.
    OffsetRect(&bounds, -bounds.left, -bounds.top);
    SetBounds(bounds);
    ShowWindow(window_, SW_SHOWNORMAL);
    SetForegroundWindow(window_);
}

void Frame::RunUntilClosed() const {
    // The end of the window ends the loop, not a quit message.
    while (IsWindow(window_)) {
        WaitMessage();
        Pump();
    }
}

PageFrame::PageFrame(IUnknown& filter) : Frame("Test host"), page_(CreatePageOf(filter)) {
    IUnknown* objects[] = {&filter};
    PROPPAGEINFO info{.cb = sizeof info};
    page_->SetPageSite(this);
    page_->SetObjects(1, objects);
    page_->GetPageInfo(&info);
    SetWindowTextW(window_, info.pszTitle);
    CoTaskMemFree(info.pszTitle);

    ShowWithClientSize(info.size);
    const RECT bounds{0, 0, info.size.cx, info.size.cy};
    if (page_->Activate(window_, &bounds, FALSE) != S_OK) throw std::runtime_error{"The page does not open"};
    Pump();
}

PageFrame::~PageFrame() {
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_->SetPageSite(nullptr);
}

}  // namespace host
