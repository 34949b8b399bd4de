/*
 * Runs the drop-down editors: a list from which one entry is chosen, with or without a field to
 * type in, and a list of check boxes. Both fit a combo box over the cell and turn CBN_CLOSEUP into
 * a posted kListClosed, which is where a closed list may end the edit. In the choice list, chosen_
 * links the notifications to that end: it decides whether closing keeps or cancels, and what
 * Result returns for a list without typing.
 */
#include "Durnival/ui/controls/InPlaceList.h"

#include <commctrl.h>

#include <algorithm>

#include "Durnival/ui/controls/InPlaceEdit.h"

namespace {

/// Posted, so that the combo box has settled its text and let go of the mouse before the grid's owner takes over.
constexpr UINT kListClosed = WM_APP;
constexpr DWORD kComboStyle = WS_VSCROLL | CBS_AUTOHSCROLL;

/// Fills the box, lays it exactly over the cell, and makes its list wide enough for every entry.
void FitToCell(ui::ComboBox combo, const std::vector<std::string>& entries, RECT cell, int visibleRows, int indent) {
    combo.Fill(entries);
    combo.WidenList(indent);

    const RECT closed = combo.Bounds();
    // Only the height of the selection field can be set, not that of the frame around it. If the
    // closed box is 23 high and the cell 18, the surplus is 5, and a field of 17 shrinks to 12.
    const int surplus = (closed.bottom - closed.top) - (cell.bottom - cell.top);
    combo.Send(CB_SETITEMHEIGHT, WPARAM(-1), combo.Send(CB_GETITEMHEIGHT, WPARAM(-1)) - surplus);

    // The themed control goes by the number of rows, the classic one by its height.
    combo.Send(CB_SETMINVISIBLE, visibleRows);
    // The height given to a combo box includes its dropped list: 10 rows of 16 pixels add 160 and
    // two edges to the cell.
    cell.bottom += visibleRows * combo.Send(CB_GETITEMHEIGHT, 0) + 2 * GetSystemMetrics(SM_CYEDGE);
    combo.SetBounds(cell);
}

// The dropped list is a window of its own in screen coordinates and does not follow when the box
// is moved.
void MoveList(ui::ComboBox combo, POINT offset) {
    const HWND list = combo.Parts().hwndList;
    RECT bounds{};
    GetWindowRect(list, &bounds);
    SetWindowPos(list, nullptr, bounds.left + offset.x, bounds.top + offset.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/// The box itself would turn the wheel into arrow keys.
LRESULT ScrollList(ui::ComboBox combo, const ui::Message& wheel) {
    return ui::Control{combo.Parts().hwndList}.Send(wheel.id, wheel.wParam, wheel.lParam);
}

bool IsCommand(const ui::Message& message, int code) {
    return message.id == WM_COMMAND && HIWORD(message.wParam) == code;
}

}  // namespace

CInPlaceList::CInPlaceList(std::vector<std::string> entries, ui::CellValue value, Typing typing, int visibleRows)
    : entries_(std::move(entries)),
      value_(std::move(value)),
      editable_(typing == Typing::kEdits),
      visibleRows_(visibleRows) {}

ui::Control CInPlaceList::Open(const Site& site) {
    const DWORD style = kComboStyle | (editable_ ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
    Attach(ui::CreateControl("COMBOBOX", style, site.bounds, site.grid).Handle());
    FitToCell(Combo(), entries_, site.bounds, visibleRows_, 0);
    if (editable_) {
        // In an editable box the inner edit control has the focus and gets the keys, so the box's
        // own OnMessage would miss them.
        field_.Attach(Combo().Parts().hwndItem);
        SetText(value_.text);
    } else {
        Combo().Select(value_.number);
    }
    return *this;
}

void CInPlaceList::Start(int character) {
    // Only a character typed into an editable box leaves the list closed.
    if (!editable_ || !IsTyped(character)) Send(CB_SHOWDROPDOWN, TRUE);
    if (editable_) {
        SetText(value_.text);  // opening the list has completed it to the first entry that begins so
        StartTyping(field_, IsTyped(character) ? character : kByCommand);
    } else if (IsTyped(character)) {
        // Goes to the WM_CHAR case of OnMessage, which looks up the entry.
        Send(WM_CHAR, character, 1);
    }
}

void CInPlaceList::OnMoved(POINT offset) {
    MoveList(Combo(), offset);
}

ui::CellValue CInPlaceList::Result() {
    if (editable_) {
        const std::string text = Text();
        // The text must match an entry exactly. Among equal entries the first one's index is
        // delivered.
        const auto entry = std::ranges::find(entries_, text);
        return {.text = text, .number = entry == entries_.end() ? -1 : int(entry - entries_.begin())};
    }
    // The selection also follows a pointer that merely passes over the list.
    const int index = Combo().Selection();
    return chosen_ && index >= 0 ? ui::CellValue{.text = entries_.at(index), .number = index} : value_;
}

ui::Answer CInPlaceList::OnMessage(const ui::Message& message) {
    // Has to precede EndOnKeys, which may end the edit on these very keys; the highlighted entry
    // then counts as chosen.
    if (message.id == WM_KEYDOWN && (message.wParam == VK_RETURN || message.wParam == VK_TAB)) chosen_ = true;
    if (const ui::Answer answer = EndOnKeys(message)) return answer;
    switch (message.id) {
    case kListClosed:
        // A choice ends the edit and keeps it. Without one, a plain list cancels as if by Escape,
        // while an editable box stays open for typing.
        return chosen_ || !editable_ ? EndAfter(0, chosen_ ? 0 : VK_ESCAPE) : 0;
    case WM_CHAR:
        if (editable_) return {};
        // Left to the list, the first letter could count as a choice and close it.
        if (const char letter[]{char(message.wParam), '\0'}; IsTyped(int(message.wParam))) {
            // The search begins after the selected entry and wraps round, so repeating a letter
            // steps through its entries: from "Bass", a "b" leads to "Bell", and another one back
            // to "Bass".
            const int index = Send(CB_FINDSTRING, Combo().Selection(), letter);
            if (index >= 0) Combo().Select(index);
        }
        return 0;
    case WM_KILLFOCUS:
        if (editable_) return {};
        if (!chosen_) return EndAfter(Default(message), VK_ESCAPE);
        return EndAfter(0, 0);  // before the box takes the choice back
    case WM_MOUSEWHEEL:
        return Send(CB_GETDROPPEDSTATE) ? ScrollList(Combo(), message) : ui::Answer{};
    default:
        return {};
    }
}

ui::Answer CInPlaceList::OnReflected(const ui::Message& message) {
    if (IsCommand(message, CBN_SELENDOK)) chosen_ = true;
    if (IsCommand(message, CBN_DROPDOWN) || IsCommand(message, CBN_SELENDCANCEL)) chosen_ = false;
    // The posted message is handled after the box has sent its notifications, so chosen_ is
    // settled whatever their order. Dropping the list again clears an earlier choice.
    if (IsCommand(message, CBN_CLOSEUP)) PostMessageA(window_, kListClosed, 0, 0);
    return {};
}

ui::Answer CInPlaceList::OnFieldMessage(const ui::Message& message) {
    if (const ui::Answer answer = EndOnKeys(message)) return answer;
    // Focus that merely passes from the field to its own combo box does not end the edit.
    if (message.id != WM_KILLFOCUS || reinterpret_cast<HWND>(message.wParam) == window_) return {};
    return EndAfter(field_.Default(message), 0);
}

CInPlaceCheckList::CInPlaceCheckList(std::vector<std::string> entries, std::vector<int> checks,
                                     const CCheckComboBoxDisplayBase& display, int visibleRows)
    : entries_(std::move(entries)), checks_(std::move(checks)), summary_(display), visibleRows_(visibleRows) {
    // Gives every entry a check, which Open relies on when it indexes checks_. Two checks for four
    // entries become four, the new ones 0; five checks for three entries stay five.
    checks_.resize(std::max(checks_.size(), entries_.size()));
}

ui::Control CInPlaceCheckList::Open(const Site& site) {
    Create(kComboStyle, site.bounds, site.grid, 0);
    SetDisplay(&summary_);
    FitToCell(Combo(), entries_, site.bounds, visibleRows_, CheckBoxWidth());
    for (int index = 0; index < std::ssize(entries_); ++index) SetCheck(index, checks_[index]);
    return *this;
}

void CInPlaceCheckList::Start(int character) {
    Send(CB_SHOWDROPDOWN, TRUE);
    // Gives the keys a row to start from.
    ui::Control{Combo().Parts().hwndList}.Send(LB_SETCURSEL, 0);
    if (IsTyped(character)) Send(WM_CHAR, character, 1);
}

void CInPlaceCheckList::OnMoved(POINT offset) {
    MoveList(Combo(), offset);
}

ui::CellValue CInPlaceCheckList::Result() {
    std::ranges::copy(Checks(), checks_.begin());
    return {.text = summary_.TextOf(checks_), .checks = checks_};
}

ui::Answer CInPlaceCheckList::OnMessage(const ui::Message& message) {
    // With Ctrl held, the arrow and paging keys are not offered as ends of the edit and so reach
    // the list.
    const ui::Answer answer = ui::IsHeld(VK_CONTROL)
                                  ? EndOnKeys(message)
                                  : EndOnKeys(message, {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_PRIOR, VK_NEXT});
    if (answer) return answer;
    switch (message.id) {
    case kListClosed:
        return EndAfter(0, 0);
    case WM_KILLFOCUS:
        return EndAfter(Default(message), 0);
    case WM_MOUSEWHEEL:
        return ScrollList(Combo(), message);
    default:
        return CCheckComboBox::OnMessage(message);
    }
}

ui::Answer CInPlaceCheckList::OnReflected(const ui::Message& message) {
    // This only queues the message, so the base class still deals with the closing before the edit
    // ends.
    if (IsCommand(message, CBN_CLOSEUP)) PostMessageA(window_, kListClosed, 0, 0);
    return CCheckComboBox::OnReflected(message);
}
