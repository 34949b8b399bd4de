#include "platform/ui/Grid.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/ui/Gdi.h"

namespace ui {
namespace {

constexpr int kRowPadding = 6;
constexpr int kNarrowestColumn = 12;
constexpr int kPixelsPerScrollStep = 20;
constexpr int kTitleAlignments[] = {HDF_LEFT, HDF_CENTER, HDF_RIGHT};

int WheelLines(int pageRows) {
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return int(std::min<UINT>(lines, pageRows));
}

}  // namespace

CGridCtrl::CGridCtrl() {
    static const WindowClass gridClass{"MFCGridCtrl", 0};
}

CGridCtrl::~CGridCtrl() {
    DropEdit();
    DisposeEditors();
}

void CGridCtrl::Attach(HWND window, std::span<const GridColumn> columns, RowSource source) {
    DropEdit();
    Window::Attach(window);
    SetWindowLongPtrA(window_, GWL_STYLE, GetWindowLongPtrA(window_, GWL_STYLE) | WS_CLIPCHILDREN);
    ShowScrollBar(window_, SB_VERT, TRUE);
    source_ = std::move(source);
    rows_ = {};
    focus_ = {};
    anchorRow_ = -1;
    font_ = Control{GetParent(window_)}.TextFont();
    rowHeight_ = MeasureText(font_, "X").cy + kRowPadding;

    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    header_ = CreateControl(WC_HEADERA, WS_VISIBLE | HDS_FULLDRAG | HDS_BUTTONS, {}, window_);
    for (int index = 0; const GridColumn& column : columns) {
        const HDITEMA item{.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT,
                           .cxy = column.width,
                           .pszText = const_cast<char*>(column.title),
                           .fmt = HDF_STRING | kTitleAlignments[int(column.alignment)]};
        header_.Send(HDM_INSERTITEMA, index++, &item);
    }
    LayOut();
}

void CGridCtrl::SetColumnTitle(int column, const std::string& title) {
    HDITEMA item{.mask = HDI_FORMAT};
    header_.Send(HDM_GETITEMA, column, &item);
    item.mask |= HDI_TEXT;
    item.fmt |= HDF_STRING;
    item.pszText = const_cast<char*>(title.c_str());
    header_.Send(HDM_SETITEMA, column, &item);
}

void CGridCtrl::Refill(std::vector<RowKey> keys) {
    const bool focusWasSelected = rows_.IsSelected(focus_.row);
    const std::vector<int> places = rows_.Replace(std::move(keys));
    if (anchorRow_ >= 0) anchorRow_ = places[anchorRow_];

    if (focus_.IsValid() && places[focus_.row] >= 0) {
        if (edit_) topRow_ += places[focus_.row] - focus_.row;  // the editor stays where it is on the screen
        focus_.row = places[focus_.row];
    } else if (focus_.IsValid()) {
        focus_ = RowCount() > 0 ? CellId{std::min(focus_.row, RowCount() - 1), focus_.column} : CellId{};
        if (focusWasSelected) rows_.Select(focus_.row, focus_.row);
        editOnRelease_ = false;
        DropEdit();
    }
    if (anchorRow_ < 0) anchorRow_ = focus_.row;
    ScrollTo(topRow_, left_);
}

void CGridCtrl::SetFocusCell(CellId cell) {
    if (!rows_.Has(cell.row)) cell = {};
    if (cell != focus_) DropEdit();
    PlaceFocus(cell, Selecting::kAlone);
}

void CGridCtrl::ShowRow(int row) {
    if (!edit_) ScrollTo(std::clamp(topRow_, row - PageRows() + 1, row), left_);
}

Answer CGridCtrl::OnMessage(const Message& message) {
    if (const Answer answer = Reflect(message)) return answer;
    switch (message.id) {
    case WM_PAINT:
        PaintBuffered(window_, [this](HDC dc, const RECT& area) { Draw(dc, area); });
        return 0;
    case WM_ERASEBKGND:
        return TRUE;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return LRESULT(font_);
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        const GridRow cells = RowAt(focus_.row);
        return AnswerWithText(message, focus_.IsValid() ? cells[RunOf(cells, focus_.column).first].text : "");
    }
    case WM_SIZE:
        LayOut();
        return 0;
    case WM_NOTIFY:
        return OnHeader(message.Record<NMHDR>());
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (EndEdit(0)) OnScrollBar(message.id == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(message.wParam));
        return 0;
    case WM_MOUSEWHEEL:
        if (EndEdit(0)) OnWheel(GET_WHEEL_DELTA_WPARAM(message.wParam));
        return 0;
    case kDisposeEditors:
        DisposeEditors();
        return 0;
    case WM_DESTROY:
        DropEdit();
        return {};
    default:
        return OnInput(message);
    }
}

Answer CGridCtrl::OnHeader(NMHDR& header) {
    if (header.hwndFrom != header_.Handle()) return {};
    if (header.code == HDN_BEGINTRACKA || header.code == HDN_BEGINTRACKW) return !EndEdit(0);
    if (header.code != HDN_ITEMCHANGEDA && header.code != HDN_ITEMCHANGEDW) return FALSE;
    // A column dragged shut would be hard to find again. Not every header heeds a width changed on its way, so it
    // is set again afterwards, which brings this notification once more.
    const int column = reinterpret_cast<NMHEADERA&>(header).iItem;
    HDITEMA item{.mask = HDI_WIDTH};
    if (header_.Send(HDM_GETITEMA, column, &item) && item.cxy < kNarrowestColumn) {
        item.cxy = kNarrowestColumn;
        header_.Send(HDM_SETITEMA, column, &item);
    } else {
        LayOut();
    }
    return FALSE;
}

int CGridCtrl::PageRows() const {
    return std::max<int>(ClientArea().bottom / rowHeight_ - 1, 1);
}

GridRow CGridCtrl::RowAt(int row) const {
    GridRow cells = rows_.Has(row) ? source_(row) : GridRow{};
    cells.resize(ColumnCount());
    return cells;
}

CGridCtrl::Run CGridCtrl::RunOf(const GridRow& cells, int column) {
    Run run{column, column};
    while (run.first > 0 && cells[run.first - 1].joined) --run.first;
    while (run.last + 1 < std::ssize(cells) && cells[run.last].joined) ++run.last;
    return run;
}

RECT CGridCtrl::BoundsOf(int row, Run run) const {
    const int top = (row - topRow_ + 1) * rowHeight_;
    return {edges_[run.first] - left_, top, edges_[run.last + 1] - left_, top + rowHeight_};
}

CellId CGridCtrl::CellAt(POINT point) const {
    const int row = topRow_ + point.y / rowHeight_ - 1;
    if (point.y < rowHeight_ || !rows_.Has(row)) return {};
    const int column = int(std::ranges::upper_bound(edges_, point.x + left_) - edges_.begin()) - 1;
    return {row, RunOf(RowAt(row), std::clamp(column, 0, ColumnCount() - 1)).first};
}

void CGridCtrl::LayOut() {
    edges_.assign(1, 0);
    for (int column = 0; column < header_.Send(HDM_GETITEMCOUNT); ++column) {
        HDITEMA item{.mask = HDI_WIDTH};
        header_.Send(HDM_GETITEMA, column, &item);
        edges_.push_back(edges_.back() + item.cxy);
    }
    ScrollTo(topRow_, left_);
}

void CGridCtrl::ScrollTo(int topRow, int left) {
    // The vertical bar is always there, so the width is known. The horizontal one comes and goes, and changes the
    // height.
    const int width = ClientArea().right;
    left_ = std::max(std::min(left, edges_.back() - width), 0);
    const SCROLLINFO across{sizeof across, SIF_ALL, 0, edges_.back() - 1, UINT(width), left_};
    SetScrollInfo(window_, SB_HORZ, &across, TRUE);

    topRow_ = std::max(std::min(topRow, RowCount() - PageRows()), 0);
    const SCROLLINFO down{sizeof down, SIF_ALL | SIF_DISABLENOSCROLL, 0, RowCount(), UINT(PageRows() + 1), topRow_};
    SetScrollInfo(window_, SB_VERT, &down, TRUE);

    header_.SetBounds({-left_, 0, width, rowHeight_});
    MoveEditor();
    InvalidateRect(window_, nullptr, FALSE);
}

void CGridCtrl::ScrollIntoView(CellId cell) {
    const Run run = RunOf(RowAt(cell.row), cell.column);
    const int left = std::min<int>(std::max<int>(left_, edges_[run.last + 1] - ClientArea().right), edges_[run.first]);
    ScrollTo(std::clamp(topRow_, cell.row - PageRows() + 1, cell.row), left);
}

void CGridCtrl::OnScrollBar(int bar, int request) {
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetScrollInfo(window_, bar, &info);
    const int step = bar == SB_VERT ? 1 : kPixelsPerScrollStep;
    const int page = int(info.nPage) - 1;
    int position = info.nPos;
    if (request == SB_LINEUP) position -= step;
    if (request == SB_LINEDOWN) position += step;
    if (request == SB_PAGEUP) position -= page;
    if (request == SB_PAGEDOWN) position += page;
    if (request == SB_TOP) position = 0;
    if (request == SB_BOTTOM) position = info.nMax;
    if (request == SB_THUMBTRACK) position = info.nTrackPos;  // the message has only 16 bits for it
    ScrollTo(bar == SB_VERT ? position : topRow_, bar == SB_HORZ ? position : left_);
}

void CGridCtrl::OnWheel(int delta) {
    wheelRemainder_ += delta * WheelLines(PageRows());
    ScrollTo(topRow_ - wheelRemainder_ / WHEEL_DELTA, left_);
    wheelRemainder_ %= WHEEL_DELTA;
}

bool CGridCtrl::Notify(GridCode code, GridNotification& record) {
    const HWND window = window_;
    static_cast<NMHDR&>(record) = {window, UINT_PTR(Id()), code};
    Control{GetParent(window)}.Send(WM_NOTIFY, record.idFrom, &record);
    return IsWindow(window);
}

}  // namespace ui
