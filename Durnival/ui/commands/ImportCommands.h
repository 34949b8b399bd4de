// Turning files of other formats into library members, which are modified and have no path until they are saved. A
// file that fails is reported and passed over. [user-interface thread, no lock held]
#pragma once

#include "Durnival/data/formats/MidiImport.h"
#include "Durnival/data/formats/YamahaImport.h"
#include "Durnival/ui/commands/CommandContext.h"

/// MIDI files with command text. If the user agrees, one takes over the path and the references of its namesake.
void ImportMidiFiles(const CommandContext& context);

/// One file of any format that the host can read.
void ImportNativeFile(const CommandContext& context);

struct YamahaFormat {
    const char* extension;
    const char* filter;
    StyleDat (*read)(std::span<const std::uint8_t> file);
    const char* errorCaption;
};

inline constexpr YamahaFormat kYamahaStyles{
    ".sty", "Yamaha Style Files (*.sty,*.prs,*.bcs)|*.sty;*.prs;*.bcs|All Files (*.*)|*.*||", ImportYamahaStyle,
    "Yamaha Style Import Error"};
inline constexpr YamahaFormat kYamahaMultipads{".pad", "Yamaha Multipad Files (*.pad)|*.pad|All Files (*.*)|*.*||",
                                               ImportYamahaMultipad, "Yamaha Multipad Import Error"};

/// Each file becomes a member, even if its name is taken.
void ImportYamahaFiles(const CommandContext& context, const YamahaFormat& format);

/// A sequencer tool or instrument that keeps its patterns in MIDI files.
struct PatternTool {
    const char* files;  ///< as the dialog calls them
    MidiImportType layout;
};

inline constexpr PatternTool kPatternBrush{"Pattern Brush Files", MidiImportType::DrumSectionsEnds};
inline constexpr PatternTool kSessionDrummer1{"Session Drummer 1 Files", MidiImportType::DrumSections};
inline constexpr PatternTool kSessionDrummer2{"Session Drumm 2 Files", MidiImportType::Loop};
inline constexpr PatternTool kGrooveClips{"Groove Clip Files", MidiImportType::Loop};
inline constexpr PatternTool kRealGuitar{"Real Guitar Files", MidiImportType::GuitarPattern};

/// All files together become one style, named after the first.
void ImportToolFiles(const CommandContext& context, const PatternTool& tool);
