// Patterns such as "%v %n", from which the editor makes the names of variations and tracks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

struct Placeholder {
    std::string_view token;  ///< "%v"
    std::string text;
    bool applies = true;  ///< one that does not stays in the name
};

/// Replaces one placeholder after the other, so a later one is also found in the text of an earlier one.
std::string ExpandPattern(std::string pattern, std::initializer_list<Placeholder> placeholders);
