// Works and reads a grid from outside, through the messages that any window answers. Rows count from 0, without the
// titles. A cell that does not exist, or does not open the editor that is needed, throws.
#pragma once

#include "tests/host/windows/User.h"

namespace host {

class GridUser {
public:
    explicit GridUser(ui::Control grid) : grid_(grid) {}

    int RowCount() const;
    int TopRow() const;
    std::vector<std::string> Titles() const;
    std::string FocusText() const { return grid_.Text(); }
    /// Moves the focus there and ends an open edit, but leaves the selection as it is.
    std::string Text(int row, int column) const;
    std::vector<std::string> Column(int column) const;

    /// Scrolls to the cell first. A plain click on the focus cell opens its editor.
    void Click(int row, int column, int modifiers = kNoModifier) const;
    /// Selects this row alone and gives the cell the focus, without opening an editor.
    void Select(int row, int column = 0) const;

    /// With the mouse. The editor then has the focus, for `Type` and `Press`.
    ui::Control OpenEditor(int row, int column) const;
    /// One without a handle when none is open.
    ui::Control Editor() const;

    /// Each opens the editor, works it, and ends the edit.
    void Enter(int row, int column, const std::string& text) const;
    void Choose(int row, int column, const std::string& entry) const;
    void Toggle(int row, int column, const std::vector<int>& entries) const;

    /// Of the cell's list, which is closed again with Escape.
    std::vector<std::string> Entries(int row, int column) const;

private:
    ui::Control Header() const;

    ui::Control grid_;
};

/// Clicks an entry in the open list of a combo box.
void ClickEntry(ui::Control comboBox, int index);

}  // namespace host
