// The cells of the arrangement's grid. [user-interface thread]
#pragma once

#include "Durnival/ui/editing/ArrangementFields.h"
#include "platform/ui/GridCell.h"

/// The cells must be used before `rows` is refreshed again.
ui::GridRow ArrangementCells(const ArrangementRows& rows, int row);

/// What the editor of one of these cells has delivered.
ArrangementEntry EntryOf(const ui::CellValue& value);
