// What differs between the libraries of styles, arpeggio patterns and phrase styles, wherever a user meets them.
#pragma once

#include "Durnival/data/PageMessage.h"
#include "Durnival/data/StyleDat.h"
#include "Durnival/data/TBandStrg.h"

/// Of the boxes that a command shows when it cannot take a file.
struct ReadingCaptions {
    const char* nameClash;
    const char* explainedError;  ///< one that has a text for the musician
    const char* unknownError;
};

struct LibraryKind {
    StyleKind kind;
    ArrangementEventType eventType;  ///< of the events that play its members
    PageMessage listMessage;
    const char* noun;
    const char* capitalNoun;
    const char* nounWithArticle;
    const char* eventNoun;
    const char* extension;
    const char* filter;          ///< of the dialogs that load and save
    const char* searchFilter;    ///< of the dialog in which a missing file is looked for
    const char* damagedCaption;  ///< when the file that a project names is cut off
    const char* saveCaption;
    const char* exportCaption;
    ReadingCaptions load;
    ReadingCaptions midiImport;
    const char* midiOptionsCaption;  ///< null for a library whose MIDI import has no options
    ReadingCaptions nativeImport;
};

inline constexpr LibraryKind kStyleLibrary{
    .kind = StyleKind::Style,
    .eventType = ArrangementEventType::StyleChange,
    .listMessage = UWM_LIBRARY_CHANGED,
    .noun = "style",
    .capitalNoun = "Style",
    .nounWithArticle = "A style",
    .eventNoun = "style",
    .extension = ".sty",
    .filter = "Style Files (*.sty)|*.sty||",
    .searchFilter = "Style Files (*.sty)|*.sty||",
    .damagedCaption = "Error loading style",
    .saveCaption = "Error while saving style",
    .exportCaption = "Error while exporting style",
    .load = {"Loading Style", "Error: Style Load", "Style Load"},
    .midiImport = {"Importing Midi Style", "Midi Style Import Error (styledat_error)", "Midi Style Import Error"},
    .midiOptionsCaption = "Midi Style Import Error (invalid_argument)",
    .nativeImport = {"Importing Style", "Native Style Import", "Native Style Import"},
};

inline constexpr LibraryKind kArpeggioLibrary{
    .kind = StyleKind::Arpeggio,
    .eventType = ArrangementEventType::Arpeggiator,
    .listMessage = UWM_ARP_LIST_CHANGED,
    .noun = "arpeggio",
    .capitalNoun = "Arpeggio",
    .nounWithArticle = "An arpeggio",
    .eventNoun = "Arpeggio",
    .extension = ".arp",
    .filter = "Arpeggio Files (*.arp)|*.arp||",
    .searchFilter = "Arpeggio Files (*.arp)|*.arp||",
    .damagedCaption = "Error loading style",
    .saveCaption = "Error while saving style",
    .exportCaption = "Error while exporting arpeggio",
    .load = {"Loading Arpeggio", "Error: Arpeggio Load", "Arpeggio Load"},
    .midiImport = {"Importing Midi Arpeggio", "Midi Arpeggio Import Error (styledat_error)",
                   "Midi Arpeggio Import Error"},
    .midiOptionsCaption = nullptr,
    .nativeImport = {"Import Arpeggio Style", "Arpeggio Style Import", "Arpeggio Style Import"},
};

inline constexpr LibraryKind kPhraseLibrary{
    .kind = StyleKind::Phrase,
    .eventType = ArrangementEventType::Phrase,
    .listMessage = UWM_LIBRARY_CHANGED,
    .noun = "phrase style",
    .capitalNoun = "Phrase style",
    .nounWithArticle = "A phrase style",
    .eventNoun = "phrase",
    .extension = ".phr",
    .filter = "Phrase Files (*.phr)|*.phr||",
    .searchFilter = "Phrase Style Files (*.phr)|*.phr||",
    .damagedCaption = "Error loading phrase style",
    .saveCaption = "Error while saving phrase style",
    .exportCaption = "Error while exporting phrase style",
    .load = {"Loading Phrase", "Error: Phrase Load", "Phrase Load"},
    .midiImport = {"Importing Phrase Style", "Phrase Style Import Error (styledat_error)", "Phrase Style Import Error"},
    .midiOptionsCaption = "Phrase Style Import Error (invalid_argument)",
    .nativeImport = {"Import Phrase Style", "Native Phrase Style Import", "Native Phrase Style Import"},
};

constexpr const LibraryKind& LibraryKindOf(StyleKind kind) {
    return kind == StyleKind::Phrase ? kPhraseLibrary : kind == StyleKind::Arpeggio ? kArpeggioLibrary : kStyleLibrary;
}
