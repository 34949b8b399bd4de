/*
 * Rewrites its own copy of the pattern step by step; a token that does not apply survives
 * literally.
 */
#include "Durnival/ui/editing/NamePattern.h"

#include "shared/Text.h"

std::string ExpandPattern(std::string pattern, std::initializer_list<Placeholder> placeholders) {
    for (const Placeholder& placeholder : placeholders) {
        if (placeholder.applies) pattern = ReplaceAll(pattern, placeholder.token, placeholder.text);
    }
    return pattern;
}
