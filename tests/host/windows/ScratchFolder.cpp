/*
 * Claims a new numbered folder under the temporary path and deletes it with its contents at the
 * end.
 */
#include "tests/host/windows/ScratchFolder.h"

#include <filesystem>

namespace host {

ScratchFolder::ScratchFolder() {
    for (int number = 1; path_.empty(); ++number) {
        const auto candidate = std::filesystem::temp_directory_path() / ("trolvane" + std::to_string(number));
        // False for a folder that exists, so the next number is tried.
        if (std::filesystem::create_directory(candidate)) path_ = candidate.string();
    }
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace host
