/*
 * Drives the grid's cell editors with simulated keys and mouse, then checks the edit that the grid
 * reports to its owner. The fixture records each ended edit and builds its rows from the same
 * constants every time, so no edit changes what the next case starts from. The last test works on
 * the check combo box alone, on a panel without a grid.
 */
#include "tests/durnival/controls/GridFixture.h"

namespace {

using namespace host;
using testing::ElementsAre;

using CellEditors = GridFixture;

TEST_F(CellEditors, StartWithWhatIsTypedAndEndWithAKey) {
    // Typing replaces the cell's text, but a space or a backspace opens the editor on the present
    // one: from C5, backspace and 3 give C3, key 3 * 12 = 36. The four checks 1, 0, 0, 1 have only
    // three names, so `i` inverts the first three and leaves the fourth as it is: -***.
    const struct {
        int column;
        const char* typed;
        int endKey;
        const char* text;
        int number;
    } cases[] = {
        {kKey, "d4", VK_TAB, "D4", 50},
        {kKey, "\b3", VK_RETURN, "C3", 36},
        {kKey, "d4", VK_ESCAPE, "C5", 60},
        {kLast, "999", VK_RETURN, "127", 127},
        {kText, "new", VK_DOWN, "new", 0},
        {kText, " ", VK_RETURN, "word", 0},
        {kList, "m", VK_RETURN, "Mute", 2},
        {kList, "m", VK_ESCAPE, "Variation", 1},
        {kEditableList, "300", VK_RETURN, "300", -1},
        {kEditableList, "300", VK_ESCAPE, "2", -1},
        {kEditableList, " ", VK_RETURN, "2", -1},
        {kChecks, "i", VK_RETURN, "-***", 0},
        {kChecks, "nx", VK_DOWN, "*--*", 0},
        {kChecks, "a", VK_ESCAPE, "*--*", 0},
    };
    for (const auto& [column, typed, endKey, text, number] : cases) {
        SCOPED_TRACE(Format("column %d, '%s'", column, typed));
        user_.Select(0, column);
        Type(typed);
        Press(endKey);
        const ui::GridEdit edit = TakeEdit();
        EXPECT_EQ(edit.value.text, text);
        EXPECT_EQ(edit.value.number, number);
        EXPECT_EQ(edit.endKey, endKey);
        // Down moves the focus on by a row and Tab by a column; after Return or Escape it stays.
        EXPECT_EQ(grid_.FocusCell(), (ui::CellId{endKey == VK_DOWN, column + (endKey == VK_TAB)}));
        EXPECT_EQ(GetFocus(), grid_.Handle());
    }
}

TEST_F(CellEditors, OpenWithTheMouseAlone) {
    EXPECT_THROW(user_.OpenEditor(0, kName), std::runtime_error);
    user_.Choose(0, kList, "Mute");
    EXPECT_EQ(TakeEdit().value.number, 2);
    user_.Choose(0, kEditableList, "3 - Pad");
    EXPECT_EQ(TakeEdit().value.number, 2);
    user_.Enter(0, kEditableList, "17");
    EXPECT_EQ(TakeEdit().value.text, "17");
    EXPECT_THAT(user_.Entries(0, kList), ElementsAre("Chord", "Variation", "Mute"));
    // Reading the entries opens the list and leaves it without a choice, so one cancelled edit is
    // waiting to be taken.
    EXPECT_TRUE(TakeEdit().Cancelled());
    user_.Toggle(0, kChecks, {0, 2});
    EXPECT_THAT(TakeEdit().value.checks, ElementsAre(0, 0, 1, 1));

    user_.OpenEditor(0, kLast).Send(WM_RBUTTONDOWN, MK_RBUTTON);
    const ui::Control slider{GetCapture()};
    slider.Send(WM_MOUSEMOVE, MK_RBUTTON, MAKELPARAM(58, 10));
    slider.Send(WM_RBUTTONUP);
    // Releasing the slider does not end the edit; the click on another cell does.
    EXPECT_TRUE(edits_.empty());
    user_.Click(1, kName);
    EXPECT_EQ(TakeEdit().value.number, 63);
}

TEST_F(CellEditors, EndWhenTheFocusLeavesAndOnlyAnUnmadeChoiceIsCancelled) {
    for (const auto& [column, text] :
         {std::pair{kKey, "A0"}, {kText, "a"}, {kList, "Variation"}, {kEditableList, "a"}, {kChecks, "****"}}) {
        user_.Select(0, column);
        // In the list, c only moves to Chord, and losing the focus there counts as no choice, so
        // the text stays Variation.
        Type(column == kList ? "c" : "a");
        SetFocus(button_.Handle());
        const ui::GridEdit edit = TakeEdit();
        EXPECT_EQ(edit.value.text, text);
        EXPECT_EQ(edit.Cancelled(), column == kList);
        Pump();
        EXPECT_EQ(GetFocus(), button_.Handle());
    }
}

TEST_F(CellEditors, GrowWithTheirTextAsFarAsTheGridReaches) {
    const ui::Control editor = user_.OpenEditor(0, kText);
    Type(std::string(80, 'W'));
    EXPECT_EQ(editor.Bounds().right, grid_.ClientArea().right);
}

TEST(CheckComboBox, SumsUpItsChecksAndTellsOfEachChangeOnce) {
    int changes = 0;
    const Panel panel{[&](const ui::Message& message) {
        changes += message.id == WM_COMMAND && message.wParam == MAKEWPARAM(5, CBN_SELCHANGE);
    }};
    CCheckComboBox box;
    box.Create(WS_VISIBLE, {10, 10, 200, 200}, panel.Handle(), 5);
    box.SetDisplay(&kRemoteMixDisplay);
    box.Combo().Fill(std::array{"a", "b", "c", "d"});
    EXPECT_EQ(box.Text(), "(none)");

    box.SetCheck(0, true);
    SetFocus(box.Handle());
    box.Send(CB_SHOWDROPDOWN, TRUE);
    ClickEntry(box, 2);
    Type("I");
    EXPECT_TRUE(box.Send(CB_GETDROPPEDSTATE));
    EXPECT_EQ(box.Text(), "Variation, Style change");
    // Setting a check from code is not reported; the click and the inversion by key are, which
    // makes two.
    EXPECT_EQ(changes, 2);
}

}  // namespace
