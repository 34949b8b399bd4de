// What the ids of the page's two context menus mean.
#pragma once

#include <optional>

#include "Durnival/data/StyleDat.h"

enum class MenuAction {
    // On one entry of a library.
    Delete,
    Save,
    SaveAs,
    Export,

    // On a library.
    Load,
    SaveAll,
    DeleteAll,
    ExportAll,
    ImportMidi,
    ImportNative,
    ImportYamahaStyle,
    ImportYamahaMultipad,
    ImportPatternBrush,
    ImportSessionDrummer1,
    ImportSessionDrummer2,
    ImportGrooveClips,
    ImportRealGuitar,

    SortTracksByVariation,
    SortTracksByName,
    SortTracksByMode,
    Consolidate,
    SortPresetsAscending,
    SortPresetsDescending,
    GlobalOptions,
};

struct MenuCommand {
    MenuAction action;
    StyleKind kind = StyleKind::Style;  ///< the library
    int entry = -1;                     ///< an index into it, of an entry that may be gone by now

    bool operator==(const MenuCommand&) const = default;
};

/// The id of a command on one entry. However long the libraries are, no two commands share one.
int EntryCommandId(const MenuCommand& command);

/// Nothing for an id that is unknown or the page's own: the modes, "Auto Variation" and "About ...".
std::optional<MenuCommand> DecodeMenuId(int id);
