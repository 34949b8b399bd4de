// Window messages. [any thread]
#pragma once

#include <System.h>

namespace platform {

void PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Waits for the window's answer. The window's thread may itself be waiting for the caller's, so across threads the
/// wait is short: after that the message is posted instead, and the answer is 0.
LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform
