// Styles from the files of Yamaha keyboards, by the user's import options. Each comes modified and without a file path.
// Both throw `styledat_error` when the options cannot be read, and may open message boxes. [no lock held]
#pragma once

#include <span>

#include "Durnival/data/StyleDat.h"

/// An SFF1 style: a track for each part of each section. Damaged MIDI data throws `styledat_error`, and a missing or
/// damaged CASM section its reader's `Failure`.
StyleDat ImportYamahaStyle(std::span<const std::uint8_t> file);

/// A phrase style with a phrase for each pad. A damaged file throws the reader's `Failure`.
StyleDat ImportYamahaMultipad(std::span<const std::uint8_t> file);
