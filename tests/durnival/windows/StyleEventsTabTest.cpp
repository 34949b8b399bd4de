/*
 * Tests the event list of a style track: editing cells, adding, copying and deleting events,
 * copying the track and dropping MIDI data on the grid. Edits go through keys and buttons and are
 * checked in the grid or in the style file after a save. Several tests change the same style from
 * a second page or under an open dialog, to prove that an edit reaches the event it was meant for
 * or none at all.
 */
#include "Durnival/data/formats/MidiWriter.h"
#include "Durnival/ui/tabs/StyleEventsTabIds.h"
#include "Durnival/ui/tabs/StyleGlobalTabIds.h"
#include "Durnival/ui/tabs/StyleTracksTabIds.h"
#include "tests/durnival/windows/StyleTabs.h"
#include "tests/host/windows/GridUser.h"

namespace {

using namespace host;
using testing::ElementsAre;

// Column indices of the grid, so the order must be that of its columns.
enum Column { kNumber, kTime, kChannel, kType, kData1, kData2, kData3 };

MfxEvent NoteAt(Tick time, int key, int velocity = 100) {
    return MakeNoteEvent(time, 2, key, velocity, 100);
}

// Writes one MIDI track for each vector, at 96 ticks to the quarter note. The style counts 960, so
// times grow tenfold on the way in.
DraggedData MidiOf(const std::vector<EventVector>& tracks) {
    MidiWriter writer;
    for (const EventVector& events : tracks) {
        for (const MfxEvent& event : events) writer.AddEvent(event);
        writer.EndTrack();
    }
    return {writer.Write(96)};
}

GridUser ShowTrack(const OpenPage& page, const std::string& style, const std::string& track) {
    page.ShowTab("Edit - Event Data");
    // The style comes first, because it decides which tracks the second list offers.
    Choose(page.At(IDC_EVENTS_STYLE), style);
    Choose(page.At(IDC_EVENTS_TRACK), track);
    return GridUser{page.At(IDC_EVENTS_GRID)};
}

struct StyleEventsTab : StyleTabs {
    /// The second track of a waltz.
    GridUser ShowTune(EventVector events = {NoteAt(0, 60), NoteAt(960, 62), NoteAt(1920, 64)}) {
        StyleDat style{.name = "Tune", .numerator = 3};
        style.AddTrack({});
        // Counting from zero, one past the first fill is "Fill 2", the name that the copy test
        // meets again.
        style.AddTrack({.name = "Lead", .channel = 2, .variation = example::kFill + 1, .events = std::move(events)});
        style.UpdateTrackLengths(TrackLengths::Recompute);
        Load(Project{}.Add(scratch.Path(), style));
        return ShowTrack(*this, "Style: Tune", "2 - Lead");
    }

    // Use it only after a change: SavedStyle expects the question about unsaved styles, which an
    // untouched style does not raise.
    EventVector SavedEvents() { return SavedStyle("Tune").tracks.at(1)->events; }
};

TEST_F(StyleEventsTab, CellsAreEditedInPlaceAndTheFocusStaysWithItsEvent) {
    const GridUser grid = ShowTune();
    EXPECT_THAT(EntriesOf(At(IDC_EVENTS_TRACK)), ElementsAre("1 - (No name stored)", "2 - Lead"));
    grid.OpenEditor(0, kData2);
    Type("\b");
    Press(VK_ESCAPE);
    // Enters the velocity that is already there, which must not mark the style as changed.
    grid.Enter(0, kData2, "100");
    Saved();  // asks nothing

    grid.Select(0, kTime);
    // In three-four time bar 2 starts at 3 * 960 = 2880, so this is tick 2885. The event moves to
    // the last row, and Tab must go on to the channel of that same event, stored as 15 for "16".
    Type("2:1:5");
    Press(VK_TAB);
    Type("16");
    Press(VK_RETURN);
    // Row 0 is now the note from 960, since the first one has moved to the end.
    grid.Choose(0, kType, "Pitch Wheel");
    grid.Enter(0, kData1, "-8192");
    EXPECT_EQ(grid.Text(0, kData3), "-8192");
    // F#3 is key 3 * 12 + 6 = 42, and the length 1:40 is one beat and 40 ticks, 1000 in all.
    grid.Enter(1, kData1, "F#3");
    grid.Enter(1, kData3, "1:40");

    EXPECT_THAT(grid.Column(kTime), ElementsAre("1:02:0000", "1:03:0000", "2:01:0005"));
    EXPECT_THAT(SavedEvents(), ElementsAre(MakeWheelEvent(960, 2, -8192), MakeNoteEvent(1920, 2, 42, 100, 1000),
                                           MakeNoteEvent(2885, 15, 60, 100, 100)));
}

TEST_F(StyleEventsTab, KeysAndButtonsAddAndRemoveEvents) {
    ShowTab("Edit - Event Data");
    ExpectBox("Error", "No style track selected.");
    Click(At(IDC_EVENTS_NEW));
    const GridUser grid = ShowTune();
    ExpectBox("Error", "Select events for duplication first");
    Click(At(IDC_EVENTS_COPY));

    grid.Select(1);
    grid.Click(2, kNumber, kShift);
    // The dialog proposes the time of the first selected event. Moving that from 960 to 2880 takes
    // the second from 1920 to 3840, so their distance is kept.
    ExpectDialog("Enter Time", [](HWND dialog) {
        EXPECT_EQ(Find(dialog, IDC_INPUT_EDIT).Text(), "1:02:0000");
        Answer(dialog, {{IDC_INPUT_EDIT, "2:1:0"}});
    });
    Click(At(IDC_EVENTS_COPY));
    SetFocus(At(IDC_EVENTS_GRID).Handle());
    Press(VK_INSERT);
    ExpectAnswer("Enter Time", {{IDC_INPUT_EDIT, "1:1:7"}});
    Click(At(IDC_EVENTS_NEW));
    grid.Select(6);
    Press(VK_INSERT);
    // Eight rows stand here, at 0, 0, 7, 960, 1920, 2880, 3840 and 3840. Once the first is
    // deleted, row 2 is the note at 960.
    grid.Select(0);
    Press(VK_DELETE);
    grid.Select(2);
    Click(At(IDC_EVENTS_DELETE));
    Click(At(IDC_EVENTS_DELETE));  // nothing is selected any more

    EXPECT_THAT(SavedEvents(), ElementsAre(MakeNoteEvent(0, 0, 64, 100, 120), NoteAt(7, 60), NoteAt(1920, 64),
                                           NoteAt(2880, 62), NoteAt(3840, 64), NoteAt(3840, 64)));
}

TEST_F(StyleEventsTab, CopyTrackAsksWhatTheKindOfStyleNeeds) {
    ShowTune();
    // The chosen variation is taken, and No must leave the style as it was; the next copy
    // therefore becomes track 3.
    ExpectAnswer("Duplicate Variation", {{IDC_DUPLICATE_NUMBER, "2"}});
    ExpectBox("Duplicated Variation", "The selected variation already exists.", IDNO);
    Click(At(IDC_EVENTS_COPY_TRACK));
    ExpectAnswer("Duplicate Variation", {{IDC_DUPLICATE_KIND, "Variation"}, {IDC_DUPLICATE_NUMBER, "5"}});
    Click(At(IDC_EVENTS_COPY_TRACK));
    EXPECT_EQ(At(IDC_EVENTS_TRACK).Text(), "3 - Lead");
    const StyleDat saved = SavedStyle("Tune");
    // Variations are stored from zero, so number 5 is 4.
    EXPECT_EQ(saved.tracks.back()->variation, 4);
    EXPECT_EQ(saved.GetVariationName(4), "Copy of Fill 2");

    const GridUser grid = ShowTrack(*this, "Arpeggio: Runs", "1 - Up");
    // An arpeggio is asked for a pattern name instead of a variation. The proposed name is
    // accepted unchanged.
    ExpectAnswer("Arpeggio Pattern Name");
    Click(At(IDC_EVENTS_COPY_TRACK));
    EXPECT_EQ(At(IDC_EVENTS_TRACK).Text(), "3 - Copy of Up");
    EXPECT_EQ(grid.Text(3, kData1), "C1 - Up +1");
}

TEST_F(StyleEventsTab, ADropOfOneTrackReplacesTheEvents) {
    // A bar of three quarters has 288 ticks here, so the note lies two bars and 48 ticks in. The
    // drop leaves out the empty bars and puts it at 480.
    const EventVector late{MakeNoteEvent(2 * 288 + 48, 2, 70, 90, 10)};
    const auto refused = [&](const DraggedData& data, const char* text) {
        ExpectBox("Durnival", text);
        DropOn(At(IDC_EVENTS_GRID).Handle(), data);
    };
    ShowTab("Edit - Event Data");
    refused(MidiOf({late}), "No style selected.");
    // Choosing a style does not choose a track, hence the second message.
    Choose(At(IDC_EVENTS_STYLE), "Phrase: Horns");
    refused(MidiOf({late}), "No track selected.");
    const GridUser grid = ShowTune();
    refused(MidiOf({late, late}), "Only one track can be dragged into the event list");
    refused(MidiOf({{MakeWheelEvent(0, 0, 5)}}), "There are no useful midi events");
    EXPECT_EQ(grid.RowCount(), 3);

    DropOn(At(IDC_EVENTS_GRID).Handle(), MidiOf({late}));
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_THAT(SavedEvents(), ElementsAre(NoteAt(480, 70, 90)));
}

TEST_F(StyleEventsTab, AnEditFindsItsEventWhateverAnotherPageHasDone) {
    const GridUser grid = ShowTune();
    const OpenPage other;
    const GridUser otherGrid = ShowTrack(other, "Style: Tune", "2 - Lead");
    const auto deleteFirstElsewhere = [&] {
        otherGrid.Select(0);
        Click(other.At(IDC_EVENTS_DELETE));
    };

    deleteFirstElsewhere();
    // This grid still shows three rows. Row 1 is the note at 960, although that has meanwhile
    // become the first event of the track.
    grid.Enter(1, kData2, "11");
    EXPECT_THAT(grid.Column(kData2), ElementsAre("11", "100"));

    // The other page still shows the old velocity, so its first attempt only brings it up to date.
    deleteFirstElsewhere();
    deleteFirstElsewhere();
    // Row 0 shows the note at 960, which is gone by now. Going by the row number would put 22 on
    // the note at 1920.
    grid.Enter(0, kData2, "22");
    EXPECT_THAT(SavedEvents(), ElementsAre(NoteAt(1920, 64)));
}

TEST_F(StyleEventsTab, ADialogOutlivesItsTrackAndItsPage) {
    const GridUser grid = ShowTune();
    const OpenPage other;
    other.ShowTab("Edit - Track Data");
    Choose(other.At(IDC_TRACKS_STYLE), "Style: Tune");
    // While the time is being asked for, the other page deletes the track and creates two new
    // ones. The OK that follows must not add an event to the track that has taken the old number.
    ExpectDialog("Enter Time", [&](HWND dialog) {
        Click(other.At(IDC_TRACKS_MARK_ALL));
        ExpectBox("Warning", "delete the marked tracks", IDYES);
        Click(other.At(IDC_TRACKS_DELETE));
        Click(other.At(IDC_TRACKS_NEW));
        Click(other.At(IDC_TRACKS_NEW));
        Answer(dialog, {});
    });
    Click(At(IDC_EVENTS_NEW));
    EXPECT_EQ(At(IDC_EVENTS_TRACK).Text(), "");
    EXPECT_EQ(grid.RowCount(), 0);

    Choose(At(IDC_EVENTS_TRACK), "2 - (No name stored)");
    ExpectDialog("Duplicate Variation", [&](HWND) { Close(); });
    Click(At(IDC_EVENTS_COPY_TRACK));
    // The copy was abandoned with the page, and the second of the new tracks is still empty.
    EXPECT_THAT(SavedEvents(), ElementsAre());
}

TEST_F(StyleEventsTab, TenThousandEventsAreCopiedEditedAndDeleted) {
    EventVector events;
    for (int index = 0; index < 10'000; ++index) events.push_back(NoteAt(index * 10, index % kKeyCount));
    const GridUser grid = ShowTune(events);
    grid.Select(0, kTime);
    // Bar 99 starts at 98 * 2880 = 282240, far behind the last event at 99990, so the edited event
    // goes to the end and the grid has to scroll after it.
    Type("99:1:0");
    Press(VK_RETURN);
    EXPECT_GT(grid.TopRow(), 9'900);
    EXPECT_EQ(grid.FocusText(), "99:01:0000");
    Press(VK_UP);

    Press('A', kControl);
    Press(VK_INSERT);
    EXPECT_EQ(grid.RowCount(), 20'000);
    // Removes half of the rows, so after the insert just one set of 10'000 is selected.
    Press(VK_DELETE);
    EXPECT_EQ(grid.RowCount(), 10'000);
}

}  // namespace
