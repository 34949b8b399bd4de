/*
 * Brings the tracks of MIDI and style files into a style, either over the marked tracks or as new
 * ones. Both commands ask the user first and then pass a path and a callback to ImportFile, which
 * reads the file into a separate StyleDat and runs the callback inside an edit of the target.
 * ReplaceMarked and Append do the actual transfer and use up the source, which is thrown away
 * afterwards.
 */
#include "Durnival/ui/editing/TrackImport.h"

#include "Durnival/data/ImportOptions.h"
#include "Durnival/data/formats/MidiImport.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/data/stored/FailureReport.h"
#include "shared/Diagnostics.h"
#include "shared/Text.h"

namespace {

platform::FileDialog TrackFileDialog(HWND owner) {
    return {
        .defaultExtension = ".mid", .filter = "Midi Files (*.mid)|*.mid|Style Files (*.sty)|*.sty||", .owner = owner};
}

/// A file of any other kind than these two has no tracks.
StyleDat ReadTracks(const std::string& path) {
    // The suffix is compared in lower case, so "SONG.MID" is read as well, but the file is opened
    // under the path as given.
    const Bytes file = OpenForRead(path);
    const std::string name = ToLower(path);
    StyleDat source = name.ends_with(".mid") ? ReadMidi(file) : name.ends_with(".sty") ? ReadStyle(file) : StyleDat{};
    source.PrepareTracks();
    return source;
}

/// Reads a file, and lets `take` move what it wants into the style. False after a failure, which it has reported, and
/// when the style has gone.
bool ImportFile(const TrackSelection& selection, const std::string& path, const char* errorCaption,
                const std::function<void(StyleDat& style, StyleDat& source)>& take) {
    try {
        // Reading comes before the edit, so a file that cannot be parsed leaves the style as it
        // was.
        StyleDat source = ReadTracks(path);
        return selection.Edit([&](StyleDat& style) { take(style, source); });
    } catch (const std::exception& error) {
        platform::ShowMessage("Import Error: " + TextOf(error), errorCaption, platform::Icon::Warning, selection.owner);
    } catch (...) {
        ShowInfoBox(kUnknownError);
    }
    return false;
}

// Pairs marks and source tracks by position. With three marks and two source tracks the third
// keeps its events, and a mark whose track is gone still uses up its partner.
void ReplaceMarked(StyleDat& style, std::span<const TrackId> marked, StyleDat& source) {
    // Has to come before the events are handed over, since their times must count in the style's
    // ticks.
    source.SetResolution(style.timebase);
    for (std::size_t k = 0; k < std::min(marked.size(), source.tracks.size()); ++k) {
        if (StyleTrack* track = style.FindTrack(marked[k])) track->ReplaceEvents(source.tracks[k]->events, 0);
    }
    style.UpdateTrackLengths(TrackLengths::Recompute);
}

void Append(StyleDat& style, StyleDat& source, bool freeVariations) {
    const bool isArpeggio = style.kind == StyleKind::Arpeggio;
    if (freeVariations && !isArpeggio) return style.AppendTracks(source);

    source.SetResolution(style.timebase);
    for (const auto& track : source.tracks) {
        // Asked anew for each track, after the one before has been added, so that the new patterns
        // do not share a number.
        if (isArpeggio) track->variation = NextPatternNumber(style);
        // Empties the source track, which is not used again.
        style.AddTrack(std::move(*track));
    }
    style.UpdateTrackLengths(TrackLengths::Recompute);
}

}  // namespace

bool ImportAndReplace(const TrackSelection& selection) {
    if (!selection.style.Get() || !platform::AskYesNo("Do you really want to replace the marked tracks?", "Warning",
                                                      platform::Icon::Question, selection.owner)) {
        return false;
    }
    const std::optional<std::string> path = platform::AskFileToOpen(TrackFileDialog(selection.owner));
    return path && ImportFile(selection, *path, "Style Replace Error", [&](StyleDat& style, StyleDat& source) {
               ReplaceMarked(style, selection.marked, source);
           });
}

std::optional<std::vector<TrackId>> ImportAndAppend(const TrackSelection& selection) {
    if (!selection.style.Get()) return std::nullopt;
    const std::optional<bool> freeVariations = LoadFreeVariationsSwitch();
    if (!freeVariations) return std::nullopt;

    std::optional<std::vector<TrackId>> appended;
    const auto take = [&](StyleDat& style, StyleDat& source) {
        // The size before appending marks where the new tracks begin; their ids are collected from
        // there to the end.
        const std::size_t first = style.tracks.size();
        Append(style, source, *freeVariations);
        // Created by the first file that is taken, so a file without tracks gives an empty list
        // rather than nothing.
        if (!appended) appended.emplace();
        for (const auto& track : std::span{style.tracks}.subspan(first)) appended->push_back(track->id);
    };
    for (const std::string& path : platform::AskFilesToOpen(TrackFileDialog(selection.owner))) {
        // Tracks from earlier files stay in the style and in the result.
        if (!ImportFile(selection, path, "Style Append Error", take)) break;
    }
    return appended;
}
