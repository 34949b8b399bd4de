// Which rows a grid has, and which of them are selected.
#pragma once

#include "platform/RowKey.h"

#include <vector>

namespace ui {

class GridRows {
public:
    int Count() const { return int(keys_.size()); }
    bool Has(int row) const { return row >= 0 && row < Count(); }
    RowKey Key(int row) const { return keys_.at(row); }

    /// The selection follows the keys. Returns the new place of each old row, or -1 where it is gone.
    std::vector<int> Replace(std::vector<RowKey> keys);

    bool IsSelected(int row) const { return Has(row) && selected_[row]; }
    std::vector<int> Selection() const;
    /// Both ends are included, and may come in either order.
    void Select(int from, int to, bool selected = true);
    void SelectNone() { selected_.assign(keys_.size(), false); }

private:
    std::vector<RowKey> keys_;
    std::vector<bool> selected_;
};

}  // namespace ui
