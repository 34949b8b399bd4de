/*
 * Loads and saves arrangements and arpeggio presets as files of their own, each a version number
 * followed by one record. Both directions pass through memory: a file is read whole before it is
 * parsed, and a record is complete before the file is written. The lock is taken just to capture
 * or change the filter and the libraries, so that file access and messages happen outside it.
 */
#include "Durnival/data/stored/RecordFiles.h"

#include "Durnival/data/GlobalOptions.h"
#include "Durnival/data/StyleLibrary.h"
#include "Durnival/data/stored/ArrangementRecord.h"
#include "Durnival/data/stored/PresetRecord.h"
#include "Durnival/data/stored/Recovery.h"
#include "platform/Files.h"
#include "shared/DebugLog.h"
#include "shared/MemoryStream.h"
#include "shared/Text.h"

namespace {

constexpr char kCannotOpen[] = "Error Opening File";

/// Returns what `read` makes of the file's version and the rest of it.
template <class Read>
auto ReadRecordFile(const std::string& path, Read read) {
    // The callers change nothing until the record has been parsed, so a damaged file that makes
    // `read` throw leaves the filter and the presets as they were.
    std::optional<Bytes> bytes = ReadWholeFile(path);
    if (!bytes) throw Failure{kCannotOpen};
    MemoryStream memory{std::move(*bytes)};
    const StreamRef stream{&memory};
    const int version = rI(stream);
    return read(stream, version);
}

template <class Record>
void WriteRecordFile(const std::string& path, void (*write)(StreamRef, const Record&), const Record& record) {
    // If `write` throws, `SaveFile` has not been called yet and the old file is untouched.
    MemoryStream memory;
    const StreamRef stream{&memory};
    wI(stream, kRecordVersion);
    write(stream, record);
    const platform::SaveResult result = platform::SaveFile(path, memory.Contents());
    if (result == platform::SaveResult::CannotCreate) throw Failure{kCannotOpen};
    if (result == platform::SaveResult::CannotWrite) throw Failure{"Write Error: wI"};
}

}  // namespace

platform::FileDialog ArrangementFileDialog(HWND owner) {
    return {.defaultExtension = ".arr", .filter = "Arrangement Files (*.arr)|*.arr||", .owner = owner};
}

platform::FileDialog PresetFileDialog(HWND owner) {
    return {.defaultExtension = ".apf", .filter = "Arpeggio Preset Files (*.apf)|*.apf||", .owner = owner};
}

void LoadArrangementFile(const std::string& path, FilterState& filter) {
    const StoredArrangement stored = ReadRecordFile(path, [](StreamRef stream, int version) {
        if (!IsKnownRecordVersion(version)) {
            throw std::runtime_error{Format("This is not an arrangement file of a known version (%d).", version)};
        }
        return ReadArrangement(stream, version);
    });
    // Receives the events that could not be bound. It lives outside the block below because it is
    // needed after the lock is gone.
    StoredArrangement dropped;
    {
        const ArrangerLock lock;
        filter.Current() = BindArrangement(stored, dropped);
    }
    // Comes after the block, so that no message waits for the user while the lock is held.
    ReportDroppedEvents(dropped);
}

void SaveArrangementFile(const std::string& path, const FilterState& filter, int hostResolution) {
    StoredArrangement stored;
    {
        const ArrangerLock lock;
        stored = CaptureArrangement(filter.Current(), hostResolution);
    }
    WriteRecordFile(path, WriteArrangement, stored);
}

void LoadPresetFile(const std::string& path) {
    // The version is taken off the stream but not used, as presets are read in one layout whatever
    // the number.
    StoredPresets presets = ReadRecordFile(path, [](StreamRef stream, int) { return ReadArpPresets(stream); });
    // This may read files and ask the user, so it has to come before the lock, and before
    // `AddPresets` looks the patterns up.
    LoadPresetPatterns(presets);
    const ArrangerLock lock;
    AddPresets(presets);
}

void SavePresetFile(const std::string& path, const std::vector<std::string>& names) {
    StoredPresets presets;
    {
        const ArrangerLock lock;
        for (const auto& preset : Libraries().presets) {
            // A name that the library lacks is passed over, and one that is listed twice still
            // saves its preset once.
            if (std::ranges::count(names, preset->name) > 0) presets.push_back(CapturePreset(*preset));
        }
    }
    WriteRecordFile(path, WriteArpPresets, presets);
}

void LoadDefaultArpPresets() {
    // The loop runs over a copy, so it is not disturbed if the options change while a message is
    // open.
    const GlobalOptions options = CurrentGlobalOptions();
    for (const std::string& option : options.defaultArpPresets) {
        if (option.empty()) continue;
        const std::string path = FindStyleFile(option);
        // `FindStyleFile` returns its argument when it finds nothing, so the result still has to
        // be tested.
        if (!platform::FileExists(path)) continue;
        DEBUG_LOG("Loading default arp preset '%s'", path.c_str());
        // Guarded file by file, so that one that fails does not keep the next from loading.
        com::Guarded([&] { LoadPresetFile(path); },
                     [&](const char* reason) {
                         platform::ShowMessage(Format("Unable to load the default arpeggio presets from '%s'.\n\n%s",
                                                      path.c_str(), reason),
                                               "Warning", platform::Icon::Warning);
                     });
    }
}
