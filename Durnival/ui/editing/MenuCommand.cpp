/*
 * Translates between menu ids and commands by arithmetic for single entries and by a table for the
 * rest. The encoder and the decoder share the same block constants and undo each other, so a
 * change to one needs the same change in the other. Entries below 100 get ids from 1124 to 2323,
 * later ones from 33000 upwards.
 */
#include "Durnival/ui/editing/MenuCommand.h"

#include "Durnival/ui/editing/MenuIds.h"

namespace {

using enum MenuAction;
using enum StyleKind;

struct FixedCommand {
    int id;
    MenuCommand command;
};

// No row gives an entry, so it stays -1. Rows that concern no library keep the default kind,
// Style.
constexpr FixedCommand kFixedCommands[] = {
    {ID_STYLE_LOAD, {Load, Style}},
    {ID_STYLE_SAVE_ALL, {SaveAll, Style}},
    {ID_STYLE_DELETE_ALL, {DeleteAll, Style}},
    {ID_STYLE_EXPORT_ALL, {ExportAll, Style}},
    {ID_STYLE_IMPORT_MIDI, {ImportMidi, Style}},
    {ID_STYLE_IMPORT_NATIVE, {ImportNative, Style}},
    {ID_STYLE_IMPORT_YAMAHA, {ImportYamahaStyle, Style}},
    {ID_STYLE_IMPORT_PATTERN_BRUSH, {ImportPatternBrush, Style}},
    {ID_STYLE_IMPORT_SESSION_DRUMMER_1, {ImportSessionDrummer1, Style}},
    {ID_STYLE_IMPORT_SESSION_DRUMMER_2, {ImportSessionDrummer2, Style}},
    {ID_STYLE_IMPORT_GROOVE_CLIPS, {ImportGrooveClips, Style}},
    {ID_STYLE_IMPORT_REAL_GUITAR, {ImportRealGuitar, Style}},
    {ID_PHRASE_LOAD, {Load, Phrase}},
    {ID_PHRASE_SAVE_ALL, {SaveAll, Phrase}},
    {ID_PHRASE_DELETE_ALL, {DeleteAll, Phrase}},
    {ID_PHRASE_IMPORT_MIDI, {ImportMidi, Phrase}},
    {ID_PHRASE_IMPORT_NATIVE, {ImportNative, Phrase}},
    {ID_PHRASE_IMPORT_MULTIPAD, {ImportYamahaMultipad, Phrase}},
    {ID_ARPEGGIO_LOAD, {Load, Arpeggio}},
    {ID_ARPEGGIO_SAVE_ALL, {SaveAll, Arpeggio}},
    {ID_ARPEGGIO_DELETE_ALL, {DeleteAll, Arpeggio}},
    {ID_ARPEGGIO_IMPORT_MIDI, {ImportMidi, Arpeggio}},
    {ID_ARPEGGIO_IMPORT_NATIVE, {ImportNative, Arpeggio}},
    {ID_SORT_TRACKS_BY_VARIATION, {SortTracksByVariation}},
    {ID_SORT_TRACKS_BY_NAME, {SortTracksByName}},
    {ID_SORT_TRACKS_BY_MODE, {SortTracksByMode}},
    {ID_CONSOLIDATE, {Consolidate}},
    {ID_SORT_PRESETS_ASCENDING, {SortPresetsAscending}},
    {ID_SORT_PRESETS_DESCENDING, {SortPresetsDescending}},
    {ID_GLOBAL_OPTIONS, {MenuAction::GlobalOptions}},
};

// Each library has a block of ids for each action on an entry, in the order of the two enums. The entries that do not
// fit into their blocks take turns at the ids above all fixed ones.
constexpr int kFirstBlockId = 1124;
constexpr int kBlockSize = 100;
// The actions on one entry must stay the first four of `MenuAction`, as their values number the
// blocks.
constexpr int kBlocksPerLibrary = 4;
constexpr int kBlockCount = 3 * kBlocksPerLibrary;
constexpr int kFirstOverflowId = 33000;

MenuCommand InBlock(int block, int entry) {
    return {MenuAction(block % kBlocksPerLibrary), StyleKind(block / kBlocksPerLibrary), entry};
}

}  // namespace

// Takes only those four actions and an entry of at least 0. With kind 1, SaveAs (2) and entry 7,
// the block is 6 and the id 1124 + 600 + 7 = 1731.
int EntryCommandId(const MenuCommand& command) {
    const int block = int(command.kind) * kBlocksPerLibrary + int(command.action);
    if (command.entry < kBlockSize) return kFirstBlockId + block * kBlockSize + command.entry;
    // Entry 103 in block 6 becomes 33000 + 3 * 12 + 6 = 33042.
    return kFirstOverflowId + (command.entry - kBlockSize) * kBlockCount + block;
}

std::optional<MenuCommand> DecodeMenuId(int id) {
    if (const int offset = id - kFirstBlockId; offset >= 0 && offset < kBlockCount * kBlockSize) {
        return InBlock(offset / kBlockSize, offset % kBlockSize);
    }
    if (const int offset = id - kFirstOverflowId; offset >= 0) {
        // For 33042 the offset is 42: block 42 % 12 = 6, entry 100 + 42 / 12 = 103.
        return InBlock(offset % kBlockCount, kBlockSize + offset / kBlockCount);
    }
    // Reached only by ids outside both ranges, so a fixed id within one of them would never be
    // found.
    for (const FixedCommand& fixed : kFixedCommands) {
        if (fixed.id == id) return fixed.command;
    }
    return std::nullopt;
}
