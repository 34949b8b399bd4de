// The test host as a program.
#include <cstdio>
#include <stdexcept>

#include "platform/Files.h"
#include "tests/host/MidiRecording.h"
#include "tests/host/Track.h"
#include "tests/host/program/Demo.h"
#include "tests/host/windows/PageFrame.h"
#include "tests/host/windows/Plugin.h"
#include "tests/host/windows/Script.h"
#include "tests/host/windows/User.h"

namespace {

constexpr char kUsage[] =
    "host demo FOLDER                    plays through the DLLs, and leaves MIDI files and pictures there\n"
    "host show Kalvex|Durnival           leaves the filter's page open for mouse and keyboard\n"
    "host show Pimbrel|Sorvat|Wendlow    likewise the module's view, with Kalvex as its filter\n";

void Demonstrate(const std::string& folder) {
    host::StartScript();
    DemonstrateKalvex(folder);
    DemonstrateDurnivalMusic(folder);
    DemonstrateDurnivalPage(folder);
    DemonstrateModule(folder);
    for (const std::string& problem : host::TakeScriptProblems()) throw std::runtime_error{problem};
}

void Show(const host::FilterProduct& product) {
    host::Context context;
    const host::Track track{host::CreateFilter(product), context};
    host::PageFrame{track.Filter()}.RunUntilClosed();
}

void Run(const std::string& command, const std::string& argument) {
    if (command == "demo") return Demonstrate(argument + '/');
    if (command == "show" && argument == "Kalvex") return Show(host::kKalvex);
    if (command == "show" && argument == "Durnival") return Show(host::kDurnival);
    for (const host::ModuleProduct& product : host::kModules) {
        if (command == "show" && argument == product.name) return ShowModule(product);
    }
    throw std::runtime_error{kUsage};
}

}  // namespace

void SaveMusic(const std::string& path, const host::Events& events, int ticksPerQuarter) {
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
    OleInitialize(nullptr);
    const HRESULT result = com::Guarded([&] { Run(argc == 3 ? argv[1] : "", argv[argc - 1]); },
                                        [](const char* text) { std::fprintf(stderr, "%s\n", text); });
    OleUninitialize();
    return FAILED(result);
}
