// The kinds of cell in the arranger's grids, and what each delivers in `GridEdit::value`. [user-interface thread]
//
//     return {ReadOnlyCell("1").Centered(), NumberCell(time), ListCell(names, index).Joined(), {}};
#pragma once

#include "Durnival/ui/controls/CheckComboBox.h"
#include "platform/ui/Grid.h"
#include "shared/ValueTypeDesc.h"

/// For entries that are costly to make: it is called only when the list opens, right after its row was asked for.
using EntrySource = std::function<std::vector<std::string>()>;

inline constexpr int kDefaultListRows = 10;

ui::GridCell ReadOnlyCell(std::string text = {});

/// Delivers `text`.
ui::GridCell TextCell(std::string text);

/// Delivers `number`, within the range.
ui::GridCell NumberCell(ValueTypeDesc desc);
/// Shows `value`, moved into the range.
ui::GridCell NumberCell(ValueTypeDesc desc, int value);

/// Delivers an entry as `text` and its index as `number`. An index outside the list shows nothing.
ui::GridCell ListCell(std::vector<std::string> entries, int index, int visibleRows = kDefaultListRows);

/// Delivers `text`, chosen or typed; `number` is its index, or -1 when it is no entry.
ui::GridCell EditableListCell(std::string text, EntrySource entries, int visibleRows = kDefaultListRows);

/// Delivers `checks`, at least as many as it was given. `display` must outlive the edit.
ui::GridCell CheckListCell(std::vector<int> checks, EntrySource entries, const CCheckComboBoxDisplayBase& display,
                           int visibleRows = kDefaultListRows);
