// read_files FILE...: runs the arranger's readers, with default options, on files from the wild. Prints a line a file,
// "ok TRACKS NOTES PATH" or "refused PATH: TEXT", and exits with 1 when any was refused.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "Durnival/data/formats/MidiImport.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/data/formats/YamahaImport.h"
#include "tests/standins/StandIns.h"

namespace {

/// From the real disk: the platform's files are the stand-ins'.
Bytes ReadFromDisk(const char* path) {
    std::ifstream file{path, std::ios::binary};
    if (!file) throw styledat_error{"Unable to open the file"};
    return {std::istreambuf_iterator<char>{file}, {}};
}

StyleDat ReadByContents(const Bytes& file) {
    const std::string_view text{reinterpret_cast<const char*>(file.data()), file.size()};
    if (text.find("CASM") != text.npos) return ImportYamahaStyle(file);
    return text.starts_with("MThd") ? ReadMidi(file) : ReadStyle(file);
}

bool Report(const char* path) {
    std::string reason;
    try {
        standin::Reset();
        const StyleDat style = ReadByContents(ReadFromDisk(path));
        std::size_t notes = 0;
        for (const auto& track : style.tracks) notes += std::ranges::count_if(track->events, &MfxEvent::IsNote);
        std::printf("ok %zu %zu %s\n", style.tracks.size(), notes, path);
        return true;
    } catch (const Failure& failure) {
        reason = failure.text;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
        reason = "Unknown exception";  // so that one odd file cannot end the run
    }
    std::ranges::replace_if(
        reason, [](unsigned char character) { return character < ' '; }, ' ');
    std::printf("refused %s: %s\n", path, reason.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    bool allRead = true;
    for (int i = 1; i < argc; ++i) allRead &= Report(argv[i]);
    return allRead ? 0 : 1;
}
