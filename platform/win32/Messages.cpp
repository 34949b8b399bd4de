#include "platform/Messages.h"

namespace platform {

void PostToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window) PostMessageA(window, message, wParam, lParam);
}

LRESULT SendToWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr UINT kPatienceMs = 250;
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutA(window, message, wParam, lParam, SMTO_NORMAL, kPatienceMs, &answer)) return LRESULT(answer);
    PostToWindow(window, message, wParam, lParam);
    return 0;
}

}  // namespace platform
