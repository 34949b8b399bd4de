#include "platform/ui/GridCell.h"

#include <algorithm>

namespace ui {

Answer CellEditor::EndOnKeys(const Message& message, std::initializer_list<int> movingKeys) const {
    const int key = int(message.wParam);
    const bool ends = key == VK_RETURN || key == VK_TAB || key == VK_ESCAPE;
    switch (message.id) {
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB;
    case WM_KEYDOWN:
        return ends || std::ranges::count(movingKeys, key) > 0 ? EndAfter(0, key) : Answer{};
    case WM_CHAR:
        return ends ? Answer{0} : Answer{};  // would beep
    default:
        return {};
    }
}

LRESULT CellEditor::EndAfter(LRESULT answer, int endKey) const {
    if (const auto end = onEnd) end(endKey);  // a copy, since this object may not survive the call
    return answer;
}

}  // namespace ui
