// The commands that work on the library of arpeggio presets as a whole. [user-interface thread, no lock held]
#pragma once

#include <System.h>

#include <string>
#include <vector>

std::vector<std::string> PresetNames();

enum class NameOrder { Ascending, Descending };
void SortPresets(NameOrder order);

/// The events that play them go with them, in every arrangement.
void DeletePresets(const std::vector<std::string>& names);

// Both ask for an ".apf" file, and report a failure.

/// True when the file was read. Its presets replace those of the same names.
bool ImportPresets(HWND owner);
void ExportPresets(const std::vector<std::string>& names, HWND owner);
