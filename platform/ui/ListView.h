// A thin view of the system's list control in report view. Each row carries a number. [user-interface thread]
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Controls.h"

namespace ui {

class ListView : public Control {
public:
    using Control::Control;

    /// Takes LVS_EX_ flags.
    void AddExtendedStyles(DWORD styles) const;
    /// `format` is an LVCFMT_ alignment.
    void InsertColumn(int column, const std::string& title, int format, int width) const;
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width) const;
    int TextWidth(const std::string& text) const;

    int Count() const;
    /// Adds empty rows at the end, or deletes the last ones.
    void Resize(int count) const;

    void SetCell(int row, int column, const std::string& text) const;
    int DataOf(int row) const;
    void SetData(int row, int data) const;

    /// In ascending order.
    std::vector<int> SelectedRows() const;
    void Select(int row, bool selected) const;
    void SelectAll(bool selected) const { Select(-1, selected); }
    void EnsureVisible(int row) const;

    /// `compare` gets the data of two rows, answers as strcmp does, and must not throw.
    void Sort(const std::function<int(int a, int b)>& compare) const;
};

/// Keeps a control from painting until a batch of changes is complete.
class [[nodiscard]] PaintPause {
public:
    explicit PaintPause(Control control) : control_(control) { control_.Send(WM_SETREDRAW, FALSE); }
    ~PaintPause();
    PaintPause(const PaintPause&) = delete;
    PaintPause& operator=(const PaintPause&) = delete;

private:
    Control control_;
};

}  // namespace ui
