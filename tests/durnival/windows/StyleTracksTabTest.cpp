/*
 * Tests the track list of a style: setting properties of marked tracks, choosing chords, sorting,
 * importing, deleting and consolidating. Tab wraps one page with the steps a user takes, so a test
 * can work two pages side by side. The usual path is to show a style, fill in a field, mark rows
 * and press a button, then to read the cells or the saved file. Marks have to stay with their
 * tracks through sorting and reloading, and rows whose tracks are gone must not affect others.
 */
#include <System.h>
#include <commctrl.h>

#include "Durnival/data/PageMessage.h"
#include "Durnival/data/formats/MidiExport.h"
#include "Durnival/data/formats/MidiWriter.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/ui/tabs/StyleEventsTabIds.h"
#include "Durnival/ui/tabs/StyleTracksTabIds.h"
#include "platform/ui/ListView.h"
#include "shared/Streams.h"
#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/windows/DurnivalPage.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Texts = std::vector<std::string>;

// Column indices of the list. Columns 5 to 11 have no name here and appear as plain numbers in the
// table of buttons.
enum Column { kNumber, kName, kChannel, kMode, kVariation, kChordPlay = 12, kSize };

/// The tab of one page, as its user sees and works it.
struct Tab {
    void Show(const std::string& style) const {
        page.ShowTab("Edit - Track Data");
        Choose(IDC_TRACKS_STYLE, style);
    }
    void Click(int id) const { host::Click(page.At(id)); }
    void Enter(int id, const std::string& text) const { host::Enter(page.At(id), text); }
    void Choose(int id, const std::string& entry) const { host::Choose(page.At(id), entry); }

    // Looks the control up on each call, so a Tab goes on working after its page has been closed
    // and reopened.
    ui::ListView List() const { return ui::ListView{page.At(IDC_TRACKS_LIST).Handle()}; }

    // Clears the old marks first, so exactly the given rows are marked afterwards.
    void Mark(std::initializer_list<int> rows) const {
        Click(IDC_TRACKS_MARK_NONE);
        for (const int row : rows) List().Select(row, true);
    }

    // Clicks the middle of the title, a few pixels below its top edge, because the outer edges of
    // a header item serve to resize the column.
    void ClickTitle(int column) const {
        const ui::Control header{reinterpret_cast<HWND>(List().Send(LVM_GETHEADER))};
        RECT title{};
        header.Send(HDM_GETITEMRECT, column, &title);
        host::ClickAt(header, {(title.left + title.right) / 2, 6});
    }

    void DeleteMarked() const {
        // Must come before the click, which does not return until the box is answered.
        host::ExpectBox("Warning", "Do you really want to delete the marked tracks?", IDYES);
        Click(IDC_TRACKS_DELETE);
    }

    std::string Cell(int row, int column) const {
        char text[256] = "";
        // The buffer takes up to 255 characters; a longer text would be cut off.
        LVITEMA item{.iSubItem = column, .pszText = text, .cchTextMax = sizeof text};
        List().Send(LVM_GETITEMTEXTA, row, &item);
        return text;
    }

    Texts Shown(int column) const {
        Texts texts(List().Count());
        for (int row = 0; std::string & text : texts) text = Cell(row++, column);
        return texts;
    }

    // Only a reference, so the page must outlive the Tab.
    const OpenPage& page;
};

struct StyleTracksTab : DurnivalPage {
    StyleTracksTab() { Load(Project{}.AddExamples(scratch.Path())); }

    std::string FileOf(const std::string& name, const Bytes& bytes) const {
        SaveOrThrow(scratch.Path(name), bytes, "Cannot write the test's file");
        return scratch.Path(name);
    }

    const Tab tab{*this};
};

TEST_F(StyleTracksTab, EverySetButtonReachesTheMarkedTracksAndTheirFile) {
    tab.Show("Style: Pop Band");
    const std::pair<int, const char*> choices[]{
        {IDC_TRACKS_MODE, "Drum"},       {IDC_TRACKS_VARIATION_KIND, "Fill"}, {IDC_TRACKS_WRAP, "no wrap"},
        {IDC_TRACKS_SOURCE_KEY, "F#"},   {IDC_TRACKS_SOURCE_CHORD, "m7"},     {IDC_TRACKS_NOTE_OFF, "Cut"},
        {IDC_TRACKS_NAME, "%v %n - %P"},
    };
    const std::pair<int, const char*> numbers[]{
        {IDC_TRACKS_CHANNEL, "12"},          {IDC_TRACKS_VARIATION_NUMBER, "7"}, {IDC_TRACKS_VELOCITY_1, "100"},
        {IDC_TRACKS_VELOCITY_2, "20"},       {IDC_TRACKS_KEY_1, "C3"},           {IDC_TRACKS_KEY_2, "D#6"},
        {IDC_TRACKS_START_TOLERANCE, "-15"}, {IDC_TRACKS_STOP_TOLERANCE, "40"},
    };
    for (const auto& [id, entry] : choices) tab.Choose(id, entry);
    for (const auto& [id, text] : numbers) tab.Enter(id, text);
    tab.Click(IDC_TRACKS_CHORDS_MINOR);

    // Button, column, and the text expected there. The name comes last, because its pattern takes
    // in the variation that was set earlier: "Fill 7 - Drums". The velocities were entered as 100
    // and 20 and are shown in rising order.
    const std::tuple<int, int, const char*> buttons[]{
        {IDC_TRACKS_SET_CHANNEL, 2, "12"},          {IDC_TRACKS_SET_MODE, 3, "Drum"},
        {IDC_TRACKS_SET_VARIATION, 4, "Fill 7"},    {IDC_TRACKS_SET_WRAP, 5, "no wrap"},
        {IDC_TRACKS_SET_VELOCITY, 6, "20-100"},     {IDC_TRACKS_SET_KEYS, 7, "C3-D#6"},
        {IDC_TRACKS_SET_START_TOLERANCE, 8, "-15"}, {IDC_TRACKS_SET_STOP_TOLERANCE, 9, "40"},
        {IDC_TRACKS_SET_SOURCE, 10, "F#m7"},        {IDC_TRACKS_SET_NOTE_OFF, 11, "Cut"},
        {IDC_TRACKS_SET_CHORDS, 12, "AllMin "},     {IDC_TRACKS_SET_NAME, 1, "Fill 7 - Drums"},
    };
    for (const auto& [button, column, text] : buttons) {
        // Taken before the click, so the comparison also shows that the other rows keep their
        // values.
        Texts expected = tab.Shown(column);
        expected[1] = expected[6] = text;
        tab.Mark({1, 6});
        tab.Click(button);
        EXPECT_EQ(tab.Shown(column), expected);
    }
    // Setting a value clears the marks, which is why the loop marks the rows again each time.
    EXPECT_THAT(tab.List().SelectedRows(), IsEmpty());

    At(IDC_TRACKS_NAME).SetText("%D");
    tab.Mark({4});
    tab.Click(IDC_TRACKS_SET_NAME);

    host::ExpectBox("Warning", "There are un-saved styles", IDYES);
    Saved();
    const StyleDat saved = ReadStyle(ReadWholeFile(scratch.Path("Pop Band.sty")).value());
    EXPECT_EQ(saved.tracks[6]->name, "Fill 7 - Drums");
    EXPECT_THAT(saved.tracks[4]->name, testing::StartsWith("Kick,Snare")) << "by the table beside the DLL";
}

TEST_F(StyleTracksTab, ChordChecksComeFromGroupsClicksKeysAndTheList) {
    tab.Show("Phrase: Horns");
    // The checks in the chord list are not read directly. They are stored in the given track and
    // read back from its cell.
    const auto stored = [&](int row) {
        tab.Mark({row});
        tab.Click(IDC_TRACKS_SET_CHORDS);
        return tab.Cell(row, kChordPlay);
    };
    // Each case starts from the checks the last one left, hence the button for none in front of
    // two of them. The final case leaves the major sevenths checked for the clicks below.
    const std::pair<std::vector<int>, const char*> cases[]{
        {{IDC_TRACKS_CHORDS_MAJOR, IDC_TRACKS_CHORDS_MINOR_7}, "AllMaj AllMin7 "},
        {{IDC_TRACKS_CHORDS_ALL}, "All "},
        {{IDC_TRACKS_CHORDS_NONE, IDC_TRACKS_CHORDS_7}, "All7 "},
        {{IDC_TRACKS_CHORDS_NONE, IDC_TRACKS_CHORDS_MAJOR_7}, "AllMaj7 "},
    };
    for (const auto& [buttons, text] : cases) {
        for (const int button : buttons) tab.Click(button);
        EXPECT_EQ(stored(0), text);
    }

    const ui::Control chords = At(IDC_TRACKS_CHORDS);
    const int height = chords.Send(LB_GETITEMHEIGHT);
    // Near the left edge a click meets the check box, here that of the third entry, 6/9.
    host::ClickAt(chords, {4, 2 * height + 4});
    host::ClickAt(chords, {60, 4});
    // Extends the selection from the first entry to the second, which Space then checks together:
    // major and 6.
    host::ClickAt(chords, {60, height + 4}, host::kShift);
    EXPECT_EQ(stored(0), "AllMaj7 6/9 ") << "a click on a text only selects";
    SetFocus(chords.Handle());
    host::Press(VK_SPACE);
    EXPECT_EQ(stored(0), "AllMaj7 major 6 6/9 ");

    // With everything checked beforehand, the shorter list can only have come from the marked
    // tracks.
    tab.Click(IDC_TRACKS_CHORDS_ALL);
    tab.Mark({0, 1});
    tab.Click(IDC_TRACKS_CHORDS_FROM_LIST);
    EXPECT_EQ(stored(1), "AllMaj7 major 6 6/9 ");
}

TEST_F(StyleTracksTab, MarksBelongToTracksHoweverTheRowsAreSorted) {
    tab.Show("Style: Pop Band");
    tab.Click(IDC_TRACKS_MARK_ALL);
    // Bass, Piano and Guitar contain an "a", Drums does not. The five drum tracks are thus the
    // ones that stay marked.
    tab.Enter(IDC_TRACKS_MATCH, "a");
    tab.Click(IDC_TRACKS_UNMARK);
    EXPECT_THAT(tab.List().SelectedRows(), ElementsAre(0, 4, 8, 12, 16)) << "the drums";

    tab.ClickTitle(kName);
    EXPECT_EQ(tab.Cell(0, kName), "Bass");
    // A second click on the same title reverses the order: five times Piano, then Guitar, Drums
    // and Bass. The marked guitars and drums therefore fill rows 5 to 14.
    tab.ClickTitle(kName);
    EXPECT_EQ(tab.Cell(0, kName), "Piano");
    tab.Enter(IDC_TRACKS_MATCH, "Gui");
    tab.Click(IDC_TRACKS_MARK);
    EXPECT_THAT(tab.List().SelectedRows(), ElementsAre(5, 6, 7, 8, 9, 10, 11, 12, 13, 14));

    // The reload puts the rows back into the order of the style, four tracks to a variation. The
    // marks must move along to the first and fourth of each group.
    SendMessageA(Page(), UWM_LIBRARY_CHANGED, 0, 0);
    EXPECT_THAT(tab.List().SelectedRows(), ElementsAre(0, 3, 4, 7, 8, 11, 12, 15, 16, 19));
    // Sorts between marking and deleting, so that deleting by row number would hit the wrong
    // tracks.
    tab.ClickTitle(kChannel);
    tab.DeleteMarked();
    EXPECT_THAT(tab.Shown(kName), testing::AllOf(SizeIs(10), Each(testing::AnyOf("Bass", "Piano"))));
    EXPECT_THAT(tab.Shown(kNumber), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
}

TEST_F(StyleTracksTab, ControlsFollowTheKindOfStyle) {
    // New tracks need a chosen style; setting a channel also needs a kind that has channels, which
    // an arpeggio lacks.
    const auto enabled = [&] {
        return std::tuple{At(IDC_TRACKS_NEW).IsEnabled(), At(IDC_TRACKS_SET_CHANNEL).IsEnabled()};
    };
    ShowTab("Edit - Track Data");
    EXPECT_THAT(host::EntriesOf(At(IDC_TRACKS_STYLE)),
                ElementsAre("Style: Pop Band", "Phrase: Horns", "Arpeggio: Runs"));
    EXPECT_EQ(enabled(), std::tuple(false, false));

    tab.Show("Arpeggio: Runs");
    EXPECT_EQ(enabled(), std::tuple(true, false));
    tab.Click(IDC_TRACKS_NEW);
    tab.Enter(IDC_TRACKS_VARIATION_NUMBER, "300");
    tab.Mark({0});
    tab.Click(IDC_TRACKS_SET_VARIATION);
    EXPECT_THAT(tab.Shown(kVariation), ElementsAre("Pattern 300", "Pattern 2", "Pattern 3"));

    tab.Mark({0});
    // The change of style must bring the number 300 down to 256, the limit for a style, and must
    // not carry over the mark on row 0.
    tab.Show("Style: Pop Band");
    EXPECT_EQ(enabled(), std::tuple(true, true));
    EXPECT_EQ(At(IDC_TRACKS_VARIATION_NUMBER).Text(), "256");
    EXPECT_THAT(tab.List().SelectedRows(), IsEmpty());
}

TEST_F(StyleTracksTab, TakesTracksFromFileDialogsAndDrops) {
    StyleDat one;
    // Tick 7680 is two bars of 3840, so the note lies in the third bar and the size below reads
    // 1/3: one event, three bars.
    one.AddTrack({.name = "Solo", .events = {MakeNoteEvent(7680, 0, 60, 100, 960)}});
    const Bytes midi = WriteCommandMidi(one);
    const std::string midiPath = FileOf("one.mid", midi);
    tab.Show("Arpeggio: Runs");

    // One good MIDI file, one style file with its extension in capitals, and one that breaks off
    // after four bytes. The last raises the error box but must not undo the two imports before it.
    host::ExpectFileDialog({midiPath, FileOf("ONE.STY", WriteStyle(one)), FileOf("cut.sty", {1, 0, 0, 0})});
    host::ExpectBox("Style Append Error", "Import Error: Error loading style");
    tab.Click(IDC_TRACKS_APPEND);
    EXPECT_THAT(tab.Shown(kName), ElementsAre("Up", "Up and Down", "Solo", "Solo"));

    tab.Mark({1});
    host::ExpectBox("Warning", "Do you really want to replace the marked tracks?", IDYES);
    host::ExpectFileDialog({midiPath});
    tab.Click(IDC_TRACKS_REPLACE);
    EXPECT_THAT(tab.Shown(kSize), ElementsAre("7/1", "1/3", "1/3", "1/3"));

    MidiWriter dragged;
    dragged.AddText(0, MetaType::TrackName, "Dragged");
    // At 96 ticks to the quarter a bar has 384, so both notes lie in the third bar. The drop
    // leaves out the two empty bars, which gives the size 2/1.
    for (const Tick time : {800, 900}) dragged.AddEvent(MakeNoteEvent(time, 0, 60, 100, 48));
    const host::DraggedData data{dragged.Write(96)};
    tab.Mark({2});
    // With a row marked, the drop replaces that track without asking. It also uses up the mark, so
    // the second drop has to ask for new tracks.
    host::DropOn(tab.List().Handle(), data);
    host::Pump();
    host::ExpectBox("Durnival", "Do you want to set up new tracks?", IDYES);
    host::DropOn(tab.List().Handle(), data);
    EXPECT_THAT(tab.Shown(kSize), ElementsAre("7/1", "1/3", "2/1", "1/3", "2/1"));
    EXPECT_EQ(tab.Cell(4, kName), "Trackname: Dragged");
}

TEST_F(StyleTracksTab, RowsThatAnotherPageHasDeletedEditNoOtherTrack) {
    const OpenPage second;
    const Tab other{second};
    tab.Show("Phrase: Horns");
    other.Show("Phrase: Horns");
    other.Mark({0});
    other.DeleteMarked();
    // After deleting and adding, the style has two tracks again, so a check of the count alone
    // would not notice the change.
    other.Click(IDC_TRACKS_NEW);

    At(IDC_TRACKS_NAME).SetText("Hit");
    // Row 0 still stands for the deleted track. Going by its number would rename "Brass", which
    // has moved up to first place.
    tab.Mark({0});
    tab.Click(IDC_TRACKS_SET_NAME);
    EXPECT_THAT(tab.Shown(kName), ElementsAre("Brass", "(none)"));
}

TEST_F(StyleTracksTab, ShowsAndSetsOnlyItsOwnStyleWhileAnotherChanges) {
    tab.Show("Style: Pop Band");
    const Texts before = tab.Shown(kName);
    ShowTab("Edit - Event Data");
    host::Choose(At(IDC_EVENTS_STYLE), "Phrase: Horns");
    host::Choose(At(IDC_EVENTS_TRACK), "1 - Brass");
    host::ExpectDialog("Phrase Style Name", [](HWND box) { host::Click(host::Find(box, IDOK)); });
    host::Click(At(IDC_EVENTS_COPY_TRACK));  // which tells the page that the phrase style has a track more

    ShowTab("Edit - Track Data");
    // The message about the phrase style must not switch this tab to it or fill its list with
    // other tracks.
    EXPECT_EQ(tab.Shown(kName), before);
    At(IDC_TRACKS_NAME).SetText("Mine");
    tab.Mark({0});
    tab.Click(IDC_TRACKS_SET_NAME);
    host::ExpectBox("Warning", "There are un-saved styles", IDYES);
    Saved();
    Menu({"Save Phrase", "Horns"});
    EXPECT_EQ(ReadStyle(ReadWholeFile(scratch.Path("Pop Band.sty")).value()).tracks.at(0)->name, "Mine");
    // The two tracks of the phrase and the copy made above.
    EXPECT_THAT(ReadStyle(ReadWholeFile(scratch.Path("Horns.phr")).value()).tracks, SizeIs(3));
}

TEST_F(StyleTracksTab, TheSecondMenuSortsAndConsolidatesTheShownStyle) {
    tab.Show("Style: Pop Band");
    // The expected first row differs from one name order to the next, so "Drums" in place of
    // "Bass" shows that the second sort has really run.
    const std::tuple<const char*, Column, const char*> orders[]{
        {"By Name", kName, "Bass"}, {"By Mode", kName, "Drums"}, {"By Variation", kVariation, "Variation 1"}};
    for (const auto& [order, column, first] : orders) {
        SecondMenu({"Sort Tracks", order});
        EXPECT_EQ(tab.Cell(0, column), first);
    }

    tab.Show("Arpeggio: Runs");
    tab.Mark({0});
    tab.DeleteMarked();
    SecondMenu({"Consolidate"});
    // Deleting the first pattern leaves Pattern 2 alone; consolidating closes the gap and makes it
    // Pattern 1.
    EXPECT_THAT(tab.Shown(kVariation), ElementsAre("Pattern 1"));
}

TEST_F(StyleTracksTab, AStyleThatAnotherPageHasDeletedLeavesTheTabAtTheNextClick) {
    const OpenPage second;
    tab.Show("Phrase: Horns");
    host::ExpectBox("Warning", "Do you really want to delete the phrase", IDYES);
    second.Menu({"Delete Phrase", "Horns"});
    // The tab may already have noticed the deletion and disabled the button. If it has not, this
    // click has to make it notice; both ways must end in the same state.
    if (At(IDC_TRACKS_NEW).IsEnabled()) tab.Click(IDC_TRACKS_NEW);

    EXPECT_THAT(tab.Shown(kName), IsEmpty());
    EXPECT_THAT(host::EntriesOf(At(IDC_TRACKS_STYLE)), ElementsAre("Style: Pop Band", "Arpeggio: Runs"));
    EXPECT_FALSE(At(IDC_TRACKS_NEW).IsEnabled());
}

TEST_F(StyleTracksTab, ThePageMayCloseUnderABox) {
    tab.Show("Phrase: Horns");
    tab.Mark({0});
    // The page goes away while the click on Delete still waits for an answer. If the box has
    // survived that, No is posted to it so that the wait ends.
    host::ExpectDialog("Warning", [&](HWND box) {
        Close();
        if (IsWindow(box)) PostMessageA(box, WM_COMMAND, IDNO, 0);
    });
    tab.Click(IDC_TRACKS_DELETE);
    Reopen();
    host::Pump();
    tab.Show("Phrase: Horns");
    // Both tracks are still there, so closing the page did not count as a yes.
    EXPECT_THAT(tab.Shown(kName), SizeIs(2));
}

}  // namespace
