// play_files FILE...: plays each style from the wild through the arranger, over a song of changing chords and
// variations, once as a whole and again in blocks of several sizes. The notes must not depend on the blocks. Prints a
// line a file, "same NOTES PATH", "differs PATH: blocks of N" or "refused PATH: TEXT", and exits with 1 unless all
// were the same.
#include <algorithm>
#include <cstdio>
#include <random>
#include <set>

#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/data/formats/YamahaImport.h"
#include "Durnival/engine/Durnival.h"
#include "shared/NoteNames.h"
#include "tests/host/Track.h"
#include "tests/tools/FilesFromTheWild.h"

namespace {

constexpr Tick kQuarter = 480;
constexpr Tick kBar = 4 * kQuarter;
constexpr Tick kSongLength = 32 * kBar;
constexpr Tick kBlockLengths[]{1, 7, 120, 1919};

StyleDat ReadByContents(const Bytes& file) {
    const std::string_view text{reinterpret_cast<const char*>(file.data()), file.size()};
    return text.find("CASM") != text.npos ? ImportYamahaStyle(file) : ReadStyle(file);
}

/// A chord every one to eight eighths, of every type, and another of the style's variations every two bars.
TBandStrgList SongFor(const StyleDat& style) {
    std::minstd_rand random{1};
    TBandStrgList song;
    for (Tick time = 0; time < kSongLength; time += Tick(kQuarter / 2 * (1 + random() % 8) + random() % 2)) {
        const ChordRecord chord{.root = std::uint8_t(random() % kOctave),
                                .type = std::uint8_t(random() % kChordTypeCount)};
        song.push_back(TBandStrg::ForChord(time, kQuarter, chord));
    }
    std::set<int> variations;
    for (const auto& track : style.tracks) variations.insert(track->variation);
    const std::vector<int> ids(variations.begin(), variations.end());
    for (Tick bar = 0; bar < kSongLength / kBar && !ids.empty(); bar += 2) {
        const Tick time = bar * kBar + (bar > 0 ? Tick(random() % kBar) : 0);
        song.push_back(TBandStrg::ForVariation(time, kQuarter, ids[random() % ids.size()]));
    }
    return song;
}

std::vector<MfxEvent> NotesOf(const host::Events& events) {
    std::vector<MfxEvent> notes;
    for (const MfxEvent& event : events) {
        if (event.IsNote()) notes.push_back(event);
    }
    std::ranges::sort(notes, {}, [](const MfxEvent& note) {
        return std::tuple{+note.time, +note.channel, +note.note.key, +note.note.duration};
    });
    return notes;
}

bool Report(const char* path) {
    auto style = std::make_unique<StyleDat>(ReadByContents(ReadFromDisk(path)));
    const TBandStrgList song = SongFor(*style);
    {
        const ArrangerLock lock;
        Libraries().styles.Clear();
        Libraries().styles.Add(std::move(style));
    }

    host::Context context;
    const com::Ptr<CDurnival> filter = com::Make<CDurnival>();
    host::Track track{com::Ptr<IUnknown>{filter->Unknown()}, context};
    {
        const ArrangerLock lock;
        filter->State().Current() = Arrangement{song};
    }
    const auto play = [&](Tick blockLength) { return NotesOf(track.Play({}, kSongLength, blockLength)); };

    const std::vector<MfxEvent> whole = play(kSongLength);
    for (const Tick blockLength : kBlockLengths) {
        if (play(blockLength) == whole) continue;
        std::printf("differs %s: blocks of %d\n", path, blockLength);
        return false;
    }
    std::printf("same %zu %s\n", whole.size(), path);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    return CheckEachFile(argc, argv, Report);
}
