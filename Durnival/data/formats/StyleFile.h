// The file of a style, phrase style or arpeggio pattern. It does not say which of the three it holds.
#pragma once

#include <span>

#include "Durnival/data/StyleLibrary.h"
#include "shared/MemoryStream.h"

/// The bytes of a file, for `ReadStyle` or one of the imports. Throws `styledat_error`. Warns when the MegaVoice table
/// cannot be loaded. [no lock held]
Bytes OpenForRead(const std::string& path);

/// Throws `Failure` for a file that is cut short, and `styledat_error` for an unknown version or a value that cannot be
/// played. The result's `filePath` is the stored one.
StyleDat ReadStyle(std::span<const std::uint8_t> file);

Bytes WriteStyle(const StyleDat& style);

/// Saves a library member, unless it is gone, and clears its `modified`. A failure throws `styledat_error`, and leaves
/// both the flag and an older file as they were. [no lock held]
void OpenForWrite(const Watched<StyleDat>& style, const std::string& path);

/// Replaces the file as a whole. Throws `styledat_error`, with `cannotCreate` when the path is at fault. [no lock held]
void SaveOrThrow(const std::string& path, std::span<const std::uint8_t> bytes, const char* cannotCreate);
