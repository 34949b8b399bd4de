/*
 * Turns text files into lookup tables and applies the drum and name tables to tracks. One generic
 * reader pairs a file's extension with its parser. Two holders keep their results for the whole
 * process, each behind its own mutex, while the name table goes straight to the caller. Readers
 * get copies, so their work goes on undisturbed when another thread empties or refills a table.
 */
#include "Durnival/data/ConversionTables.h"

#include <mutex>

#include "platform/Prompts.h"
#include "shared/MemoryStream.h"
#include "shared/Module.h"
#include "shared/Text.h"

namespace {

template <class Entry>
struct TableFile {
    const char* extension;
    const char* subject;
    ParsedTable<Entry> (*parse)(std::string_view);

    std::optional<std::vector<Entry>> Read() const {
        const std::optional<Bytes> bytes = ReadWholeFile(ModuleFilePath(extension));
        if (!bytes) return std::nullopt;
        // The parser sees a temporary string that dies with this statement, so its result has to
        // own its text, as the `std::string` members do.
        ParsedTable<Entry> table = parse(std::string{bytes->begin(), bytes->end()});
        for (const std::string& line : table.illegalLines) {
            platform::ShowMessage(
                Format("Read error in %s conversion file.\n\nIllegal line: \n%s", subject, line.c_str()),
                "Error in configuration file", platform::Icon::Warning);
        }
        return std::move(table.entries);
    }
};

constexpr TableFile<MegaVoiceEntry> kMegaVoiceFile{"meg", "MegaVoice", ParseMegaVoiceConversion};
constexpr TableFile<DrumConversionTable> kDrumFile{"drm", "Yamaha drum", ParseDrumConversion};
constexpr TableFile<DrumGroupEntry> kNameFile{"nam", "name", ParseNameConversion};

/// Its lock is never held while the file is read or a box is open. At worst two threads both read it.
template <class Entry>
class SharedTable {
public:
    bool Load(const TableFile<Entry>& file) {
        // Empty stands for not yet loaded: a file without one good entry still gives true, but is
        // read again at the next call, boxes included.
        if (!IsEmpty()) return true;
        auto entries = file.Read();
        if (entries) Set(std::move(*entries));
        return entries.has_value();
    }

    void Set(std::vector<Entry> entries) {
        const std::scoped_lock lock{mutex_};
        entries_ = std::move(entries);
    }

    std::vector<Entry> Entries() const {
        const std::scoped_lock lock{mutex_};
        return entries_;
    }

private:
    bool IsEmpty() const {
        const std::scoped_lock lock{mutex_};
        return entries_.empty();
    }

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

SharedTable<MegaVoiceEntry> megaVoices;
SharedTable<DrumConversionTable> drumTables;

}  // namespace

bool LoadMegaVoiceConversion() {
    return megaVoices.Load(kMegaVoiceFile);
}

bool LoadDrumConversion() {
    return drumTables.Load(kDrumFile);
}

bool LoadNameConversion(std::vector<DrumGroupEntry>& groups) {
    auto entries = kNameFile.Read();
    if (entries) groups = std::move(*entries);
    return entries.has_value();
}

void ForgetConversionTables() {
    megaVoices.Set({});
    drumTables.Set({});
}

std::vector<MegaVoiceEntry> LoadedMegaVoices() {
    return megaVoices.Entries();
}

DrumConversionTable SelectDrumTable() {
    DrumConversionTable selected;
    // The lock is released once `Entries` has returned; the loop runs over a copy that lives until
    // it ends.
    for (const DrumConversionTable& table : drumTables.Entries()) {
        if (table.bank[0] < 0 && table.bank[1] < 0) selected = table;
    }
    return selected;
}

void ApplyDrumConversion(StyleTrack& track) {
    const DrumConversionTable table = SelectDrumTable();
    for (MfxEvent& event : track.events) {
        // Each note is looked up once, so replacements do not chain: with 35 to 36 and 36 to 38, a
        // 35 ends as 36. The test keeps the index inside `map`.
        if (event.IsNote() && event.note.key < kKeyCount) event.note.key = table.map[event.note.key];
    }
}

std::string PlayedDrumGroups(const StyleTrack& track, const std::vector<DrumGroupEntry>& groups) {
    const auto counts = track.CountNotesPerKey();
    std::string names;
    for (const DrumGroupEntry& group : groups) {
        // A group without keys is left out as well, since `none_of` is true for an empty list.
        if (std::ranges::none_of(group.keys, [&](int key) { return counts[key] > 0; })) continue;
        names += (names.empty() ? "" : ",") + group.name;
    }
    return names;
}
