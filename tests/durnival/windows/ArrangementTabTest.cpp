/*
 * Edits arrangements through the grid, buttons, keys and dropped files of their tab, then checks
 * the saved events, the rows shown and the notes played. Rows are sorted by time and then by type,
 * so an edit can move a row, and later calls use the new row numbers. Answers to dialogs are set
 * up before the click that opens them. In some tests playback, a live chord or a second page is at
 * work on the same arrangement, and an edit must still reach the event it began on.
 */
#include <chrono>
#include <set>
#include <thread>

#include "Durnival/data/formats/MidiWriter.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/ui/dialogs/DialogIds.h"
#include "Durnival/ui/tabs/ArrangementTabIds.h"
#include "tests/durnival/equipment/ByHand.h"
#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/equipment/YamahaFile.h"
#include "tests/durnival/windows/DurnivalPage.h"
#include "tests/host/windows/GridUser.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Tick kBar = 1920;
// From column 3 on the names fit chord rows only. Other types use the same columns for other
// things, such as the variation in column 4.
constexpr int kNumber = 0, kTime = 1, kType = 2, kRoot = 3, kChord = 4, kBass = 5, kVelocity = 6;

GridUser GridOf(const OpenPage& page) {
    page.ShowTab("Arrangement");
    return GridUser{page.At(IDC_ARR_GRID)};
}

/// Expects the question for a time, with this proposal.
void AnswerTime(const std::string& prompt, const std::string& proposed, const std::string& answer) {
    ExpectDialog("Enter Time", [=](HWND dialog) {
        EXPECT_EQ(Find(dialog, IDC_INPUT_PROMPT).Text(), prompt);
        EXPECT_EQ(Find(dialog, IDC_INPUT_EDIT).Text(), proposed);
        Enter(Find(dialog, IDC_INPUT_EDIT), answer);
        Click(Find(dialog, IDOK));
    });
}

/// The pitch classes that begin on a channel in a bar, counted from 0.
std::set<int> Pitches(const Events& events, int channel, int bar) {
    std::set<int> pitches;
    for (const MfxEvent& event : events) {
        // A note counts in the bar where it starts; one held over the bar line is absent from the
        // next.
        if (event.IsNote() && event.channel == channel && event.time / kBar == bar) pitches.insert(event.note.key % 12);
    }
    return pitches;
}

struct ArrangementTab : DurnivalPage {
    Project Examples() { return Project{}.AddExamples(scratch.Path()); }

    void InsertNew(const std::string& selectedTime, const std::string& time) {
        AnswerTime("Time of new event", selectedTime, time);
        Click(At(IDC_ARR_INSERT));
    }

    /// Plays D minor at the start of the song, and returns when the grid has one row more.
    void PlayLiveChord() {
        const int rows = grid.RowCount();
        track.Input({{0, kNoteOn, 50, 90}, {0, kNoteOn, 53, 90}, {0, kNoteOn, 57, 90}});
        // The new row arrives by way of window messages, so these are pumped until it shows.
        ASSERT_TRUE(PumpUntil([&] { return grid.RowCount() > rows; }));
    }

    static Project ForLiveChords() {
        Project project;
        project.state.live->chord.quantize = 19;  // to the start of the song, however slow this machine is
        return project;
    }

    GridUser grid = GridOf(*this);
};

TEST_F(ArrangementTab, ASongEnteredInTheGridPlays) {
    Load(Examples());
    SetFocus(At(IDC_ARR_GRID).Handle());
    // The grid has no rows yet, so the first event goes to the start of the song without a
    // question for the time.
    Press(VK_INSERT);
    EXPECT_EQ(grid.FocusText(), "1:01:0000");
    EXPECT_THAT(grid.Titles(), ElementsAre("Nr.", "Time", "Type", "Root Key", "Chord", "Bass", "Velocity"));
    grid.Choose(0, kRoot, "A");
    grid.Choose(0, kChord, "m");

    Press(VK_INSERT);
    grid.Choose(1, kType, "Style Change");  // which sorts before the chord
    EXPECT_EQ(grid.FocusText(), "Style Change");
    EXPECT_THAT(grid.Titles(), ElementsAre("Nr.", "Time", "Type", "Style", "", "", ""));

    InsertNew("1:01:0000", "2");
    grid.Choose(2, kRoot, "D");
    grid.Choose(2, kBass, "F#");
    grid.Enter(2, kVelocity, "200");
    EXPECT_EQ(grid.FocusText(), "127");

    Click(At(IDC_ARR_COPY));
    AnswerTime("Time of first event", "2:01:0000", "2");
    Click(At(IDC_ARR_PASTE));
    grid.Choose(3, kType, "Mute");
    // Switches off channels 1 and 15, so bits 1 and 15 drop out of FFFF and 7FFD is saved.
    grid.Toggle(3, 3, {example::kBassChannel, 15});
    EXPECT_EQ(grid.FocusText(), "*-*************-");
    grid.Enter(3, kTime, "3");

    InsertNew("3:01:0000", "1");
    // Inserted as a chord, the event comes after Am, in row 2. As a variation it sorts ahead of
    // the chord, into row 1.
    grid.Choose(2, kType, "Variation");
    EXPECT_EQ(grid.Text(1, 4), "1 - Verse");
    grid.Choose(1, 4, "2 - Chorus");

    InsertNew("1:01:0000", "4");
    grid.Choose(5, kType, "Arpeggiator");
    InsertNew("4:01:0000", "3");
    // At equal times a chord sorts ahead of a mute, and so does the phrase it is turned into. The
    // new row is therefore 4, and the mute moves to 5.
    grid.Choose(4, kType, "Phrase");
    grid.Choose(4, 4, "2 - Swell");
    grid.Choose(4, 5, "Repetitions");
    grid.Enter(4, 6, "2");
    // Two repetitions of a one-bar phrase from tick 3840 end at 3840 + 2 * 1920 = 7680, which Thru
    // shows as the start of bar 5.
    grid.Choose(4, 5, "Thru");
    EXPECT_EQ(grid.Text(4, 6), "5:01:0000");

    EXPECT_THAT(Saved().Lines(),
                ElementsAre("0 Style Pop Band", "0 Variation 1", "0 Chord Am", "1920 Chord D / F#",
                            "3840 Phrase Horns 1 thru 7680", "3840 Mute 7FFD", "5760 Arpeggio Sparkle"));
    const Events played = track.Play({}, 3 * kBar, 480);
    EXPECT_THAT(Pitches(played, example::kPianoChannel, 0), ElementsAre(0, 4, 9));
    EXPECT_THAT(Pitches(played, example::kPianoChannel, 1), ElementsAre(2, 6, 9));
    EXPECT_THAT(Pitches(played, example::kBassChannel, 1), testing::Contains(6));
    // Bar 2 is counted from 0 and begins at tick 3840, where the mute silences the bass but leaves
    // the brass of the phrase.
    EXPECT_THAT(Pitches(played, example::kBassChannel, 2), IsEmpty());
    EXPECT_THAT(Pitches(played, example::kBrassChannel, 2), testing::Not(IsEmpty()));
}

TEST_F(ArrangementTab, TheButtonsAndKeysWorkOnTheSelection) {
    Load(Project{}.Chords(0, kBar, "C F G"));
    ExpectBox("Error", "Select events to move first");
    Click(At(IDC_ARR_MOVE));
    ExpectBox("Error", "Select events for duplication first");
    Click(At(IDC_ARR_DUPLICATE));
    Click(At(IDC_ARR_PASTE));
    ExpectBox("Error: No phrase styles loaded", "No style loaded.\n\nUnable to insert phrase style change.");
    grid.Choose(0, kType, "Phrase");

    grid.Select(1);
    // Takes F and G. F is copied from 1920 to 7680, and G keeps its distance and lands at 9600.
    grid.Click(2, kTime, kShift);
    AnswerTime("Time of first duplicated event", "2:01:0000", "5");
    Click(At(IDC_ARR_DUPLICATE));
    EXPECT_THAT(grid.Titles(), ElementsAre("Nr.", "Time", "Type", "", "", "", ""));
    grid.Select(0);
    // Picks C at 0 and the copied F at 7680. "2:03" is 1920 + 2 * 480 = 2880, so both move by 2880
    // and F lands at 10560.
    grid.Click(3, kTime, kControl);
    AnswerTime("New time of first event", "1:01:0000", "2:03");
    Click(At(IDC_ARR_MOVE));
    EXPECT_THAT(Saved().Lines(),
                ElementsAre("1920 Chord F", "2880 Chord C", "3840 Chord G", "9600 Chord G", "10560 Chord F"));

    grid.Enter(0, kTime, "4");
    EXPECT_EQ(grid.FocusText(), "4:01:0000") << "the focus follows the event";
    Click(At(IDC_ARR_DELETE));
    grid.Select(3, kTime);
    Press(VK_DELETE);
    EXPECT_EQ(grid.FocusText(), "6:01:0000");
    grid.Choose(0, kRoot, "No Chord");
    EXPECT_THROW(grid.OpenEditor(0, kVelocity), std::runtime_error);
    EXPECT_FALSE(Saved().Events().at(0).event.chord.valid);

    Press('A', kControl);
    Press(VK_DELETE);
    EXPECT_THAT(Saved().Lines(), IsEmpty());
    EXPECT_THAT(grid.Titles(), ElementsAre("Nr.", "Time", "Type", "", "", "", ""));
}

TEST_F(ArrangementTab, AReturnFromAFillStaysAutomaticUntilItIsEdited) {
    Load(Examples().Variation(0, example::kFill));
    EXPECT_THAT(grid.Column(kNumber), ElementsAre("1", "* 2"));
    // Opening an editor and leaving it with Escape must not turn the automatic return into an
    // event of the user's own.
    grid.OpenEditor(1, kTime);
    Press(VK_ESCAPE);
    EXPECT_EQ(grid.Text(1, kNumber), "* 2");
    grid.Enter(1, 4, "2");
    EXPECT_THAT(Saved().Lines(), ElementsAre("0 Variation 256", "1920 Variation 1"));

    Choose(At(IDC_ARR_TRACK), "Local arrangement 2");
    // No comes first: had it inserted anything, the five rows below would not be all there are.
    for (const int answer : {IDNO, IDYES}) {
        ExpectBox("Style Test", "Are you sure to insert variation events", answer);
        Click(At(IDC_ARR_STYLE_TEST));
    }
    EXPECT_THAT(grid.Column(4), ElementsAre("1 - Verse", "2 - Chorus", "1 - Toms", "1 - Count In", "1 - Last Chord"));
}

TEST_F(ArrangementTab, AfterABreakFillNumberedPastTheMainVariationsTheBandPlaysOn) {
    const std::string path = scratch.Path("Break.sty");
    SaveOrThrow(path, yamaha::BreakFillLast(), "Cannot write the Yamaha style");
    ExpectFileDialog({path});
    Menu({"Import Style", "Yamaha Style Format"});
    // Fill 260 is 256 + 4, and the style has no main variation 4 to go on with, so the return has
    // to be to Main A, which played before.
    Project song = Project{}.Chord(0, "C").Variation(0, 0).Variation(kBar, yamaha::kBreakFill);
    song.state.autoVariation = true;
    Load(song);
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(grid.Text(3, kNumber), "* 4");
    EXPECT_EQ(grid.Text(3, kTime), "3:01:0000");
    EXPECT_EQ(grid.Text(3, 4), "1 - Main A");

    const Events played = track.Play({}, 4 * kBar, 480);
    // Without this, silence in all the bars would pass the comparison below.
    ASSERT_THAT(Pitches(played, 0, 0), testing::SizeIs(1));
    for (const int bar : {2, 3}) EXPECT_EQ(Pitches(played, 0, bar), Pitches(played, 0, 0)) << "Main A in bar " << bar;
}

TEST_F(ArrangementTab, AFileThatFailsLeavesEverythingAsItWas) {
    const auto choose = [&](int button, const std::string& name, const char* caption = nullptr, const char* text = "") {
        ExpectFileDialog({scratch.Path(name)});
        if (caption) ExpectBox(caption, text);
        Click(At(button));
    };
    Load(Examples().Style(0, "Pop Band").Chords(0, kBar, "Am G"));
    choose(IDC_ARR_SAVE, "song.arr");
    Bytes cut = ReadWholeFile(scratch.Path("song.arr")).value();
    cut.pop_back();
    SaveOrThrow(scratch.Path("cut.arr"), cut, "Cannot write");
    SaveOrThrow(scratch.Path("future.arr"), ByHand("#99 #0"), "Cannot write");

    Load(Examples().OnTrack(3).Chord(0, "E"));
    EXPECT_EQ(At(IDC_ARR_TRACK).Text(), "Local arrangement 4");
    choose(IDC_ARR_LOAD, "cut.arr", "INFO", "Unknown Error - Operation aborted");
    choose(IDC_ARR_LOAD, "future.arr", "Severe Error (OnLoadArr)", "version");
    EXPECT_THAT(Saved().Lines(), ElementsAre("0 Chord E"));
    choose(IDC_ARR_LOAD, "song.arr");
    EXPECT_THAT(Saved().Lines(), ElementsAre("0 Style Pop Band", "0 Chord Am", "1920 Chord G"));
    EXPECT_EQ(grid.RowCount(), 3);
}

TEST_F(ArrangementTab, TwoPagesShareAnArrangementAndWhatIsDroppedOnIt) {
    OpenPage other;
    const GridUser otherGrid = GridOf(other);
    EXPECT_FALSE(At(IDC_ARR_SHARED_OPTIONS).IsEnabled());
    Choose(other.At(IDC_ARR_TRACK), "Shared arrangement 2");
    Choose(At(IDC_ARR_TRACK), "Shared arrangement 2");

    MidiWriter file;
    // A, C and E start one quarter in, at 96 ticks in the file and 480 in the host.
    for (const int key : {69, 72, 76}) file.AddEvent(MakeNoteEvent(96, 0, key, 90, 48));
    file.EndTrack();
    // Four quarters in, so at 1920 in the host. The first two digits stand for channels 0 and 1,
    // which gives the mask 0003.
    file.AddText(384, MetaType::Text, "DurnivalMute 1100000000000000");
    Bytes dragged = file.Write(96);
    DropOn(At(IDC_ARR_GRID).Handle(), {dragged});
    dragged.resize(dragged.size() - 9);
    DropOn(At(IDC_ARR_GRID).Handle(), {dragged});
    Pump();
    EXPECT_THAT(Saved().Lines(), ElementsAre("480 Chord Am", "1920 Mute 0003"));
    // Chords alone are shared at first, so the mute is missing on the other page until its box is
    // ticked below.
    EXPECT_THAT(otherGrid.Column(kType), ElementsAre("Chord"));

    ExpectDialog("Shared arrangement options", [](HWND dialog) {
        EXPECT_EQ(Find(dialog, IDC_REMOTE_PROMPT).Text(), "Set options for shared arrangement 2");
        EXPECT_TRUE(Find(dialog, IDC_REMOTE_CHORD).IsChecked());
        Click(Find(dialog, IDC_REMOTE_MUTE));
        Click(Find(dialog, IDOK));
    });
    Click(At(IDC_ARR_SHARED_OPTIONS));
    EXPECT_THAT(otherGrid.Column(kType), ElementsAre("Chord", "Mute"));

    otherGrid.Choose(0, kRoot, "E");
    EXPECT_EQ(grid.Text(0, kRoot), "E");
}

TEST_F(ArrangementTab, ALiveChordDivertsNeitherAnOpenEditorNorACommand) {
    // The song begins at bar 100, so that the live chord at tick 0 becomes row 0 and pushes both
    // chords down.
    Load(ForLiveChords().Chords(100 * kBar, kBar, "C F"));
    track.Start();
    // Leaves the editor open with half a number in it. The 2 typed after the live chord has to
    // make 42, and in row 1, where C is by then.
    Enter(grid.OpenEditor(0, kVelocity), "4");
    PlayLiveChord();
    Type("2");
    Press(VK_RETURN);
    EXPECT_THAT(grid.Column(kVelocity), ElementsAre("100", "42", "100"));
    EXPECT_EQ(grid.Text(0, kNumber), "(L) 1");

    grid.Select(1);
    ExpectDialog("Enter Time", [&](HWND dialog) {
        // The rows move up while the dialog is open: C goes from row 1 to row 0, and it must still
        // be C that is moved.
        track.Stop();  // which deletes the live chord
        Enter(Find(dialog, IDC_INPUT_EDIT), "1");
        Click(Find(dialog, IDOK));
    });
    Click(At(IDC_ARR_MOVE));
    EXPECT_THAT(Saved().Lines(), ElementsAre("0 Chord C", "193920 Chord F"));

    ExpectDialog("Enter Time", [&](HWND) { Close(); });
    Click(At(IDC_ARR_INSERT));
    EXPECT_EQ(Saved().Lines().size(), 2u);
}

TEST_F(ArrangementTab, IsEditedAndClosedWithAnOpenEditorDuringPlayback) {
    Load(Examples().Chords(0, kBar, "C F").Variation(kBar, example::kFill));
    Click(At(IDC_ARR_SKIP));
    track.Start();
    {
        // Ends with the inner block, before the track is stopped: the destructor asks the thread
        // to stop and then joins it.
        const std::jthread playback{[&](std::stop_token stop) {
            for (int bar = 0; !stop.stop_requested(); ++bar, Sleep(5)) {
                const Events played = track.Block(bar * kBar, (bar + 1) * kBar - 1);
                // Bar 0 is C and each later bar is F, under the fill too.
                EXPECT_THAT(Pitches(played, example::kBassChannel, bar), testing::Contains(bar == 0 ? 0 : 5));
            }
        }};
        for (const int column : {kRoot, kVelocity, kType}) {
            // The grid is looked up anew each time, since Reopen replaces the page. Row 2 is F,
            // which sorts behind the fill at the same time. The loop ends with kType, so the
            // velocity is 2 at the end.
            GridOf(*this).Enter(2, kVelocity, std::to_string(column));
            GridOf(*this).OpenEditor(2, column);
            Reopen();
        }
    }
    track.Stop();
    EXPECT_EQ(GridOf(*this).Text(2, kVelocity), "2");
    EXPECT_TRUE(At(IDC_ARR_SKIP).IsChecked());
}

TEST_F(ArrangementTab, HoldsTenThousandRows) {
    Project song = Examples();
    // One chord a bar, so a row's number is also its bar, counted from 0.
    for (int bar = 0; bar < 10'000; bar += 4) song.Chords(bar * kBar, kBar, "C Am7 F G7");
    Load(song);
    ASSERT_EQ(grid.RowCount(), 10'000);

    // The times are for the reader; they depend too much on the machine to be judged here.
    const auto timed = [&](const char* name, int key, int modifiers = kNoModifier) {
        const auto start = std::chrono::steady_clock::now();
        Press(key, modifiers);
        const auto taken = std::chrono::steady_clock::now() - start;
        RecordProperty(name, int(taken / std::chrono::milliseconds{1}));
    };
    grid.Select(0, kVelocity);
    Press(VK_END, kControl);
    timed("scrollMs", VK_PRIOR);
    timed("scrollBackMs", VK_NEXT);
    Type("7");
    timed("editMs", VK_RETURN);
    EXPECT_EQ(Saved().Events().back().event.chord.velocity, 7);

    constexpr UINT kLiveChord = 1045;
    // The last argument is a time, and the grid has to scroll until the row at that time is on
    // top.
    SendMessageA(Page(), kLiveChord, 0, 5000 * kBar);
    EXPECT_EQ(grid.TopRow(), 5000);

    Press('A', kControl);
    timed("deleteAllMs", VK_DELETE);
    EXPECT_EQ(grid.RowCount(), 0);
}

}  // namespace
