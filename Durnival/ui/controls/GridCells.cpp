/*
 * Describes cells for the grid: each function works out the text to show at once and, except for
 * the read-only cell, packs what an editor needs into a closure that makes it on demand. The
 * closures own their text, entries or entry source, checks and descriptor; only the display of a
 * check list is held by reference.
 */
#include "Durnival/ui/controls/GridCells.h"

#include "Durnival/ui/controls/InPlaceEdit.h"
#include "Durnival/ui/controls/InPlaceList.h"

ui::GridCell ReadOnlyCell(std::string text) {
    return {.text = std::move(text)};
}

ui::GridCell TextCell(std::string text) {
    return {.text = text, .makeEditor = [text] { return std::make_unique<CInPlaceEdit>(text); }};
}

ui::GridCell NumberCell(ValueTypeDesc desc) {
    return {.text = desc.ToText(),
            .makeEditor = [desc = std::move(desc)] { return std::make_unique<CInPlaceNumEdit>(desc); }};
}

ui::GridCell NumberCell(ValueTypeDesc desc, int value) {
    // The descriptor is a copy, so the caller's own keeps its value.
    desc.SetValue(value, true);
    return NumberCell(std::move(desc));
}

ui::GridCell ListCell(std::vector<std::string> entries, int index, int visibleRows) {
    const bool listed = index >= 0 && index < std::ssize(entries);
    // With three entries, index 3 becomes an empty text and number -1. The text is copied here
    // because the closure below takes the entries away.
    const ui::CellValue value{.text = listed ? entries[index] : "", .number = listed ? index : -1};
    auto makeEditor = [entries = std::move(entries), value, visibleRows] {
        return std::make_unique<CInPlaceList>(entries, value, CInPlaceList::Typing::kSearches, visibleRows);
    };
    return {.text = value.text, .makeEditor = std::move(makeEditor), .dropsDown = true};
}

ui::GridCell EditableListCell(std::string text, EntrySource entries, int visibleRows) {
    auto makeEditor = [entries = std::move(entries), value = ui::CellValue{.text = text}, visibleRows] {
        return std::make_unique<CInPlaceList>(entries(), value, CInPlaceList::Typing::kEdits, visibleRows);
    };
    return {.text = std::move(text), .makeEditor = std::move(makeEditor), .dropsDown = true};
}

ui::GridCell CheckListCell(std::vector<int> checks, EntrySource entries, const CCheckComboBoxDisplayBase& display,
                           int visibleRows) {
    auto makeEditor = [entries = std::move(entries), checks, &display, visibleRows] {
        return std::make_unique<CInPlaceCheckList>(entries(), checks, display, visibleRows);
    };
    return {.text = display.TextOf(checks), .makeEditor = std::move(makeEditor), .dropsDown = true};
}
