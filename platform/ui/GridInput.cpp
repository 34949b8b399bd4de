#include "platform/ui/Grid.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace ui {
namespace {

constexpr UINT_PTR kDragTimer = 1;
constexpr UINT kDragScrollMs = 60;

bool IsMovement(int key) {
    return key >= VK_PRIOR && key <= VK_DOWN;
}

void PutOnClipboard(HWND owner, const std::string& text) {
    if (!OpenClipboard(owner)) return;
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (void* bytes = GlobalLock(memory)) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
        if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
}

}  // namespace

Answer CGridCtrl::OnInput(const Message& message) {
    switch (message.id) {
    case WM_GETDLGCODE:
        return WantedKeys(int(message.wParam));
    case WM_KEYDOWN:
        return OnKey(int(message.wParam)) ? Answer{0} : Answer{};
    case WM_CHAR:
        if (message.wParam < ' ' && message.wParam != VK_BACK) return 0;
        if (edit_) return edit_->editor.window.Send(WM_CHAR, message.wParam, message.lParam);
        BeginEdit(int(message.wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnPress(message.Point(), message.wParam);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() != window_) return 0;
        if (message.wParam & MK_LBUTTON) {
            OnDrag(message.Point());
        } else {
            ReleaseCapture();  // the button came up while the owner showed a message box
        }
        return 0;
    case WM_TIMER:
        if (POINT point; GetCapture() == window_ && GetCursorPos(&point) && ScreenToClient(window_, &point)) {
            OnDrag(point);
        }
        return 0;
    case WM_LBUTTONUP:
        OnRelease();
        return 0;
    case WM_CAPTURECHANGED:
        KillTimer(window_, kDragTimer);
        editOnRelease_ = false;
        return 0;
    default:
        return {};
    }
}

LRESULT CGridCtrl::WantedKeys(int key) const {
    const bool wanted = (key == VK_RETURN && focus_.IsValid()) || (key == VK_TAB && CellAfter(key) != focus_);
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (wanted ? DLGC_WANTMESSAGE : 0);
}

bool CGridCtrl::OnKey(int key) {
    const bool control = IsHeld(VK_CONTROL);
    const bool shift = IsHeld(VK_SHIFT);
    GridNotification record{{}, focus_};
    if (IsMovement(key) || key == VK_TAB) {
        if (!EndEdit(0)) return true;
        const CellId cell = CellAfter(key);
        if (key == VK_TAB && cell == focus_) {
            SetFocus(GetNextDlgTabItem(GetParent(window_), window_, shift));
        } else {
            MoveFocus(cell, shift && key != VK_TAB ? Selecting::kRange : Selecting::kAlone);
        }
    } else if (key == VK_RETURN || key == VK_F2 || key == VK_F4) {
        BeginEdit(key == VK_RETURN ? CellEditor::kByEnter : CellEditor::kByCommand);
    } else if (key == VK_INSERT && !shift) {
        if (control) CopySelection();
        Notify(kGridInsert, record);
    } else if (key == VK_DELETE && focus_.IsValid()) {
        Notify(kGridDelete, record);
    } else if (key == 'C' && control) {
        CopySelection();
    } else if (key == 'A' && control) {
        rows_.Select(0, RowCount() - 1);
        InvalidateRect(window_, nullptr, FALSE);
    } else {
        return false;
    }
    return true;
}

void CGridCtrl::OnPress(POINT point, WPARAM buttons) {
    if (!EndEdit(0)) return;
    SetFocus(window_);
    const CellId cell = CellAt(point);
    if (!cell.IsValid()) return;

    const Selecting selecting = buttons & MK_CONTROL ? Selecting::kToggle
                                : buttons & MK_SHIFT ? Selecting::kRange
                                                     : Selecting::kAlone;
    const bool again = cell == focus_;
    if (!MoveFocus(cell, selecting) || selecting == Selecting::kToggle) return;
    SetCapture(window_);
    pressedLine_ = point.y / rowHeight_;
    // Not yet: a list that opened now would take the release of this button for a choice.
    editOnRelease_ = again && selecting == Selecting::kAlone;
}

void CGridCtrl::OnDrag(POINT point) {
    if (!focus_.IsValid()) return;
    const bool outside = point.y < rowHeight_ || point.y >= ClientArea().bottom;
    if (outside) SetTimer(window_, kDragTimer, kDragScrollMs, nullptr);
    const int line = point.y < rowHeight_ ? -1 : std::min<int>(point.y / rowHeight_ - 1, PageRows());
    const int row = std::clamp(topRow_ + line, 0, RowCount() - 1);
    // The row that was pressed may have moved from under a pointer that has not.
    if (row == focus_.row || (!outside && point.y / rowHeight_ == pressedLine_)) return;
    pressedLine_ = -1;
    editOnRelease_ = false;
    MoveFocus({row, focus_.column}, Selecting::kRange);
}

void CGridCtrl::OnRelease() {
    if (GetCapture() != window_) return;
    const bool edit = editOnRelease_;
    ReleaseCapture();
    if (edit) BeginEdit(CellEditor::kByClick);
}

CellId CGridCtrl::CellAfter(int key) const {
    if (RowCount() == 0) return focus_;
    if (!focus_.IsValid()) return {topRow_, 0};

    const int lastRow = RowCount() - 1;
    const int lastColumn = ColumnCount() - 1;
    const auto at = [&](int row, int column) { return CellId{std::clamp(row, 0, lastRow), column}; };
    const auto startOf = [&](int row, int column) { return CellId{row, RunOf(RowAt(row), column).first}; };
    const auto [row, column] = focus_;
    const Run run = RunOf(RowAt(row), column);
    const bool wrap = key == VK_TAB;
    if (wrap && IsHeld(VK_CONTROL)) return focus_;
    if (wrap) key = IsHeld(VK_SHIFT) ? VK_LEFT : VK_RIGHT;

    switch (key) {
    case VK_LEFT:
        if (run.first > 0) return startOf(row, run.first - 1);
        return wrap && row > 0 ? startOf(row - 1, lastColumn) : focus_;
    case VK_RIGHT:
        if (run.last < lastColumn) return {row, run.last + 1};
        return wrap && row < lastRow ? CellId{row + 1, 0} : focus_;
    case VK_UP:
        return at(row - 1, column);
    case VK_DOWN:
        return at(row + 1, column);
    case VK_PRIOR:
        return at(row - PageRows(), column);
    case VK_NEXT:
        return at(row + PageRows(), column);
    case VK_HOME:
        return IsHeld(VK_CONTROL) ? at(0, column) : CellId{row, 0};
    case VK_END:
        return IsHeld(VK_CONTROL) ? at(lastRow, column) : startOf(row, lastColumn);
    default:
        return focus_;
    }
}

void CGridCtrl::PlaceFocus(CellId cell, Selecting selecting) {
    if (cell.IsValid()) cell.column = std::clamp(cell.column, 0, ColumnCount() - 1);
    focus_ = cell;
    if (selecting != Selecting::kRange || anchorRow_ < 0) anchorRow_ = cell.row;
    if (selecting == Selecting::kToggle) {
        rows_.Select(cell.row, cell.row, !rows_.IsSelected(cell.row));
    } else {
        rows_.SelectNone();
        rows_.Select(anchorRow_, cell.row);
    }
    if (cell.IsValid()) ScrollIntoView(cell);
    InvalidateRect(window_, nullptr, FALSE);
}

bool CGridCtrl::MoveFocus(CellId cell, Selecting selecting) {
    const bool moved = cell != focus_;
    PlaceFocus(cell, selecting);
    GridNotification record{{}, focus_};
    return !moved || Notify(kGridFocusMoved, record);
}

void CGridCtrl::CopySelection() const {
    std::string text;
    for (const int row : rows_.Selection()) {
        for (const char* separator = ""; const GridCell& cell : RowAt(row)) {
            text += std::exchange(separator, "\t") + cell.text;
        }
        text += "\r\n";
    }
    if (!text.empty()) PutOnClipboard(window_, text);
}

}  // namespace ui
