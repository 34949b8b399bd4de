/*
 * Exercises the grid as a whole: selection, joined cells, notifications, layout, column dragging
 * and refills while an edit is open. The grid knows its rows by key, and several tests turn on
 * what follows a key to its new row and what happens when the key is gone. The fixture's keys
 * count from 100, so row 1 starts as key 101. Recorded edits have to be taken or cleared before
 * the next `TakeEdit`, which expects exactly one.
 */
#include <System.h>

#include <commctrl.h>

#include "tests/durnival/controls/GridFixture.h"

namespace {

using namespace host;
using testing::ElementsAre;
using ui::CellId;

using Grid = GridFixture;

TEST_F(Grid, SelectsRowsAndKeepsThemSelectedThroughARefill) {
    // Shift extends the first click to rows 1 to 3, and Control takes row 2 out again but leaves
    // the focus there.
    user_.Click(1, kKey);
    user_.Click(3, kKey, kShift);
    user_.Click(2, kKey, kControl);
    EXPECT_THAT(grid_.SelectedRows(), ElementsAre(1, 3));

    // Keys 101 and 103 change places, so the selected row numbers look the same; the focus follows
    // key 102 from row 2 to row 4.
    Refill({7, 103, 100, 101, 102, 104});
    EXPECT_THAT(grid_.SelectedRows(), ElementsAre(1, 3));
    EXPECT_EQ(grid_.FocusCell(), (CellId{4, kKey}));
    Press(VK_DOWN, kShift);
    EXPECT_THAT(grid_.SelectedRows(), ElementsAre(4, 5));

    Refill({101, 7, 7});
    EXPECT_EQ(grid_.FocusCell(), (CellId{2, kKey})) << "the focus stays as near as it can to a row that is gone";
    // The focus was on the second 7, so the second 7, now in row 1, is the one selected.
    Refill({7, 7, 101});
    EXPECT_THAT(grid_.SelectedRows(), ElementsAre(1)) << "rows that are alike keep their order";
    Refill({});
    EXPECT_FALSE(grid_.FocusCell().IsValid());
    EXPECT_EQ(user_.RowCount(), 0);
}

TEST_F(Grid, TreatsJoinedCellsAsOne) {
    user_.Select(2, kText);
    std::vector<int> columns;
    for (const auto& [key, modifiers] : {std::pair{VK_TAB, kNoModifier},
                                         {VK_TAB, kNoModifier},
                                         {VK_TAB, kShift},
                                         {VK_RIGHT, kNoModifier},
                                         {VK_LEFT, kNoModifier}}) {
        Press(key, modifiers);
        columns.push_back(grid_.FocusCell().column);
    }
    EXPECT_THAT(columns, ElementsAre(kList, kLast, kList, kLast, kList));

    user_.Select(1, kChecks);
    Press(VK_DOWN);
    EXPECT_EQ(user_.FocusText(), "Variation");
    Press(VK_RETURN);
    // The joined cell starts after columns of 50, 70 and 70, at 190, and spans three of 90, up to
    // 460.
    EXPECT_EQ(user_.Editor().Bounds().left, 190);
    EXPECT_EQ(user_.Editor().Bounds().right, 460);
    Press(VK_RETURN);
    EXPECT_EQ(TakeEdit().cell, (CellId{2, kList}));
}

TEST_F(Grid, TellsOfInsertDeleteAndTheFocus) {
    SetFocus(grid_.Handle());
    Press(VK_DELETE);
    Press(VK_INSERT);
    user_.Click(4, kLast);
    Press(VK_INSERT, kShift);
    Press(VK_INSERT);
    Press(VK_DELETE);
    // Delete without a focus cell and Insert with Shift leave no note; Insert without a focus cell
    // is told with -1,-1.
    EXPECT_THAT(notes_, ElementsAre("-102 at -1,-1", "-101 at 4,6", "-102 at 4,6", "-103 at 4,6"));
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), button_.Handle());
}

TEST_F(Grid, LaysItsCellsOutUnderItsTitles) {
    grid_.SetColumnTitle(kText, "");
    grid_.SetColumnTitle(kList, "Root Key");
    EXPECT_THAT(user_.Titles(), ElementsAre("Nr.", "Key", "", "Root Key", "Typed", "Checks", "Last"));

    // At 300 the key column brings the total to 760, more than the grid's 600, so End has to
    // scroll.
    const HDITEMA wider{.mask = HDI_WIDTH, .cxy = 300};
    ui::Control{GetWindow(grid_.Handle(), GW_CHILD)}.Send(HDM_SETITEMA, kKey, &wider);
    user_.Click(0, kName);
    Press(VK_END);
    Press(VK_RETURN);
    EXPECT_EQ(user_.Editor().Bounds().left, grid_.ClientArea().right - 70) << "the last column is scrolled into view";
}

TEST_F(Grid, ColumnsAreWidenedByDraggingTheirTitlesButNeverShut) {
    const ui::Control header{GetWindow(grid_.Handle(), GW_CHILD)};
    const auto drag = [&](int from, int to) {
        const LPARAM start = MAKELPARAM(from, 5), end = MAKELPARAM(to, 5);
        header.Send(WM_LBUTTONDOWN, MK_LBUTTON, start);
        header.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from + to) / 2, 5));
        header.Send(WM_MOUSEMOVE, MK_LBUTTON, end);
        header.Send(WM_LBUTTONUP, 0, end);
        Pump();
    };
    // Measures by opening an editor, then drops the cancelled edit so that a later `TakeEdit`
    // still finds just one.
    const auto keyLeft = [&] {
        const int left = user_.OpenEditor(0, kKey).Bounds().left;
        Press(VK_ESCAPE);
        edits_.clear();
        return left;
    };
    const int before = keyLeft();
    const int origin = before - 50;  // the left of the first column

    user_.OpenEditor(1, kText);
    drag(50, 110);
    EXPECT_FALSE(user_.Editor().Handle()) << "a drag ends the edit, whose cell would move away";
    EXPECT_EQ(TakeEdit().cell, (CellId{1, kText}));
    EXPECT_EQ(keyLeft(), before + 60);

    drag(110, 0);
    EXPECT_GE(keyLeft() - origin, 10) << "the column can still be found and widened again";
}

TEST_F(Grid, AsksOnlyForTheRowsThatItShows) {
    Fill(100'000);
    user_.Click(0, kName);
    Press(VK_END, kControl);
    EXPECT_EQ(user_.FocusText(), "100099");
    const int top = user_.TopRow();
    grid_.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA));
    EXPECT_EQ(user_.TopRow(), top - 3);
    grid_.ShowRow(70'000);
    EXPECT_EQ(user_.Text(70'000, kName), "70100");
    EXPECT_LT(rowsAsked_, 400);
}

TEST_F(Grid, WorksWithoutADialogsKeyboardHandling) {
    // Posts a key and pumps the queue without IsDialogMessage, so that Tab and Return arrive as
    // plain key messages. TranslateMessage makes the character message for the 7.
    const auto press = [](int key) {
        PostMessageA(GetFocus(), WM_KEYDOWN, key, 1);
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); DispatchMessageA(&message)) {
            TranslateMessage(&message);
        }
    };
    user_.Select(4, kChecks);
    // Return opens the check list, Tab ends it and moves on, 7 opens the last cell, Return ends
    // that, and Tab leaves the grid: two edits.
    for (const int key : {VK_RETURN, VK_TAB, int('7'), VK_RETURN, VK_TAB}) press(key);
    ASSERT_EQ(edits_.size(), 2u);
    EXPECT_EQ(edits_[1].value.number, 7);
    EXPECT_EQ(GetFocus(), button_.Handle());
}

TEST_F(Grid, KeepsAnOpenEditOnItsRowThroughARefill) {
    for (const int column : {kKey, kText, kList, kEditableList, kChecks}) {
        SCOPED_TRACE(column);
        Fill(5);
        const ui::Control editor = user_.OpenEditor(1, column);
        const RECT before = editor.Bounds();
        Refill({7, 100, 101, 102});
        EXPECT_GT(editor.Bounds().top, before.top);
        Press(VK_RETURN);
        const ui::GridEdit edit = TakeEdit();
        EXPECT_EQ(edit.key, 101u);
        EXPECT_EQ(edit.cell, (CellId{2, column}));
        EXPECT_FALSE(IsWindow(editor.Handle()));

        user_.OpenEditor(2, column);
        Refill({7, 100, 8, 102});
        EXPECT_FALSE(user_.Editor().Handle());
        EXPECT_TRUE(edits_.empty()) << "the edit of a row that is gone lands nowhere";
        EXPECT_EQ(GetFocus(), grid_.Handle());
    }
}

TEST_F(Grid, SurvivesWhatItsOwnerDoesAtTheEndOfAnEdit) {
    onEdit_ = [&] {
        Refill({101, 100});
        grid_.SetFocusCell({1, kKey});
    };
    user_.OpenEditor(0, kKey);
    Press(VK_TAB);
    // Tab steps on from where the owner has put the focus, in row 1, not from the cell that was
    // edited.
    EXPECT_EQ(grid_.FocusCell(), (CellId{1, kText}));

    onEdit_ = [&] { Refill({}); };
    user_.OpenEditor(0, kText);
    // The click ends the edit, and the owner then empties the grid, so the row that was clicked no
    // longer exists.
    user_.Click(1, kKey);
    EXPECT_FALSE(grid_.FocusCell().IsValid());

    Fill(5);
    onEdit_ = [&] { grid_.Destroy(); };
    user_.Choose(0, kList, "Mute");
    EXPECT_EQ(edits_.size(), 3u);
}

}  // namespace
