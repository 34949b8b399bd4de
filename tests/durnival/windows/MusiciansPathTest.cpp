// From a Yamaha style to a song that sounds the same when the project is opened again, by menus, tabs and dialogs only.
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/ui/dialogs/DialogIds.h"
#include "Durnival/ui/tabs/ArpeggioTabIds.h"
#include "Durnival/ui/tabs/ArrangementTabIds.h"
#include "Durnival/ui/tabs/StyleEventsTabIds.h"
#include "Durnival/ui/tabs/StyleGlobalTabIds.h"
#include "Durnival/ui/tabs/StyleTracksTabIds.h"
#include "platform/ui/ListView.h"
#include "tests/durnival/equipment/Examples.h"
#include "tests/durnival/equipment/YamahaFile.h"
#include "tests/durnival/windows/DurnivalPage.h"
#include "tests/host/MidiRecording.h"
#include "tests/host/windows/GridUser.h"

namespace {

using namespace host;
using testing::ElementsAre;

// Columns of the grids. The column after kType depends on the row's type, so column 4 holds a
// chord in one row and a variation in another.
constexpr int kType = 2, kRoot = 3, kChord = 4, kVelocity = 5;

/// Two sections, each a bar of a chord part and a bass part, written for C major seventh.
Bytes YamahaStyle() {
    using namespace yamaha;
    File file;
    // `bar` is already incremented when the keys are computed, hence the - 1. Main A gets 60, 64,
    // 67, 71 and Main B the same chord a semitone higher, while the bass stays on 36.
    for (Tick bar = 0; const char* section : {"Main A", "Main B"}) {
        const Tick start = bar++ * File::kBar;
        file.Mark(start, section);
        for (Tick beat = 0; beat < 4; ++beat) {
            for (const int key : {60, 64, 67, 71}) file.Note(start + beat * File::kTimebase, 0, key + bar - 1);
            file.Note(start + beat * File::kTimebase, 1, 36);
        }
    }
    return file.With(Chunk("CASM", Cseg("Main A,Main B", {Ctab{0, "Piano"}, Ctab{1, "Bass"}})));
}

/// The same project, opened in a process of its own, as a musician opens it the next day.
Bytes PlayedInANewProcess(const std::string& statePath, const std::string& songPath, Tick end,
                          const std::string& midiPath) {
    char program[MAX_PATH] = "";
    // host.exe is looked for in the folder of the running test program: everything after the last
    // backslash is replaced. The paths are quoted because they may contain spaces.
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string command = std::string{program};
    command = '"' + command.substr(0, command.rfind('\\') + 1) + "host.exe\" play \"" + statePath + "\" \"" + songPath +
              "\" " + std::to_string(end) + " \"" + midiPath + '"';
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "Cannot start " << command;
        return {};
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    // Starts as a failure, so that an exit code that cannot be read does not pass for success.
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    // The process and its first thread come with a handle each, and both have to be closed.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(status, 0u) << command;
    // A missing recording becomes empty bytes, so the caller's comparison fails instead of an
    // exception ending the test.
    return ReadWholeFile(midiPath).value_or(Bytes{});
}

struct MusiciansPath : DurnivalPage {
    void Save(const MenuPath& command, const std::string& path) const {
        ExpectFileDialog({path});
        Menu(command);
    }
};

TEST_F(MusiciansPath, AnImportedYamahaStyleIsEditedArrangedSavedAndHeardAgainInANewProcess) {
    const std::string yamahaFile = scratch.Path("Samba.sty");
    SaveOrThrow(yamahaFile, YamahaStyle(), "Cannot write the Yamaha style");
    ExpectFileDialog({yamahaFile});
    Menu({"Import Style", "Yamaha Style Format"});

    // Its names,
    ShowTab("Edit - Global Data");
    Choose(At(IDC_GLOBAL_STYLE), "Style: Samba");
    Enter(At(IDC_GLOBAL_NAME), "Night Samba");
    Click(At(IDC_GLOBAL_SET_NAME));
    // Marks the second variation, index 1, in a list that allows several marks. Rename works on
    // it, which is why the saved style is asked for GetVariationName(1).
    At(IDC_GLOBAL_VARIATIONS).Send(LB_SETSEL, TRUE, 1);
    Enter(At(IDC_GLOBAL_PATTERN), "Bridge");
    Click(At(IDC_GLOBAL_RENAME));
    Enter(At(IDC_GLOBAL_CHANNEL_NAME(1)), "Upright");
    Click(At(IDC_GLOBAL_SET_CHANNEL(1)));

    // its tracks,
    ShowTab("Edit - Track Data");
    Choose(At(IDC_TRACKS_STYLE), "Style: Night Samba");
    const ui::ListView tracks{At(IDC_TRACKS_LIST).Handle()};
    // Two sections with two parts each.
    ASSERT_EQ(tracks.Count(), 4);
    // The limits are entered the wrong way round on purpose; the saved velocityMin of 1 shows that
    // they are put in order.
    Enter(At(IDC_TRACKS_VELOCITY_1), "127");
    Enter(At(IDC_TRACKS_VELOCITY_2), "1");
    Enter(At(IDC_TRACKS_NAME), "%v %n - Keys");
    for (const int button : {IDC_TRACKS_SET_VELOCITY, IDC_TRACKS_SET_NAME}) {
        tracks.Select(0, true);  // a set ends with the list rebuilt, and nothing marked
        Click(At(button));
    }

    // and one of its events.
    ShowTab("Edit - Event Data");
    Choose(At(IDC_EVENTS_STYLE), "Style: Night Samba");
    // The list puts a number counted from 1 before the track's name, which here is the one just
    // made from "%v %n - Keys".
    Choose(At(IDC_EVENTS_TRACK), "1 - Variation 1 - Keys");
    const GridUser events{At(IDC_EVENTS_GRID)};
    events.Enter(0, kVelocity, "127");

    // The style was imported and has no file of its own yet, so this command asks for one.
    Save({"Save Style", "Night Samba"}, scratch.Path("Night Samba.sty"));
    const StyleDat saved = ReadStyle(ReadWholeFile(scratch.Path("Night Samba.sty")).value());
    EXPECT_EQ(saved.GetVariationName(1), "Bridge");
    EXPECT_EQ(saved.GetChannelName(1), "Upright");
    EXPECT_EQ(saved.tracks.at(0)->name, "Variation 1 - Keys");
    EXPECT_EQ(saved.tracks.at(0)->velocityMin, 1);
    EXPECT_EQ(saved.tracks.at(0)->events.at(0).note.velocity, 127);

    // An arpeggio over the chords of the arrangement, on a channel of its own,
    const std::string runs = WriteStyleInto(scratch.Path(), example::Runs());
    ExpectFileDialog({runs});
    Menu({"Load Arpeggio..."});
    ShowTab("Arpeggio Presets");
    ExpectDialog("New Arpeggio Preset", [](HWND dialog) {
        Enter(Find(dialog, IDC_INPUT_EDIT), "Night Runs");
        Click(Find(dialog, IDOK));
    });
    Click(At(IDC_ARP_NEW));
    Choose(At(IDC_ARP_PATTERN), "Runs");
    Choose(At(IDC_ARP_VARIATION), "2 - Up and Down");
    Choose(At(IDC_ARP_NOTES_SOURCE), "From arrangement");
    // Typed from 1 and stored from 0: the arpeggio is listened for on channel 11 below. Tab leaves
    // the field before the page changes to another tab.
    Enter(At(IDC_ARP_OUTPUT_CHANNEL), "12");
    Press(VK_TAB);

    // in a song of two bars.
    ShowTab("Arrangement");
    const GridUser song{At(IDC_ARR_GRID)};
    // The Insert key goes to the window with the focus, so the grid needs it before the first row
    // can be added.
    SetFocus(At(IDC_ARR_GRID).Handle());
    Press(VK_INSERT);
    song.Choose(0, kRoot, "A");
    song.Choose(0, kChord, "m7");
    Press(VK_INSERT);
    song.Choose(1, kType, "Style Change");
    // The button asks for a time, unlike the key. Bar 1 is tick 0 and bar 2 is tick 1920, where
    // the variation is expected.
    for (const char* bar : {"1", "2"}) {
        ExpectDialog("Enter Time", [=](HWND dialog) {
            Enter(Find(dialog, IDC_INPUT_EDIT), bar);
            Click(Find(dialog, IDOK));
        });
        Click(At(IDC_ARR_INSERT));
    }
    song.Choose(2, kType, "Arpeggiator");
    song.Choose(3, kType, "Variation");
    // The list counts variations from 1, the project from 0, so "2 - Bridge" is saved as Variation
    // 1.
    song.Choose(3, 4, "2 - Bridge");

    const Bytes state = track.Save();  // asks nothing: the style is saved, and the arpeggio was loaded from its file
    const Project project{state};
    EXPECT_THAT(project.Lines(),
                ElementsAre("0 Style Night Samba", "0 Arpeggio Night Runs", "0 Chord Am7", "1920 Variation 1"));

    // Two bars of four quarters. At 480 ticks per quarter that is 3840, and the held key ends one
    // quarter earlier, at 3360.
    const Tick end = 2 * 4 * context.ticksPerQuarter;
    // The arpeggio runs while a key is held.
    const Events held{MakeNoteEvent(0, 0, 48, 90, end - context.ticksPerQuarter)};
    const Events heard = track.Play(held, end, context.ticksPerQuarter);
    const auto onChannel = [&](int channel) {
        return std::ranges::count_if(heard,
                                     [&](const MfxEvent& event) { return event.IsNote() && event.channel == channel; });
    };
    // Looked at one by one first, because two silent recordings would also be equal in the final
    // comparison.
    EXPECT_GT(onChannel(11), 0) << "the arpeggio";
    EXPECT_GT(onChannel(0), 0) << "the chord part";
    EXPECT_GT(onChannel(1), 0) << "the bass";

    const std::string statePath = scratch.Path("song.state"), songPath = scratch.Path("held.mid");
    SaveOrThrow(statePath, state, "Cannot write the project");
    SaveOrThrow(songPath, RecordMidiFile(held, context.ticksPerQuarter), "Cannot write the keys");
    // The new process gets only files: the saved state, the held key and the end tick on its
    // command line. Its recording must match this one byte for byte, so both are written with the
    // same ticks per quarter.
    EXPECT_EQ(PlayedInANewProcess(statePath, songPath, end, scratch.Path("again.mid")),
              RecordMidiFile(heard, context.ticksPerQuarter));
}

}  // namespace
