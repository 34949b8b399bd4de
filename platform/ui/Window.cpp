#include "platform/ui/Window.h"

#include "platform/Com.h"
#include "platform/ui/Dialog.h"
#include "platform/win32/Instance.h"

namespace ui {
namespace {

constexpr char kObjectProperty[] = "Trolvane.Window";

}  // namespace

LRESULT AnswerWithText(const Message& message, const std::string& text) {
    if (message.id == WM_GETTEXTLENGTH) return LRESULT(text.size());
    if (message.wParam == 0) return 0;
    char* buffer = &message.Record<char>();
    const std::size_t length = text.copy(buffer, message.wParam - 1);
    buffer[length] = '\0';
    return LRESULT(length);
}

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

Answer Window::Reflect(const Message& message) {
    HWND sender = nullptr;
    if (message.id == WM_COMMAND) sender = reinterpret_cast<HWND>(message.lParam);
    if (message.id == WM_DRAWITEM && message.Record<DRAWITEMSTRUCT>().CtlType != ODT_MENU) {
        sender = message.Record<DRAWITEMSTRUCT>().hwndItem;
    }
    auto* control = sender ? static_cast<Window*>(GetPropA(sender, kObjectProperty)) : nullptr;
    return control ? control->OnReflected(message) : Answer{};
}

LRESULT Window::Default(const Message& message) const {
    return window_ ? CallWindowProcA(previous_, window_, message.id, message.wParam, message.lParam) : 0;
}

LRESULT Window::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept {
    auto* self = static_cast<Window*>(GetPropA(window, kObjectProperty));
    if (!self) return DefWindowProcA(window, id, wParam, lParam);

    const com::Ptr<IUnknown> alive = Dialog::LifetimeAround(window);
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
