#include "platform/ui/GridRows.h"

#include <algorithm>
#include <map>

namespace ui {
namespace {

std::vector<int> MatchRows(const std::vector<RowKey>& before, const std::vector<RowKey>& after) {
    std::vector<int> places(before.size(), -1);

    // Most changes leave both ends as they were.
    int first = 0;
    int endBefore = int(before.size());
    int endAfter = int(after.size());
    for (; first < std::min(endBefore, endAfter) && before[first] == after[first]; ++first) places[first] = first;
    while (first < std::min(endBefore, endAfter) && before[endBefore - 1] == after[endAfter - 1]) {
        places[--endBefore] = --endAfter;
    }

    std::multimap<RowKey, int> unmatched;  // keeps equal keys in the order of their rows
    for (int row = first; row < endBefore; ++row) unmatched.emplace(before[row], row);
    for (int row = first; row < endAfter; ++row) {
        const auto match = unmatched.lower_bound(after[row]);
        if (match == unmatched.end() || match->first != after[row]) continue;
        places[match->second] = row;
        unmatched.erase(match);
    }
    return places;
}

}  // namespace

std::vector<int> GridRows::Replace(std::vector<RowKey> keys) {
    std::vector<int> places = MatchRows(keys_, keys);
    std::vector<bool> selected(keys.size());
    for (int row = 0; row < Count(); ++row) {
        if (places[row] >= 0) selected[places[row]] = selected_[row];
    }
    keys_ = std::move(keys);
    selected_ = std::move(selected);
    return places;
}

std::vector<int> GridRows::Selection() const {
    std::vector<int> rows;
    for (int row = 0; row < Count(); ++row) {
        if (selected_[row]) rows.push_back(row);
    }
    return rows;
}

void GridRows::Select(int from, int to, bool selected) {
    const int last = std::min(std::max(from, to), Count() - 1);
    for (int row = std::max(std::min(from, to), 0); row <= last; ++row) selected_[row] = selected;
}

}  // namespace ui
