/*
 * Turns an arrangement event into a row of grid cells, and an edited cell back into a plain entry.
 * For each column `ArrangementCells` asks `FieldAt` what the event's type keeps there, and
 * `CellOf` chooses a number, list or check list for that field. Some lists are built only on
 * demand, by callbacks that hold references to the rows, which is why the cells must not outlive
 * them. `EntryOf` goes the other way and packs a check list into a channel mask.
 */
#include "Durnival/ui/tabs/ArrangementCells.h"

#include "Durnival/data/ChordTypes.h"
#include "Durnival/ui/controls/GridCells.h"
#include "shared/NoteNames.h"
#include "shared/Text.h"

namespace {

using enum ArrangementField;
using Entries = std::vector<std::string>;
using Row = ArrangementRows::Row;

// `CellOf` uses the numeric value of the event type as the position in this list, so the order
// must follow the enumeration. The same holds for `kLengthTypeNames` and the phrase type.
constexpr std::array kTypeNames{"Chord", "Variation", "Mute", "Style Change", "Arpeggiator", "Phrase"};
constexpr std::array kLengthTypeNames{"Duration", "Repetitions", "Thru"};
constexpr int kChordTypeRows = 20;
constexpr int kPitchRows = kOctave + 1;

Entries EntriesOf(std::span<const char* const> names) {
    return {names.begin(), names.end()};
}

// Entries from `position` on move up by one. "None" at 0 puts the first pitch at entry 1, so
// `CellOf` adds 1 to the bass.
Entries PitchesWith(const char* other, int position) {
    Entries entries = EntriesOf(NoteNameTable.sharp);
    entries.insert(entries.begin() + position, other);
    return entries;
}

// Hidden takes precedence over live. Rows count from 0 but are shown from 1, so a live event in
// row 4 reads "(L) 5".
ui::GridCell RowNumberCell(const TBandStrg& event, int row) {
    return ReadOnlyCell(Format("%s%d", event.IsHidden() ? "* " : event.IsLive() ? "(L) " : "", row + 1)).Centered();
}

ui::GridCell VelocityCell(int velocity) {
    ValueTypeDesc desc;
    desc.SetIntRange(1, 127);
    return NumberCell(desc, velocity);
}

// Makes one check per channel in ascending order, the order in which `EntryOf` reads them back.
ui::GridCell MuteCell(const ArrangementRows& rows, const Row& row) {
    std::vector<int> checks;
    for (int channel = 0; channel < kChannelCount; ++channel) checks.push_back(HasChannel(row.event.muteMask, channel));
    return CheckListCell(
        checks, [&rows, &row] { return rows.ChannelEntries(row); }, kStarDisplay, kChannelCount);
}

ui::GridCell PhraseVariationCell(const ArrangementRows& rows, const Row& row) {
    ui::GridCell cell = ListCell(rows.PhraseVariationEntries(row), rows.PhraseVariationPosition(row));
    // No entry fits the stored variation, so its number is shown, counted from 1: a stored 4 reads
    // "5". Widening to 64 bits before adding keeps the largest value from overflowing.
    if (cell.text.empty()) cell.text = std::to_string(std::int64_t{row.event.phraseVariation} + 1);
    return cell;
}

ui::GridCell CellOf(const ArrangementRows& rows, const Row& row, ArrangementField field) {
    const TBandStrg& event = row.event;
    const ChordRecord& chord = event.chord;
    switch (field) {
    case Time:
        return NumberCell(ValueTypeDesc{ValueKind::Time, rows.TimeInfo()}, event.GetTime()).Centered();
    case Type:
        return ListCell(EntriesOf(kTypeNames), int(event.type)).Centered();
    case Root:
        // The root is used as the entry without an offset, which works only while "No Chord"
        // stands behind all the pitches.
        return ListCell(PitchesWith("No Chord", kNoChordEntry), chord.valid ? chord.root : kNoChordEntry, kPitchRows);
    case ChordType:
        return ListCell(EntriesOf(kChordTypeWords), chord.type, kChordTypeRows);
    case Bass:
        return ListCell(PitchesWith("None", 0), chord.HasBass() ? chord.bass + 1 : 0, kPitchRows);
    case Velocity:
        return VelocityCell(chord.velocity);
    case PatternType:
        return ListCell(EntriesOf(kVariationKindNames), int(KindOf(event.variation)));
    case VariationNumber:
        return EditableListCell(rows.VariationText(row), [&rows, &row] { return rows.VariationEntries(row); });
    case MuteMask:
        return MuteCell(rows, row);
    case Style:
    case Preset:
    case PhraseStyle:
        // A negative member selects the first entry.
        return ListCell(rows.MemberEntries(event.type), std::max(row.member, 0));
    case PhraseVariation:
        return PhraseVariationCell(rows, row);
    case LengthType:
        return ListCell(EntriesOf(kLengthTypeNames), int(event.phraseType));
    case LengthValue:
        return NumberCell(ValueTypeDesc{LengthKind(event.phraseType), rows.TimeInfo()}, event.phraseLength).Centered();
    case None:
        break;
    }
    return {};
}

}  // namespace

ui::GridRow ArrangementCells(const ArrangementRows& rows, int row) {
    const TBandStrg& event = rows[row].event;
    const bool noChord = event.type == ArrangementEventType::Chord && !event.chord.valid;
    ui::GridRow cells{RowNumberCell(event, row)};
    for (int column = 1; column < kArrangementColumnCount; ++column) {
        // "No Chord" has no further values, so the columns behind the root stay empty. At this
        // point `cells.back()` is still the cell of the column before, and that is the one joined
        // with an empty successor.
        const ArrangementField field = noChord && column > kFirstPayloadColumn ? None : FieldAt(event.type, column);
        // The last field has the rest of the row, but "No Chord" keeps to the column of the roots.
        cells.back().joined = field == None && !(noChord && column == kFirstPayloadColumn + 1);
        cells.push_back(CellOf(rows, rows[row], field));
    }
    return cells;
}

// Only a check list delivers checks; other cells pass on number and text. Channel 0 sets the
// lowest bit, so ticks on channels 0 and 2 give 1 | 4 = 5. `at` throws if there are fewer checks
// than channels.
ArrangementEntry EntryOf(const ui::CellValue& value) {
    if (value.checks.empty()) return {value.number, value.text};
    int mask = 0;
    for (int channel = 0; channel < kChannelCount; ++channel) mask |= value.checks.at(channel) << channel;
    return {mask};
}
