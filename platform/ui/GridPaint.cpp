#include "platform/ui/Grid.h"

#include "platform/ui/Gdi.h"

namespace ui {
namespace {

constexpr int kTextMargin = 4;

UINT TextFormat(Alignment alignment) {
    constexpr UINT kAlignments[] = {DT_LEFT, DT_CENTER, DT_RIGHT};
    return kAlignments[int(alignment)] | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
}

void DrawCellText(HDC dc, RECT bounds, const GridCell& cell, int color) {
    // A centred text keeps its distance by itself, and needs the room when its column is narrow.
    if (cell.alignment != Alignment::kCenter) InflateRect(&bounds, -kTextMargin, 0);
    SetTextColor(dc, GetSysColor(color));
    DrawTextA(dc, cell.text.c_str(), int(cell.text.size()), &bounds, TextFormat(cell.alignment));
}

void DrawFocusCell(HDC dc, RECT bounds, const GridCell& cell, bool active) {
    FillRect(dc, &bounds, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &bounds, GetSysColorBrush(active ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    const int arrowWidth = bounds.bottom - bounds.top - 2;
    if (cell.dropsDown && bounds.right - bounds.left > 2 * arrowWidth) {
        RECT arrow{bounds.right - 1 - arrowWidth, bounds.top + 1, bounds.right - 1, bounds.bottom - 1};
        bounds.right = arrow.left;
        DrawFrameControl(dc, &arrow, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
    }
    DrawCellText(dc, bounds, cell, COLOR_WINDOWTEXT);
}

}  // namespace

void CGridCtrl::Draw(HDC dc, const RECT& area) const {
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    const Selected font{dc, font_ ? font_ : GetStockObject(SYSTEM_FONT)};
    SetBkMode(dc, TRANSPARENT);
    const int first = topRow_ + std::max<int>(area.top / rowHeight_ - 1, 0);
    const int end = std::min<int>(topRow_ + (area.bottom - 1) / rowHeight_, RowCount());
    for (int row = first; row < end; ++row) DrawRow(dc, row);
}

void CGridCtrl::DrawRow(HDC dc, int row) const {
    const bool selected = rows_.IsSelected(row);
    RECT band = BoundsOf(row, {0, ColumnCount() - 1});
    band.right = ClientArea().right;
    if (selected) FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    band.top = band.bottom - 1;
    FillRect(dc, &band, GetSysColorBrush(COLOR_3DLIGHT));

    const int textColor = selected ? COLOR_HIGHLIGHTTEXT : IsEnabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT;
    const GridRow cells = RowAt(row);
    for (int column = 0; column < ColumnCount();) {
        const Run run = RunOf(cells, column);
        RECT bounds = BoundsOf(row, run);
        --bounds.bottom;
        if (row != focus_.row || focus_.column < run.first || focus_.column > run.last) {
            DrawCellText(dc, bounds, cells[column], textColor);
        } else if (!edit_) {
            DrawFocusCell(dc, bounds, cells[column], GetFocus() == window_);
        }
        column = run.last + 1;
    }
}

}  // namespace ui
