// A grid with a cell of every kind, and an owner that notes what it is told.
#pragma once

#include <gmock/gmock.h>

#include <numeric>

#include "Durnival/ui/controls/GridCells.h"
#include "shared/Text.h"
#include "tests/durnival/controls/Panel.h"
#include "tests/host/windows/GridUser.h"

// Sets up a grid of seven columns, a button after it and a simulated user. The grid pulls its rows
// through `RowOf` by key, and what it sends back reaches `Listen` by way of the panel, which files
// ended edits in `edits_` and other notifications as text in `notes_`.
class GridFixture : public testing::Test {
protected:
    enum Column { kName, kKey, kText, kList, kEditableList, kChecks, kLast };

    /// In this row the columns from `kList` to `kChecks` are one cell.
    static constexpr ui::RowKey kJoinedRow = 102;

    GridFixture() {
        static constexpr ui::GridColumn kColumns[] = {{"Nr.", 50},   {"Key", 70},    {"Text", 70}, {"List", 90},
                                                      {"Typed", 90}, {"Checks", 90}, {"Last", 70}};
        const DWORD style = WS_VISIBLE | WS_BORDER | WS_TABSTOP;
        grid_.Attach(ui::CreateControl("MFCGridCtrl", style, {10, 10, 600, 300}, panel_.Handle(), 1).Handle(), kColumns,
                     [this](int row) { return RowOf(keys_.at(row)); });
        button_ = ui::CreateControl("BUTTON", style, {10, 310, 90, 330}, panel_.Handle(), 2);
        user_ = host::GridUser{grid_};
        Fill(5);
    }

    /// The keys count from 100.
    void Fill(int count) {
        std::vector<ui::RowKey> keys(count);
        std::iota(keys.begin(), keys.end(), 100);
        Refill(keys);
    }

    void Refill(const std::vector<ui::RowKey>& keys) {
        // The keys are stored first, because the grid may ask for rows while it refills, and the
        // row callback looks them up here.
        keys_ = keys;
        grid_.Refill(keys);
        host::Pump();
    }

    ui::GridRow RowOf(ui::RowKey key) {
        ++rowsAsked_;
        // Three names for four checks: the fourth check has no entry in the list.
        const auto names = [] { return std::vector<std::string>{"1 - Bass", "2 - Drums", "3 - Pad"}; };
        ui::GridRow row{ReadOnlyCell(Format("%d", int(key))).Centered(),
                        NumberCell(ValueTypeDesc{ValueKind::Key}, 60).Centered(),
                        TextCell("word"),
                        ListCell({"Chord", "Variation", "Mute"}, 1),
                        EditableListCell("2", names),
                        CheckListCell({1, 0, 0, 1}, names, kStarDisplay),
                        NumberCell(ValueTypeDesc{ValueKind::MidiValue}, 100)};
        // The flag joins a cell to its right neighbour, so two flags make one cell of three
        // columns.
        row[kList].joined = row[kEditableList].joined = key == kJoinedRow;
        return row;
    }

    void Listen(const ui::Message& message) {
        if (message.id != WM_NOTIFY) return;
        const auto& record = message.Record<ui::GridNotification>();
        if (record.code == ui::kGridEditEnded) {
            // The edit is noted before the hook runs, since the hook may refill the grid or even
            // destroy it.
            edits_.push_back(message.Record<ui::GridEdit>());
            if (onEdit_) onEdit_();
        } else {
            notes_.push_back(Format("%d at %d,%d", int(record.code), record.cell.row, record.cell.column));
        }
    }

    /// The one edit that has ended since the last call.
    ui::GridEdit TakeEdit() {
        EXPECT_EQ(edits_.size(), 1u);
        // A failed count above does not stop the test, but `at` throws when there is no edit at
        // all. The exchange empties the list for the next call.
        return std::exchange(edits_, {}).at(0);
    }

    std::vector<ui::RowKey> keys_;
    int rowsAsked_ = 0;
    std::vector<std::string> notes_;
    std::vector<ui::GridEdit> edits_;
    std::function<void()> onEdit_;
    // Declared after the lists that its listener fills, so that they outlive the panel's window.
    Panel panel_{[this](const ui::Message& message) { Listen(message); }};
    ui::CGridCtrl grid_;
    ui::Control button_;
    host::GridUser user_{grid_};
};
