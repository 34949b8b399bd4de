// The test host as a program.
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Durnival/data/formats/DroppedMidi.h"
#include "platform/Files.h"
#include "shared/MemoryStream.h"
#include "tests/host/MidiRecording.h"
#include "tests/host/Track.h"
#include "tests/host/program/Demo.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/Script.h"
#include "tests/host/windows/User.h"

namespace {

// Thrown as the text of an exception when the arguments do not fit, and so printed to stderr by
// main.
constexpr char kUsage[] =
    "host demo FOLDER                    plays through the DLLs, and leaves MIDI files and pictures there\n"
    "host show Kalvex|Durnival           leaves the filter's page open for mouse and keyboard\n"
    "host show Pimbrel|Sorvat|Wendlow    likewise the module's view, with Kalvex as its filter\n"
    "host play STATE SONG TICKS MIDI     loads a saved Durnival state into a new filter, plays the MIDI file SONG\n"
    "                                    through it, and records what comes out\n";

void Demonstrate(const std::string& folder) {
    host::StartScript();
    DemonstrateKalvex(folder);
    DemonstrateDurnivalMusic(folder);
    DemonstrateDurnivalPage(folder);
    DemonstrateModule(folder);
    // Problems noted during the script do not stop it; they are collected here, and the first one
    // becomes the error of the whole run.
    for (const std::string& problem : host::TakeScriptProblems()) throw std::runtime_error{problem};
}

void Show(const host::FilterProduct& product) {
    host::Context context;
    // Declared before the frame, so that the filter outlives the page that shows it.
    const host::Track track{host::CreateFilter(product), context};
    host::PageFrame{track.Filter()}.RunUntilClosed();
}

/// As a project that is opened again: every box that it asks counts as a failure.
void Play(const std::string& statePath, const std::string& songPath, Tick end, const std::string& midiPath) {
    host::StartScript();
    // Not const, because its bytes are moved into Load below.
    std::optional<Bytes> state = ReadWholeFile(statePath);
    const std::optional<Bytes> song = ReadWholeFile(songPath);
    // atoi gives 0 for a text that is no number, so a bad TICKS ends here as well, together with a
    // file that cannot be read.
    if (!state || !song || end <= 0) throw std::runtime_error{kUsage};
    host::Context context;
    DroppedMidi input{*song};
    // The song may count its quarters in other ticks than the context, and everything after this
    // line uses those of the context.
    input.RescaleEventTimes(context.ticksPerQuarter);
    host::Events events;
    // The tracks are joined one behind the other, so with several of them the list as a whole is
    // not in order of time.
    for (const EventVector& track : input.Tracks()) events.insert(events.end(), track.begin(), track.end());

    host::Track track{host::CreateFilter(host::kDurnival), context};
    host::Require(track.Load(std::move(*state)), "Load");
    const host::Events heard = track.Play(events, end, context.ticksPerQuarter);
    // Checked before saving, so a run in which a problem came up writes no MIDI file.
    for (const std::string& problem : host::TakeScriptProblems()) throw std::runtime_error{problem};
    SaveMusic(midiPath, heard, context.ticksPerQuarter);
}

void Run(const std::vector<std::string>& arguments) {
    const std::string command = arguments.empty() ? "" : arguments.front();
    // Filled only when there are exactly two arguments; "show" with none or too many therefore
    // matches no name and ends at the usage text.
    const std::string argument = arguments.size() == 2 ? arguments[1] : "";
    // The demos put file names directly behind the folder, hence the slash.
    if (command == "demo" && arguments.size() == 2) return Demonstrate(argument + '/');
    if (command == "play" && arguments.size() == 5) {
        return Play(arguments[1], arguments[2], std::atoi(arguments[3].c_str()), arguments[4]);
    }
    if (command == "show" && argument == "Kalvex") return Show(host::kKalvex);
    if (command == "show" && argument == "Durnival") return Show(host::kDurnival);
    for (const host::ModuleProduct& product : host::kModules) {
        if (command == "show" && argument == product.name) return ShowModule(product);
    }
    throw std::runtime_error{kUsage};
}

}  // namespace

void SaveMusic(const std::string& path, const host::Events& events, int ticksPerQuarter) {
    // Anything but Saved throws, so the line with the number of events is printed only for a file
    // that was written.
    if (platform::SaveFile(path, host::RecordMidiFile(events, ticksPerQuarter)) != platform::SaveResult::Saved) {
        throw std::runtime_error{"Cannot write " + path};
    }
    std::printf("%s: %zu events\n", path.c_str(), events.size());
}

void SavePicture(const std::string& path, HWND window) {
    host::SaveScreenshot(window, path);
    std::puts(path.c_str());
}

int main(int argc, char** argv) {
    // OLE rather than plain COM, which drag and drop and the clipboard need. It is closed only
    // after Run has returned and its objects are gone.
    OleInitialize(nullptr);
    // An exception from Run arrives here as a failing result, with its text given to the second
    // function. The exit code is then 1, otherwise 0.
    const HRESULT result = com::Guarded(
        [&] {
            // Skips the program's own name; without arguments the range is empty, and Run answers
            // with the usage.
            Run({argv + 1, argv + argc});
        },
        [](const char* text) { std::fprintf(stderr, "%s\n", text); });
    OleUninitialize();
    return FAILED(result);
}
