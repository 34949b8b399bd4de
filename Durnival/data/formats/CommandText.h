// Style command text: lines of a keyword and its values, by which a MIDI file's text events set up a style.
#pragma once

#include <optional>
#include <string_view>

#include "Durnival/data/StyleDat.h"

/// Applies one line to the track, or to the style when it gives a name. A line without keyword joins the track's
/// `extraCommands`, and one whose values are missing changes nothing. Returns what the musician is to be told, if
/// anything: the caller may be holding the lock.
[[nodiscard]] std::optional<std::string> ReadCommand(StyleDat& style, std::string_view text, StyleTrack& track);

/// [no lock held]
void ShowCommandError(const std::string& complaint);

/// The lines that restore the names of a style, its channels and its variations.
std::vector<std::string> StyleCommands(const StyleDat& style);
/// The lines that restore the settings of a track.
std::vector<std::string> TrackCommands(const StyleTrack& track, StyleKind kind);
