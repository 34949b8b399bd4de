// Finds the files that a project names, wherever they have gone. [no lock held]
#pragma once

#include <optional>

#include "Durnival/data/stored/FileReference.h"
#include "Durnival/data/stored/LibraryKinds.h"

/// `path` if there is such a file, else a file of that name in one of the style folders, else `path` again.
std::string FindStyleFile(const std::string& path);

/// Sees to it that the library has the member, from its file or with the user's help. Returns the name under which the
/// library has it, which is the file's own and may differ from the reference's; nothing when it was given up.
std::optional<std::string> LoadReferenced(const LibraryKind& library, const FileReference& reference);
