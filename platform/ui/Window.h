// A window whose messages reach an object. [user-interface thread]
#pragma once

#include <functional>
#include <optional>

#include "platform/ui/Controls.h"

namespace ui {

struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;

    /// The record that `lParam` points to.
    template <class T>
    T& Record() const {
        return *reinterpret_cast<T*>(lParam);
    }

    /// Of a mouse message.
    POINT Point() const { return {short(LOWORD(lParam)), short(HIWORD(lParam))}; }
};

/// Whether a key such as VK_SHIFT was down when the current message was made.
inline bool IsHeld(int key) {
    return GetKeyState(key) < 0;
}

/// What a handler answers; nothing leaves the message to the default handling.
using Answer = std::optional<LRESULT>;

/// The answer to WM_GETTEXT or WM_GETTEXTLENGTH, for a window that makes up its text when asked.
LRESULT AnswerWithText(const Message& message, const std::string& text);

/// A window class of this module, registered for as long as the object lives. Make it a function's static, so that
/// it goes when the module does. Its windows do nothing until a `Window` is attached.
class WindowClass {
public:
    WindowClass(const char* name, UINT style, HBRUSH background = nullptr);
    ~WindowClass();
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    const char* Name() const { return name_; }

private:
    const char* name_;
};

/// Takes over the messages of a window of any class. The object may outlive its window and be attached again.
class Window : public Control {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void Attach(HWND window);
    void Destroy();

    /// A parent offers its messages here first, so that a control can draw itself and follow its own notifications.
    static Answer Reflect(const Message& message);

protected:
    /// An exception ends the handling of this message, and goes no further.
    virtual Answer OnMessage(const Message& message) = 0;

    /// The WM_COMMAND or WM_DRAWITEM that this control has sent to its parent. Without an answer the parent gets it
    /// too.
    virtual Answer OnReflected(const Message& /*message*/) { return {}; }

    /// What the window would have done without us.
    LRESULT Default(const Message& message) const;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) noexcept;
    void Detach();

    WNDPROC previous_ = nullptr;
};

/// Hands a function the messages of a window that is a part of some control.
class Hook final : public Window {
public:
    explicit Hook(std::function<Answer(const Message&)> handler) : handler_(std::move(handler)) {}
    using Window::Default;

private:
    Answer OnMessage(const Message& message) override { return handler_(message); }

    std::function<Answer(const Message&)> handler_;
};

}  // namespace ui
