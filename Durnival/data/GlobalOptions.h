// The options that hold for every arranger filter in every project. They live in the current user's registry.
// [any thread; each function takes the lock itself]
#pragma once

#include <array>
#include <string>

#include "shared/Module.h"

inline registry::Key ArrangerKey() {
    return {SuiteKey().root, SuiteKey().path + "\\Durnival"};
}

struct GlobalOptions {
    void Clear() { *this = {}; }

    /// Searched for a file that is no longer where a project left it: "System Styles", then "User Styles" 1 to 3.
    std::array<std::string, 4> styleFolders;
    /// Preset files that every filter loads when it connects.
    std::array<std::string, 4> defaultArpPresets;

    bool operator==(const GlobalOptions&) const = default;
};

/// Milliseconds.
inline constexpr int kDefaultSkipThreshold = 4000;

GlobalOptions CurrentGlobalOptions();

/// Makes the registry's options the current ones, and sets `skipThreshold` if the registry has one. False, with nothing
/// changed, when the key cannot be opened.
bool LoadGlobalOptions(int& skipThreshold);

/// Makes `options` the current ones in any case. False when they could not all be written.
bool SaveGlobalOptions(const GlobalOptions& options);
