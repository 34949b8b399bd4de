/*
 * Keeps a report list in step with a vector of track rows and writes a cell only when its text
 * differs from the one shown. A control row carries as its data an index into rows_, so sorting
 * moves the control's rows while the vector stays as it is, and RowAt leads from a screen row to
 * its track. Attach must come first. Rebuild numbers the rows afresh, while Update keeps the order
 * that sorting gave them.
 */
#include "Durnival/ui/controls/TrackList.h"

#include <commctrl.h>

#include <algorithm>
#include <set>

namespace {

/// By `TrackColumn::Alignment`.
constexpr int kFormats[]{LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER};

constexpr int kCellMargins = 14;
constexpr int kWidestColumn = 220;

bool IsLeadByte(unsigned char byte) {
    return IsDBCSLeadByte(byte);
}

}  // namespace

// Resetting the whole object first drops the rows, the sort order and the fitted widths of an
// earlier control.
void TrackList::Attach(HWND list) {
    *this = {};
    view_ = ui::ListView{list};
    view_.AddExtendedStyles(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    for (int index = 0; const TrackColumn& column : kTrackColumns) {
        fittedWidths_[index] = column.width;
        view_.InsertColumn(index++, column.title, kFormats[column.alignment], column.width);
    }
}

void TrackList::Rebuild(std::vector<TrackRow> rows) {
    const ui::PaintPause pause{view_};
    const int kept = view_.Count();
    const TrackRow blank;
    view_.SelectAll(false);
    view_.Resize(int(rows.size()));
    for (int row = 0; row < std::ssize(rows); ++row) {
        // Going from 3 rows to 5, rows 0 to 2 are compared with their old texts and rows 3 and 4
        // with blanks. RowAt needs the old index and the old rows_, so SetData and the move into
        // rows_ must come afterwards.
        WriteCells(row, row < kept ? RowAt(row) : blank, rows[row]);
        view_.SetData(row, row);
    }
    rows_ = std::move(rows);
    FitColumns();
}

void TrackList::Update(std::vector<TrackRow> rows) {
    if (rows.size() != rows_.size()) return Rebuild(std::move(rows));
    const ui::PaintPause pause{view_};
    for (int row = 0; row < std::ssize(rows); ++row) WriteCells(row, RowAt(row), rows.at(view_.DataOf(row)));
    rows_ = std::move(rows);
    FitColumns();
}

void TrackList::WriteCells(int row, const TrackRow& shown, const TrackRow& wanted) const {
    for (int column = 0; column < kTrackColumnCount; ++column) {
        if (shown.cells[column] != wanted.cells[column]) view_.SetCell(row, column, wanted.cells[column]);
    }
}

void TrackList::FitColumns() {
    for (int column = 0; column < kTrackColumnCount; ++column) {
        int& fitted = fittedWidths_[column];
        // A width other than the one last set here means that the user has dragged the column.
        if (view_.ColumnWidth(column) != fitted) continue;

        std::set<std::string> texts{kTrackColumns[column].title};  // most cells repeat
        for (const TrackRow& row : rows_) texts.insert(row.cells[column]);
        int width = 0;
        for (const std::string& text : texts) width = std::max(width, view_.TextWidth(text) + kCellMargins);
        // A text 210 wide asks for 224 and gets 220. The column's initial width is the lower
        // bound, and must not exceed kWidestColumn.
        width = std::clamp(width, kTrackColumns[column].width, kWidestColumn);
        if (width != fitted) view_.SetColumnWidth(column, fitted = width);
    }
}

std::vector<TrackList::Mark> TrackList::Marks() const {
    std::vector<Mark> marks;
    for (const int row : view_.SelectedRows()) marks.push_back({row, RowAt(row).track});
    return marks;
}

void TrackList::MarkRows(std::span<const TrackId> tracks) const {
    for (int row = 0; row < std::ssize(rows_); ++row) {
        if (std::ranges::find(tracks, RowAt(row).track) != tracks.end()) view_.Select(row, true);
    }
}

void TrackList::MarkMatching(const std::string& text, bool marked) const {
    for (int row = 0; row < std::ssize(rows_); ++row) {
        if (NameMatches(RowAt(row), text, IsLeadByte)) view_.Select(row, marked);
    }
}

void TrackList::ScrollTo(TrackId track) const {
    for (int row = 0; row < std::ssize(rows_); ++row) {
        if (RowAt(row).track == track) view_.EnsureVisible(row);
    }
}

void TrackList::SortByColumn(int column) {
    sort_.Click(column);
    // The comparison takes two indices into rows_, not screen positions.
    view_.Sort([&](int a, int b) { return sort_.CompareRows(rows_, a, b); });
}
