/*
 * Fills, clears and reads the input controls with which tracks are edited. Two tables describe the
 * number fields and the choice fields, and Attach and Clear walk through both of them. Read
 * gathers the inputs into one TrackInputs, with the checked chord types as a bit mask. Attach has
 * to run first, because the other methods work on the controls it binds.
 */
#include "Durnival/ui/tabs/StyleTrackFields.h"

#include <algorithm>

#include "Durnival/data/ChordTypes.h"
#include "Durnival/ui/editing/TrackRows.h"
#include "Durnival/ui/tabs/StyleTracksTabIds.h"
#include "shared/NoteNames.h"

namespace {

struct NumberField {
    int id;
    ValueKind kind;
    int value;
};

// The order of the rows is the order of numbers_. The number of rows must equal kNumberCount,
// which Attach checks at compile time. The pairs for velocity and key start at 0 and 127, the
// whole range of a MIDI data value, so untouched they exclude nothing.
constexpr std::array kNumberFields{
    NumberField{IDC_TRACKS_CHANNEL, ValueKind::Channel, 1},
    NumberField{IDC_TRACKS_VARIATION_NUMBER, ValueKind::Count, 1},
    NumberField{IDC_TRACKS_VELOCITY_1, ValueKind::MidiValue, 0},
    NumberField{IDC_TRACKS_VELOCITY_2, ValueKind::MidiValue, 127},
    NumberField{IDC_TRACKS_KEY_1, ValueKind::Key, 0},
    NumberField{IDC_TRACKS_KEY_2, ValueKind::Key, 127},
    NumberField{IDC_TRACKS_START_TOLERANCE, ValueKind::SignedNumber, 0},
    NumberField{IDC_TRACKS_STOP_TOLERANCE, ValueKind::SignedNumber, 0},
};

// An id that is not in the table gives the table's size, one past the end of numbers_, so callers
// must pass an id listed above.
int IndexOfNumber(int id) {
    return std::ranges::find(kNumberFields, id, &NumberField::id) - kNumberFields.begin();
}

// The entries are not owned and must outlive the table. A lastEntry is added behind them, so its
// position in the list equals the number of entries.
struct ChoiceField {
    int id;
    std::span<const char* const> entries;
    int selection;
    const char* lastEntry = nullptr;
};

constexpr ChoiceField kChoiceFields[]{
    {IDC_TRACKS_MODE, kTrackModeNames, int(TrackMode::Harmonic)},
    {IDC_TRACKS_VARIATION_KIND, kVariationKindNames, 0, "Relativ Change"},
    {IDC_TRACKS_WRAP, NoteNameTable.sharp, 7, kNoWrapText},
    {IDC_TRACKS_SOURCE_KEY, NoteNameTable.sharp, 0},
    {IDC_TRACKS_SOURCE_CHORD, kChordTypeWords, 0},
    {IDC_TRACKS_NOTE_OFF, kNoteOffModeNames, int(NoteOffMode::Trigger)},
};

constexpr std::array kNamePatterns{"%v %n - C%c - P%p %P", "%v %n - %P"};

}  // namespace

void StyleTrackFields::Attach() {
    static_assert(kNumberFields.size() == kNumberCount);
    for (int index = 0; const NumberField& field : kNumberFields) {
        wcSliderButton& number = numbers_[index++];
        number.Attach(tab_.Item(field.id).Handle());
        // The kind decides the largest value, so it is set before the value.
        number.Desc().SetEditValueKind(field.kind);
        number.SetValue(field.value);
    }
    for (const ChoiceField& field : kChoiceFields) {
        const ui::ComboBox list = tab_.Combo(field.id);
        list.Fill(field.entries);
        if (field.lastEntry) list.Add(field.lastEntry);
        list.Select(field.selection);
    }
    tab_.Combo(IDC_TRACKS_NAME).Fill(kNamePatterns);

    chords_.Attach(tab_.Item(IDC_TRACKS_CHORDS).Handle());
    // Added in the order of the chord types, so the position in the list is the type that SetCheck
    // and IsCheckedAt are given.
    for (const char* word : kChordTypeWords) chords_.Add(word);
}

// Leaves the fields blank or without a choice; the first values from the tables are not restored.
void StyleTrackFields::Clear() {
    for (const wcSliderButton& number : numbers_) number.SetText("");
    for (const ChoiceField& field : kChoiceFields) tab_.Combo(field.id).Select(TrackInputs::kNoChoice);
    tab_.Item(IDC_TRACKS_NAME).SetText("");
    SetChordChecks(0, OtherChecks::kGo);
}

void StyleTrackFields::FitVariationNumber(StyleKind kind) {
    wcSliderButton& number = numbers_[IndexOfNumber(IDC_TRACKS_VARIATION_NUMBER)];
    number.Desc().SetEditValueKind(kind == StyleKind::Style ? ValueKind::Count : ValueKind::Count14Bit);
    // Changing the kind may lower the maximum. A value above it is pulled down to it, and a lower
    // one stays as it is.
    if (number.Value() > number.Desc().Maximum()) number.SetValue(number.Desc().Maximum());
}

// Choices are handed on as list positions, so changing the order of the entries changes what a
// choice means to the code that receives it.
TrackInputs StyleTrackFields::Read() const {
    const auto choiceIn = [&](int id) { return tab_.Combo(id).Selection(); };
    return {
        .namePattern = tab_.Item(IDC_TRACKS_NAME).Text(),
        .channel = NumberIn(IDC_TRACKS_CHANNEL),
        .mode = choiceIn(IDC_TRACKS_MODE),
        .variationKind = choiceIn(IDC_TRACKS_VARIATION_KIND),
        .variationNumber = NumberIn(IDC_TRACKS_VARIATION_NUMBER),
        .wrap = choiceIn(IDC_TRACKS_WRAP),
        .velocities{NumberIn(IDC_TRACKS_VELOCITY_1), NumberIn(IDC_TRACKS_VELOCITY_2)},
        .keys{NumberIn(IDC_TRACKS_KEY_1), NumberIn(IDC_TRACKS_KEY_2)},
        .startTolerance = NumberIn(IDC_TRACKS_START_TOLERANCE),
        .stopTolerance = NumberIn(IDC_TRACKS_STOP_TOLERANCE),
        .sourceKey = choiceIn(IDC_TRACKS_SOURCE_KEY),
        .sourceChord = choiceIn(IDC_TRACKS_SOURCE_CHORD),
        .noteOffMode = choiceIn(IDC_TRACKS_NOTE_OFF),
        .chordPlay = GetChordChecks(),
    };
}

int StyleTrackFields::NumberIn(int id) const {
    return numbers_[IndexOfNumber(id)].IntValue();
}

// With types 0 and 3 checked and a mask of 3 and 5, kStay leaves 0, 3 and 5 checked, while kGo
// leaves 3 and 5. Boxes outside the resulting mask are unchecked, so a mask of 0 with kGo clears
// the list.
void StyleTrackFields::SetChordChecks(ChordTypeMask mask, OtherChecks others) {
    if (others == OtherChecks::kStay) mask |= GetChordChecks();
    for (int type = 0; type < kChordTypeCount; ++type) chords_.SetCheck(type, mask & ChordTypeBit(type));
}

ChordTypeMask StyleTrackFields::GetChordChecks() const {
    ChordTypeMask mask = 0;
    for (int type = 0; type < kChordTypeCount; ++type) {
        if (chords_.IsCheckedAt(type)) mask |= ChordTypeBit(type);
    }
    return mask;
}
