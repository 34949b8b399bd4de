// Arrangement files (".arr") and arpeggio preset files (".apf"). A failure is thrown, for `ReportFailure` to show, and
// leaves filter, presets and file as they were. [no lock held]
#pragma once

#include "Durnival/data/FilterState.h"
#include "platform/Prompts.h"

platform::FileDialog ArrangementFileDialog(HWND owner);
platform::FileDialog PresetFileDialog(HWND owner);

/// Replaces the current arrangement, and tells the user of each event whose style, phrase or preset is not loaded.
void LoadArrangementFile(const std::string& path, FilterState& filter);
/// Of the current arrangement.
void SaveArrangementFile(const std::string& path, const FilterState& filter, int hostResolution);

/// Each preset replaces any of its name. Patterns that are not loaded are looked for.
void LoadPresetFile(const std::string& path);
/// The presets of these names, in the library's order.
void SavePresetFile(const std::string& path, const std::vector<std::string>& names);

/// The preset files of the global options. Throws nothing: a missing file is passed over, a damaged one reported.
void LoadDefaultArpPresets();
