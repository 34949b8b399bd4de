/*
 * Turns the tracks of a style into rows of text, and searches and orders those rows. RowsOf runs
 * each track through the table kTrackColumns, whose entries hold a column's title, layout and text
 * function. NameMatches and TrackListSortContext then work on the finished rows alone and do not
 * go back to the style. The position of an entry in the table is also its index in a row's cells,
 * which kNumberColumn and kNameColumn rely on.
 */
#include "Durnival/ui/editing/TrackRows.h"

#include <algorithm>

#include "Durnival/data/ChordTypes.h"
#include "shared/NoteNames.h"
#include "shared/Text.h"

namespace {

// Stored values may lie outside the tables, so the index is checked at both ends; a wrap of -1,
// for instance, comes out as "no wrap".
const char* NameIn(std::span<const char* const> names, int index, const char* otherwise) {
    return index >= 0 && index < std::ssize(names) ? names[index] : otherwise;
}

std::string VariationText(const StyleDat& style, const StyleTrack& track) {
    const int id = track.variation;
    if (style.kind == StyleKind::Style) {
        return IsVariationId(id) ? Format("%s %d", KindName(id), NumberOf(id) + 1) : "unknown";
    }
    // Widened before 1 is added, so that the largest int does not overflow.
    return (style.kind == StyleKind::Phrase ? "Variation " : "Pattern ") + std::to_string(std::int64_t{id} + 1);
}

using enum TrackColumn::Alignment;

}  // namespace

std::string ModeName(TrackMode mode) {
    return NameIn(kTrackModeNames, int(mode), "unknown");
}

std::string SourceChordName(const StyleTrack& track) {
    return std::string{PitchName(track.sourceKey)} + ChordTypeName(track.sourceChord);
}

// A group's label is appended as it stands, while a single type gets its trailing space here.
std::string ChordPlayText(ChordTypeMask mask) {
    const GroupedChordTypes grouped = GroupChordTypes(mask);
    std::string text;
    for (const ChordGroup& group : grouped.groups) text += group.label;
    for (const int type : grouped.types) text += Format("%s ", kChordTypeWords[type]);
    return text;
}

// A new column needs a higher kTrackColumnCount, and must stand behind "Nr" and "Name" to leave
// their indices right.
constexpr std::array<TrackColumn, kTrackColumnCount> kTrackColumns{{
    {"Nr", kRight, 30, true, [](auto& style, auto& track) { return std::to_string(style.IndexOf(&track) + 1); }},
    {"Name", kLeft, 45, true, [](auto&, auto& track) { return track.name.empty() ? "(none)" : track.name; }},
    {"Ch", kRight, 25, false, [](auto&, auto& track) { return std::to_string(track.channel + 1); }},
    {"Mode", kLeft, 60, false,
     [](auto&, auto& track) {
         // One word in the list, whereas ModeName, which also serves the name patterns, writes
         // "Root Transpose".
         return track.mode == TrackMode::RootTranspose ? "RootTranspose" : ModeName(track.mode);
     }},
    {"Variation", kLeft, 65, true, VariationText},
    {"Wrap", kCentre, 40, false,
     [](auto&, auto& track) { return std::string{NameIn(NoteNameTable.sharp, track.wrap, kNoWrapText)}; }},
    {"Vel", kCentre, 40, false,
     [](auto&, auto& track) { return Format("%d-%d", track.velocityMin, track.velocityMax); }},
    {"Note range", kLeft, 55, false,
     [](auto&, auto& track) { return KeyName(track.noteLow) + '-' + KeyName(track.noteHigh); }},
    {"Note-On Tol.", kRight, 40, false, [](auto&, auto& track) { return std::to_string(track.startTolerance); }},
    {"Note-Off Tol.", kRight, 40, false, [](auto&, auto& track) { return std::to_string(track.stopTolerance); }},
    {"SC", kLeft, 40, false, [](auto&, auto& track) { return SourceChordName(track); }},
    {"Note-Off", kLeft, 55, false,
     [](auto&, auto& track) {
         return std::string{NameIn(kNoteOffModeNames, int(track.noteOffMode), "Unknown st.modeNoteOff")};
     }},
    {"Chord-Play", kLeft, 130, false, [](auto&, auto& track) { return ChordPlayText(track.chordPlayMask); }},
    {"Size/Length", kRight, 80, true,
     [](auto& style, auto& track) {
         // Number of events, then whole bars: 12 events over two bars show as "12/2".
         return Format("%d/%d", int(track.events.size()), track.length / style.BarLength());
     }},
}};

std::vector<TrackRow> RowsOf(const StyleDat& style) {
    std::vector<TrackRow> rows;
    rows.reserve(style.tracks.size());
    for (const auto& track : style.tracks) {
        TrackRow& row = rows.emplace_back(TrackRow{.track = track->id});
        std::ranges::transform(kTrackColumns, row.cells.begin(), [&](const TrackColumn& column) {
            return column.forArpeggios || style.kind != StyleKind::Arpeggio ? column.text(style, *track) : "n.a.";
        });
    }
    return rows;
}

// Steps by characters, not bytes. In Shift-JIS the second byte of a character can equal a
// backslash, which a bytewise search would find by mistake. An empty name matches nothing, not
// even an empty text.
bool NameMatches(const TrackRow& row, std::string_view text, bool (*isLeadByte)(unsigned char)) {
    const std::string_view name = row.cells[kNameColumn];
    for (std::size_t at = 0; at < name.size(); at += isLeadByte(name[at]) ? 2 : 1) {
        if (name.substr(at).starts_with(text)) return true;
    }
    return false;
}

void TrackListSortContext::Click(int column) {
    // Must be worked out before column_ is overwritten. A new column starts ascending, and so does
    // the very first click, because an empty optional equals no number.
    ascending_ = column != column_ || !ascending_;
    column_ = column;
}

int TrackListSortContext::CompareRows(std::span<const TrackRow> rows, int a, int b) const {
    const int column = column_.value_or(kNumberColumn);
    // Swapping the rows reverses the order, while equal texts still compare as 0.
    if (!ascending_) std::swap(a, b);
    // The number column compares the indices themselves, as the text "10" would come before "9".
    // This needs the rows in the order that RowsOf gave them.
    return column == kNumberColumn ? a - b : rows[a].cells[column].compare(rows[b].cells[column]);
}
