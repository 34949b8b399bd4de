// The filter's modes as the page offers and shows them.
#pragma once

#include "Durnival/data/FilterState.h"
#include "Durnival/ui/editing/MenuIds.h"

struct ModeChoice {
    FilterMode mode;
    int commandId;
    const char* text;
};

inline constexpr ModeChoice kModeChoices[] = {
    {FilterMode::ReadControlEvents, ID_MODE_READ, "Read Control Events Mode"},
    {FilterMode::WriteControlEvents, ID_MODE_WRITE, "Write Control Events Mode"},
    {FilterMode::Generate, ID_MODE_GENERATE, "Playback Stopped"},
    {FilterMode::Bypass, ID_MODE_BYPASS, "Bypass Mode"},
};

/// Stands in for the mode of a filter that is not there.
inline constexpr FilterMode kUnknownMode{-1};

constexpr const char* PageMode(FilterMode mode) {
    for (const ModeChoice& choice : kModeChoices) {
        if (choice.mode == mode) return choice.text;
    }
    return "Error: Unknown Mode";
}
