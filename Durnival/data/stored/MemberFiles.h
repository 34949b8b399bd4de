// The file behind a library's member. Both throw as the style file's reader and writer do. [no lock held]
#pragma once

#include "Durnival/data/StyleLibrary.h"
#include "Durnival/data/stored/LibraryKinds.h"

/// A style of the library's kind that knows its path. It is not added yet.
std::unique_ptr<StyleDat> ReadMemberFile(const LibraryKind& library, const std::string& path);

/// Makes `path` the member's own, even when the save then fails. Does nothing once the member is gone.
void SaveMemberFile(const Watched<StyleDat>& member, const std::string& path);
