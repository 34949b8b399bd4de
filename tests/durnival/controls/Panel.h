// A window that stands for the tab around the controls under test.
#pragma once

#include "platform/ui/Window.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/User.h"

class Panel {
public:
    /// `listener` hears what a dialog would.
    explicit Panel(std::function<void(const ui::Message&)> listener) : listener_(std::move(listener)) {
        hook_.Attach(frame_.Handle());
        frame_.ShowWithClientSize({640, 400});
    }

    HWND Handle() const { return frame_.Handle(); }

private:
    ui::Answer OnMessage(const ui::Message& message) {
        if (message.id == WM_GETFONT) return LRESULT(GetStockObject(DEFAULT_GUI_FONT));
        if (const ui::Answer answer = ui::Window::Reflect(message)) return answer;
        listener_(message);
        return {};
    }

    std::function<void(const ui::Message&)> listener_;
    host::Frame frame_{"Controls"};
    ui::Hook hook_{[this](const ui::Message& message) { return OnMessage(message); }};
};
