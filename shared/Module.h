// What belongs to the DLL as a whole: its files, its registry key, and the count that keeps it loaded.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Registry.h"

/// The module's path with another extension ("chm"), or with none.
std::string ModuleFilePath(std::string_view extension = {});

/// The suite's key of the current user.
inline registry::Key SuiteKey() {
    return {registry::Root::CurrentUser, "Software\\Trolvane"};
}

/// A number, or a text read as one. Nothing when the value is missing or of another type.
std::optional<int> AsNumber(const registry::Value& value);

/// Keeps the module loaded. Every object that the host can hold has one. [any thread]
class ModuleUse {
public:
    ModuleUse() { ++count_; }
    ~ModuleUse() { --count_; }
    ModuleUse(const ModuleUse&) = delete;
    ModuleUse& operator=(const ModuleUse&) = delete;

    static bool Any() { return count_ > 0; }

private:
    static inline std::atomic<int> count_ = 0;
};
