// What differs between the libraries of styles, arpeggio patterns and phrase styles, wherever a user meets their files.
#pragma once

#include <array>

#include "Durnival/data/StyleDat.h"

struct LibraryKind {
    StyleKind kind;
    const char* noun;
    const char* capitalNoun;
    const char* extension;
    const char* filter;          ///< of the dialogs that load and save
    const char* searchFilter;    ///< of the dialog in which a missing file is looked for
    const char* damagedCaption;  ///< when the file that a project names is cut off
};

inline constexpr LibraryKind kStyleLibrary{
    .kind = StyleKind::Style,
    .noun = "style",
    .capitalNoun = "Style",
    .extension = ".sty",
    .filter = "Style Files (*.sty)|*.sty||",
    .searchFilter = "Style Files (*.sty)|*.sty||",
    .damagedCaption = "Error loading style",
};

inline constexpr LibraryKind kArpeggioLibrary{
    .kind = StyleKind::Arpeggio,
    .noun = "arpeggio",
    .capitalNoun = "Arpeggio",
    .extension = ".arp",
    .filter = "Arpeggio Files (*.arp)|*.arp||",
    .searchFilter = "Arpeggio Files (*.arp)|*.arp||",
    .damagedCaption = "Error loading style",
};

inline constexpr LibraryKind kPhraseLibrary{
    .kind = StyleKind::Phrase,
    .noun = "phrase style",
    .capitalNoun = "Phrase style",
    .extension = ".phr",
    .filter = "Phrase Files (*.phr)|*.phr||",
    .searchFilter = "Phrase Style Files (*.phr)|*.phr||",
    .damagedCaption = "Error loading phrase style",
};

constexpr const LibraryKind& LibraryKindOf(StyleKind kind) {
    return kind == StyleKind::Phrase ? kPhraseLibrary : kind == StyleKind::Arpeggio ? kArpeggioLibrary : kStyleLibrary;
}
