#include "platform/ui/Window.h"

#include "platform/Com.h"
#include "platform/win32/Instance.h"

namespace ui {
namespace {

constexpr char kObjectProperty[] = "Trolvane.Window";

}  // namespace

WindowClass::WindowClass(const char* name, UINT style, HBRUSH background) : name_(name) {
    const WNDCLASSA description{.style = style,
                                .lpfnWndProc = DefWindowProcA,
                                .hInstance = platform::Instance(),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = background,
                                .lpszClassName = name};
    RegisterClassA(&description);
}

WindowClass::~WindowClass() {
    UnregisterClassA(name_, platform::Instance());
}

Window::~Window() {
    Detach();
}

void Window::Attach(HWND window) {
    Detach();
    if (!window || !SetPropA(window, kObjectProperty, this)) return;
    window_ = window;
    previous_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(window, GWLP_WNDPROC, LONG_PTR(Procedure)));
}

void Window::Detach() {
    if (!window_) return;
    SetWindowLongPtrA(window_, GWLP_WNDPROC, LONG_PTR(previous_));
    RemovePropA(window_, kObjectProperty);
    window_ = nullptr;
}

void Window::Destroy() {
    if (window_) DestroyWindow(window_);
}

LRESULT Window::Default(const Message& message) const {
    return window_ ? CallWindowProcA(previous_, window_, message.id, message.wParam, message.lParam) : 0;
}

LRESULT Window::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept {
    auto* self = static_cast<Window*>(GetPropA(window, kObjectProperty));
    if (!self) return DefWindowProcA(window, id, wParam, lParam);

    const WNDPROC previous = self->previous_;  // the handler may end the object's life
    Answer answer;
    if (id == WM_NCDESTROY) {
        self->Detach();
    } else {
        com::Guarded([&] { answer = self->OnMessage({id, wParam, lParam}); });
    }
    return answer ? *answer : CallWindowProcA(previous, window, id, wParam, lParam);
}

}  // namespace ui
