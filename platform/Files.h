// Files. Paths are in the system's ANSI code page, as the stored formats hold them. [any thread]
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Com.h"

namespace platform {

/// True when the file opens for reading; false for a folder.
bool FileExists(const std::string& path);

/// The file as a stream for reading; null when it cannot be opened.
com::Ptr<IStream> OpenFileStream(const std::string& path);

enum class SaveResult { Saved, CannotCreate, CannotWrite };

/// Writes a temporary file beside `path` and then moves it there, so that a failure leaves the old file as it was.
[[nodiscard]] SaveResult SaveFile(const std::string& path, std::span<const std::uint8_t> bytes);

/// The full path of the DLL that this code is part of.
std::string ModulePath();

}  // namespace platform
