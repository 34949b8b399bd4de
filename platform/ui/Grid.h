// A table with column titles, whose cells are edited in place. It keeps no cells: it asks its owner for the rows that
// it shows, and tells its parent with WM_NOTIFY what the user wants changed. [user-interface thread]
//
// In a dialog template:  CONTROL "", id, "MFCGridCtrl", WS_BORDER | WS_TABSTOP, ...
// Its window text is that of the focus cell.
#pragma once

#include <span>

#include "platform/ui/GridCell.h"
#include "platform/ui/GridRows.h"

namespace ui {

/// The owner may refill the grid, move its focus or show a message box from inside any of these.
enum GridCode : UINT {
    kGridFocusMoved = UINT(-101),  ///< by the user; a `GridNotification`
    kGridInsert = UINT(-102),      ///< likewise; the cell is invalid when none has the focus
    kGridDelete = UINT(-103),      ///< likewise; only with a focus cell
    kGridEditEnded = UINT(-106),   ///< a `GridEdit`
};

struct GridNotification : NMHDR {
    CellId cell;
};

struct GridEdit : GridNotification {
    RowKey key;  ///< of the row on which the edit began; `cell` is where the last refill has put that row
    CellValue value;
    int endKey;  ///< VK_RETURN, VK_TAB, VK_ESCAPE or a key that moves the focus; 0 for the mouse or a loss of focus

    /// `value` is then what the cell held before.
    bool Cancelled() const { return endKey == VK_ESCAPE; }
};

struct GridColumn {
    const char* title;
    int width;
    Alignment alignment = Alignment::kLeft;  ///< of the title
};

class CGridCtrl : public Window {
public:
    /// Called while painting, so it should answer from a copy of the data and wait for no lock.
    using RowSource = std::function<GridRow(int row)>;

    /// Registers the window class, so the grid must exist before its dialog is created.
    CGridCtrl();
    ~CGridCtrl() override;

    /// Starts over, without rows, on a window of the grid's class.
    void Attach(HWND window, std::span<const GridColumn> columns, RowSource source);
    void SetColumnTitle(int column, const std::string& title);

    /// The source now has one row for each key. Focus, selection and an open edit stay with their rows. Where a row is
    /// gone its edit is dropped, and the focus stays in its place. Sends no notification.
    void Refill(std::vector<RowKey> keys);
    int RowCount() const { return rows_.Count(); }

    CellId FocusCell() const { return focus_; }
    /// Selects the cell's row alone and scrolls to it; a row that does not exist clears focus and selection. Drops an
    /// edit of another cell. Sends no notification.
    void SetFocusCell(CellId cell);
    /// In ascending order.
    std::vector<int> SelectedRows() const { return rows_.Selection(); }

    /// Brings the row into view, unless that would pull an open editor from under the user's hands.
    void ShowRow(int row);

    /// Closes the editor without a notification, as when the entries of its list have become stale.
    void DropEdit();

private:
    struct Editor {
        std::unique_ptr<CellEditor> object;
        Control window;
    };
    /// Always of the focus cell.
    struct OpenEdit {
        Editor editor;
        CellValue before;
        POINT corner;
    };
    /// Columns that are joined, both included.
    struct Run {
        int first;
        int last;
    };
    enum class Selecting { kAlone, kRange, kToggle };

    static constexpr UINT kDisposeEditors = WM_USER;

    // Grid.cpp: layout and scrolling.
    Answer OnMessage(const Message& message) override;
    Answer OnHeader(NMHDR& header);
    int ColumnCount() const { return int(edges_.size()) - 1; }
    int PageRows() const;
    GridRow RowAt(int row) const;
    static Run RunOf(const GridRow& cells, int column);
    RECT BoundsOf(int row, Run run) const;
    CellId CellAt(POINT point) const;
    void LayOut();
    void ScrollTo(int topRow, int left);
    void ScrollIntoView(CellId cell);
    void OnScrollBar(int bar, int request);
    void OnWheel(int delta);
    /// False when the window has been destroyed meanwhile, and perhaps this object with it.
    bool Notify(GridCode code, GridNotification& record);

    // GridPaint.cpp
    void Draw(HDC dc, const RECT& area) const;
    void DrawRow(HDC dc, int row) const;

    // GridInput.cpp
    Answer OnInput(const Message& message);
    LRESULT WantedKeys(int key) const;
    bool OnKey(int key);
    void OnPress(POINT point, WPARAM buttons);
    void OnDrag(POINT point);
    void OnRelease();
    CellId CellAfter(int key) const;
    void PlaceFocus(CellId cell, Selecting selecting);
    bool MoveFocus(CellId cell, Selecting selecting);
    void CopySelection() const;

    // GridEditing.cpp
    void BeginEdit(int character);
    /// False as for `Notify`.
    bool EndEdit(int endKey);
    Editor CloseEditor();
    void Retire(Editor editor);
    void DisposeEditors();
    void MoveEditor();

    RowSource source_;
    GridRows rows_;
    Control header_;
    HFONT font_ = nullptr;
    std::vector<int> edges_{0};  ///< left of each column and right of the last, before scrolling
    int rowHeight_ = 1;          ///< of the titles too
    int topRow_ = 0;
    int left_ = 0;
    int wheelRemainder_ = 0;

    CellId focus_;
    int anchorRow_ = -1;          ///< where a range selected with Shift begins
    int pressedLine_ = -1;        ///< on the screen, until the pointer is dragged off it
    bool editOnRelease_ = false;  ///< the button went down on the focus cell

    std::optional<OpenEdit> edit_;
    std::vector<Editor> retired_;  ///< an editor ends its edit from inside its own window procedure
};

}  // namespace ui
