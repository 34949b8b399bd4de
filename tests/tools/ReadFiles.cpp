// read_files FILE...: runs the arranger's readers, with default options, on files from the wild. Prints a line a file,
// "ok TRACKS NOTES PATH" or "refused PATH: TEXT", and exits with 1 when any was refused.
#include <algorithm>
#include <cstdio>

#include "Durnival/data/formats/MidiImport.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/data/formats/YamahaImport.h"
#include "tests/tools/FilesFromTheWild.h"

namespace {

StyleDat ReadByContents(const Bytes& file) {
    const std::string_view text{reinterpret_cast<const char*>(file.data()), file.size()};
    if (text.find("CASM") != text.npos) return ImportYamahaStyle(file);
    return text.starts_with("MThd") ? ReadMidi(file) : ReadStyle(file);
}

bool Report(const char* path) {
    const StyleDat style = ReadByContents(ReadFromDisk(path));
    std::size_t notes = 0;
    for (const auto& track : style.tracks) notes += std::ranges::count_if(track->events, &MfxEvent::IsNote);
    std::printf("ok %zu %zu %s\n", style.tracks.size(), notes, path);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return CheckEachFile(argc, argv, Report);
}
