// What a grid's owner says about a cell, and how an editor for it plugs in. [user-interface thread]
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Window.h"

namespace ui {

/// Both count from 0; the titles are not a row.
struct CellId {
    int row = -1;
    int column = -1;

    bool IsValid() const { return row >= 0; }
    bool operator==(const CellId&) const = default;
};

struct CellValue {
    std::string text;
    int number = 0;           ///< of a number, or the index in a list (-1 for none)
    std::vector<int> checks;  ///< of a check list: 1 or 0 for each entry
};

enum class Alignment { kLeft, kCenter, kRight };

/// A child window of the grid that lies over one cell for the length of one edit.
class CellEditor {
public:
    struct Site {
        HWND grid;
        RECT bounds;
        Alignment alignment;
    };

    /// Stand for the start character when nothing was typed.
    static constexpr int kByClick = VK_LBUTTON;
    static constexpr int kByEnter = VK_RETURN;
    static constexpr int kByCommand = VK_SPACE;
    static bool IsTyped(int character) { return character > kByCommand || character == VK_BACK; }

    virtual ~CellEditor() = default;

    /// Makes the window, hidden and with the cell's value.
    virtual Control Open(const Site& site) = 0;
    /// The window now shows and has the focus.
    virtual void Start(int character) = 0;
    /// The cell has moved by so many pixels, and the window with it.
    virtual void OnMoved(POINT /*offset*/) {}
    virtual CellValue Result() = 0;

    /// Set by the grid, which hides the window at once and destroys it after the current message.
    std::function<void(int endKey)> onEnd;

protected:
    // A handler returns what these answer without touching the object again: the page may close meanwhile.

    /// Claims all keys from the host, and ends the edit on Enter, Tab, Escape and `movingKeys`.
    Answer EndOnKeys(const Message& message, std::initializer_list<int> movingKeys = {}) const;
    LRESULT EndAfter(LRESULT answer, int endKey) const;
};

struct GridCell {
    std::string text;
    /// Empty for a read-only cell.
    std::function<std::unique_ptr<CellEditor>()> makeEditor;
    bool dropsDown = false;  ///< shows an arrow while it has the focus
    Alignment alignment = Alignment::kLeft;
    /// Forms one cell with its right neighbour. The first cell of such a run is shown and edited for all of it.
    bool joined = false;

    GridCell Centered() && {
        alignment = Alignment::kCenter;
        return std::move(*this);
    }
    GridCell Joined() && {
        joined = true;
        return std::move(*this);
    }
};

/// Cells missing at the end are empty and read-only.
using GridRow = std::vector<GridCell>;

}  // namespace ui
