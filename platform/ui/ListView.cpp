#include "platform/ui/ListView.h"

#include <commctrl.h>

namespace ui {
namespace {

/// The control's records have no const, but it only reads what it is given.
char* Lent(const std::string& text) {
    return const_cast<char*>(text.c_str());
}

int CALLBACK CompareThrough(LPARAM a, LPARAM b, LPARAM compare) noexcept {
    return (*reinterpret_cast<const std::function<int(int, int)>*>(compare))(a, b);
}

}  // namespace

void ListView::AddExtendedStyles(DWORD styles) const {
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, styles, styles);
}

void ListView::InsertColumn(int column, const std::string& title, int format, int width) const {
    const LVCOLUMNA record{
        .mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT, .fmt = format, .cx = width, .pszText = Lent(title)};
    Send(LVM_INSERTCOLUMNA, column, &record);
}

int ListView::ColumnWidth(int column) const {
    return Send(LVM_GETCOLUMNWIDTH, column);
}

void ListView::SetColumnWidth(int column, int width) const {
    Send(LVM_SETCOLUMNWIDTH, column, width);
}

int ListView::TextWidth(const std::string& text) const {
    return Send(LVM_GETSTRINGWIDTHA, 0, text.c_str());
}

int ListView::Count() const {
    return Send(LVM_GETITEMCOUNT);
}

void ListView::Resize(int count) const {
    if (count == 0) Send(LVM_DELETEALLITEMS);
    for (int row = Count(); row > count; --row) Send(LVM_DELETEITEM, row - 1);
    for (int row = Count(); row < count; ++row) {
        const LVITEMA item{.iItem = row};
        Send(LVM_INSERTITEMA, 0, &item);
    }
}

void ListView::SetCell(int row, int column, const std::string& text) const {
    const LVITEMA item{.iSubItem = column, .pszText = Lent(text)};
    Send(LVM_SETITEMTEXTA, row, &item);
}

int ListView::DataOf(int row) const {
    LVITEMA item{.mask = LVIF_PARAM, .iItem = row};
    Send(LVM_GETITEMA, 0, &item);
    return item.lParam;
}

void ListView::SetData(int row, int data) const {
    const LVITEMA item{.mask = LVIF_PARAM, .iItem = row, .lParam = data};
    Send(LVM_SETITEMA, 0, &item);
}

std::vector<int> ListView::SelectedRows() const {
    std::vector<int> rows(Send(LVM_GETSELECTEDCOUNT));
    for (int last = -1; int& row : rows) last = row = Send(LVM_GETNEXTITEM, last, LVNI_SELECTED);
    return rows;
}

void ListView::Select(int row, bool selected) const {
    const LVITEMA item{.state = selected ? LVIS_SELECTED : 0u, .stateMask = LVIS_SELECTED};
    Send(LVM_SETITEMSTATE, row, &item);
}

void ListView::EnsureVisible(int row) const {
    Send(LVM_ENSUREVISIBLE, row);
}

void ListView::Sort(const std::function<int(int, int)>& compare) const {
    Send(LVM_SORTITEMS, WPARAM(&compare), LPARAM(CompareThrough));
}

PaintPause::~PaintPause() {
    control_.Send(WM_SETREDRAW, TRUE);
    if (control_.Handle())
        RedrawWindow(control_.Handle(), nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace ui
