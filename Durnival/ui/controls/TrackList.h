// The list of a style's tracks. It shows copies and names its tracks by their ids, so it needs no lock, and a row that
// has outlived its track edits no other. [user-interface thread]
#pragma once

#include "Durnival/ui/editing/TrackRows.h"
#include "platform/ui/ListView.h"

class TrackList {
public:
    struct Mark {
        int row;
        TrackId track;
    };

    /// Sets up an empty list control.
    void Attach(HWND list);

    /// Shows the rows in their order, with none marked. The list stays where it was scrolled to.
    void Rebuild(std::vector<TrackRow> rows);
    /// Only rewrites the texts, unless the number of tracks has changed.
    void Update(std::vector<TrackRow> rows);

    /// From top to bottom.
    std::vector<Mark> Marks() const;
    /// Leaves the other rows as they are.
    void MarkRows(std::span<const TrackId> tracks) const;
    void MarkMatching(const std::string& text, bool marked) const;
    void MarkAll(bool marked) const { view_.SelectAll(marked); }
    void ScrollTo(TrackId track) const;

    void SortByColumn(int column);

private:
    const TrackRow& RowAt(int row) const { return rows_.at(view_.DataOf(row)); }
    void WriteCells(int row, const TrackRow& shown, const TrackRow& wanted) const;
    /// Makes room for the titles and texts, except in the columns that the user has sized.
    void FitColumns();

    ui::ListView view_;
    std::vector<TrackRow> rows_;  ///< by the data of the control's rows, which is the index of the track
    std::array<int, kTrackColumnCount> fittedWidths_{};
    TrackListSortContext sort_;
};
