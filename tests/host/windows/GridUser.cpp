/*
 * Works a grid control as a user would, with clicks, keys and scrolling, and reads it back the
 * same way. Click is the base of nearly everything: it scrolls the row into view and computes the
 * point from the header and the scroll bar. Select, OpenEditor and the methods that enter or
 * choose values build on it. Cells that do not exist and editors that do not open end in an
 * exception.
 */
#include "tests/host/windows/GridUser.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "shared/Text.h"

namespace host {
namespace {

SCROLLINFO VerticalBar(ui::Control grid) {
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetScrollInfo(grid.Handle(), SB_VERT, &info);
    return info;
}

void ScrollTo(ui::Control grid, int row) {
    for (;;) {
        const SCROLLINFO bar = VerticalBar(grid);
        // The last row of a page does not count as in view: with nPos 10 and nPage 8, rows 10 to
        // 16 are accepted, and 17 scrolls on.
        if (row >= bar.nPos && row < bar.nPos + int(bar.nPage) - 1) return;
        grid.Send(WM_VSCROLL, row < bar.nPos ? SB_PAGEUP : SB_PAGEDOWN);
        // Without this check, a row that cannot be reached would keep the loop going for good.
        if (VerticalBar(grid).nPos == bar.nPos) throw std::runtime_error{"The grid does not scroll"};
    }
}

}  // namespace

int GridUser::RowCount() const {
    // The bar's maximum serves as the number of rows, so valid rows run from 0 to one less.
    return VerticalBar(grid_).nMax;
}

int GridUser::TopRow() const {
    return VerticalBar(grid_).nPos;
}

ui::Control GridUser::Header() const {
    return ui::Control{FindWindowExA(grid_.Handle(), nullptr, WC_HEADERA, nullptr)};
}

std::vector<std::string> GridUser::Titles() const {
    std::vector<std::string> titles;
    for (int column = 0; column < Header().Send(HDM_GETITEMCOUNT); ++column) {
        char text[64] = "";
        // A title is cut to 63 characters and the closing zero.
        HDITEMA item{.mask = HDI_TEXT, .pszText = text, .cchTextMax = sizeof text};
        Header().Send(HDM_GETITEMA, column, &item);
        titles.push_back(text);
    }
    return titles;
}

std::string GridUser::Text(int row, int column) const {
    // Two Control clicks, so that the second undoes what the first did to the selection, while the
    // focus stays on the cell to be read.
    Click(row, column, kControl);
    Click(row, column, kControl);
    return FocusText();
}

std::vector<std::string> GridUser::Column(int column) const {
    std::vector<std::string> texts;
    for (int row = 0; row < RowCount(); ++row) texts.push_back(Text(row, column));
    return texts;
}

void GridUser::Click(int row, int column, int modifiers) const {
    RECT title;
    // The header knows the columns: it gives no rectangle for an index that it does not have.
    if (row < 0 || row >= RowCount() || !Header().Send(HDM_GETITEMRECT, column, &title)) {
        throw std::runtime_error{Format("The grid has no cell %d, %d", row, column)};
    }
    // Must come before TopRow is read below, since scrolling changes it.
    ScrollTo(grid_, row);
    const RECT header = Header().Bounds();  // as high as a row
    // One row is added for the header. If it is 20 high and row 10 is at the top, row 12 is
    // clicked at (12 - 10 + 1) * 20 + 4 = 64.
    ClickAt(grid_, {header.left + title.left + 4, (row - TopRow() + 1) * header.bottom + 4}, modifiers);
}

void GridUser::Select(int row, int column) const {
    Click(row, column, kControl);
    Click(row, column, kShift);
}

ui::Control GridUser::OpenEditor(int row, int column) const {
    Select(row, column);
    // The plain click comes on a cell that is already selected, and that is what opens its editor.
    Click(row, column);
    if (!Editor().Handle()) throw std::runtime_error{Format("Cell %d, %d opens no editor", row, column)};
    return Editor();
}

ui::Control GridUser::Editor() const {
    // The editor is taken to be the first visible child that is not the header; with none, the
    // result has a null handle, which OpenEditor checks.
    for (HWND child = GetWindow(grid_.Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (child != Header().Handle() && IsWindowVisible(child)) return ui::Control{child};
    }
    return {};
}

void GridUser::Enter(int row, int column, const std::string& text) const {
    OpenEditor(row, column);
    // The text goes to whatever has the focus, which may be a field inside the editor and not the
    // editor itself.
    host::Enter(ui::Control{GetFocus()}, text);
    Press(VK_RETURN);
}

void GridUser::Choose(int row, int column, const std::string& entry) const {
    const ui::Control list = OpenEditor(row, column);
    const std::vector<std::string> entries = EntriesOf(list);
    const auto found = std::ranges::find(entries, entry);
    if (found == entries.end()) throw std::runtime_error{Format("Cell %d, %d has no '%s'", row, column, entry.c_str())};
    // The position in the list of texts is also the index of the entry to click.
    ClickEntry(list, int(found - entries.begin()));
}

void GridUser::Toggle(int row, int column, const std::vector<int>& entries) const {
    const ui::Control list = OpenEditor(row, column);
    // The indexes are clicked one after another in the open list, and Return then ends the
    // editing.
    for (const int index : entries) ClickEntry(list, index);
    Press(VK_RETURN);
}

std::vector<std::string> GridUser::Entries(int row, int column) const {
    const std::vector<std::string> entries = EntriesOf(OpenEditor(row, column));
    // Escape leaves the editor without a choice, so reading the entries does not change the cell.
    Press(VK_ESCAPE);
    return entries;
}

void ClickEntry(ui::Control comboBox, int index) {
    // The open list of a combo box is a window of its own, so the click has to go there.
    const ui::Control list{ui::ComboBox{comboBox.Handle()}.Parts().hwndList};
    RECT entry;
    // Scrolls first, so that the rectangle asked for next lies in the visible part of the list.
    list.Send(LB_SETTOPINDEX, index);
    if (list.Send(LB_GETITEMRECT, index, &entry) == LB_ERR) throw std::runtime_error{"The list has no such entry"};
    ClickAt(list, {entry.left + 4, entry.top + 4});
}

}  // namespace host
