#include "platform/ui/Dialog.h"

#include <commctrl.h>

#include "platform/win32/Instance.h"

namespace ui {
namespace {

/// Registers the classes that templates name, and gives the template's resource name.
const char* Prepared(int templateId) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    return MAKEINTRESOURCEA(templateId);
}

/// A dialog procedure returns the answer to these messages itself, and stores the answer to any other.
bool AnswersDirectly(UINT id) {
    return id == WM_INITDIALOG || (id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC) || id == WM_CHARTOITEM ||
           id == WM_VKEYTOITEM || id == WM_COMPAREITEM;
}

INT_PTR CALLBACK IgnoreAll(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

}  // namespace

Dialog::~Dialog() {
    if (!window_) return;
    SetWindowLongPtrA(window_, DWLP_USER, 0);
    DestroyWindow(window_);
}

bool Dialog::Create(HWND parent) {
    modal_ = false;
    return CreateDialogParamA(platform::Instance(), Prepared(templateId_), parent, Procedure, LPARAM(this)) != nullptr;
}

void Dialog::Destroy() {
    if (window_) DestroyWindow(window_);
}

bool Dialog::DoModal(HWND owner) {
    modal_ = true;
    return DialogBoxParamA(platform::Instance(), Prepared(templateId_), GetAncestor(owner, GA_ROOT), Procedure,
                           LPARAM(this)) == IDOK;
}

std::optional<SIZE> Dialog::MeasureTemplate() const {
    const HWND probe =
        CreateDialogParamA(platform::Instance(), Prepared(templateId_), GetDesktopWindow(), IgnoreAll, 0);
    if (!probe) return std::nullopt;
    const RECT bounds = Control{probe}.Bounds();
    DestroyWindow(probe);
    return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
}

com::Ptr<IUnknown> Dialog::LifetimeAround(HWND window) {
    for (; window; window = GetParent(window)) {
        const bool isDialog = GetClassLongPtrA(window, GCW_ATOM) == ULONG_PTR(WC_DIALOG);
        if (!isDialog || GetWindowLongPtrA(window, DWLP_DLGPROC) != LONG_PTR(Procedure)) continue;
        auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
        return com::Ptr<IUnknown>{dialog ? dialog->Lifetime() : nullptr};
    }
    return nullptr;
}

INT_PTR Dialog::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept {
    if (id == WM_INITDIALOG) {
        SetWindowLongPtrA(window, DWLP_USER, lParam);
        reinterpret_cast<Dialog*>(lParam)->window_ = window;
    }
    auto* self = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
    if (!self) return FALSE;
    if (id == WM_NCDESTROY) {
        SetWindowLongPtrA(window, DWLP_USER, 0);
        self->window_ = nullptr;
        return FALSE;
    }

    const com::Ptr<IUnknown> alive{self->Lifetime()};
    Answer answer;
    com::Guarded([&] { answer = self->Dispatch({id, wParam, lParam}); });
    if (!answer) return FALSE;
    if (AnswersDirectly(id)) return *answer;
    SetWindowLongPtrA(window, DWLP_MSGRESULT, *answer);
    return TRUE;
}

Answer Dialog::Dispatch(const Message& message) {
    if (const Answer answer = Window::Reflect(message)) return answer;
    if (const Answer answer = OnMessage(message)) return answer;
    switch (message.id) {
    case WM_INITDIALOG:
        OnInitDialog();
        return modal_;  // a page inside the host's window leaves the focus where it is
    case WM_COMMAND:
        Command(LOWORD(message.wParam), HIWORD(message.wParam));
        return 0;
    case WM_NOTIFY:
        return OnNotify(message.Record<NMHDR>());
    default:
        return {};
    }
}

void Dialog::Command(int id, int code) {
    if (id != IDOK && id != IDCANCEL) {
        OnCommand(id, code);
    } else if (modal_) {
        if (id == IDOK) OnOK();
        EndDialog(window_, id);
    }
}

}  // namespace ui
