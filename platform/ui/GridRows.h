// Which rows a grid has, and which of them are selected.
#pragma once

#include <cstdint>
#include <vector>

namespace ui {

/// Tells a row from the others, wherever it stands. Rows that are alike in every way may share a key.
using RowKey = std::uint64_t;

/// A key for a row that has no identity but its contents: numbers, enumerations and pointers.
template <class... Fields>
RowKey MakeRowKey(Fields... fields) {
    RowKey key = 0;
    for (const RowKey field : {RowKey(fields)...}) {
        key = (key ^ field) * 0x9E3779B97F4A7C15 + 1;
        key ^= key >> 29;
    }
    return key;
}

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
