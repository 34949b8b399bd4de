/*
 * Turns a cell of the arrangement grid into a field of an event, and an entry made there into the
 * event's stored values. The event's type and the column pick the field and its title from one
 * table. An edit comes in through EditArrangementEvent, which holds the arranger lock while it
 * finds the event by its id, changes it inside the arrangement's Edit, takes its new key and has
 * the hidden events rebuilt.
 */
#include "Durnival/ui/editing/ArrangementFields.h"

#include "Durnival/ui/editing/ArrangementCommands.h"
#include "shared/Text.h"

namespace {

using enum ArrangementField;

// The defaults stand for the columns that a type leaves unused: a mute fills one of the four
// payload columns, so the other three read None with an empty title.
struct Column {
    ArrangementField field = None;
    const char* title = "";
};

/// By `ArrangementEventType`.
constexpr Column kPayloads[kArrangementEventTypeCount][kArrangementColumnCount - kFirstPayloadColumn]{
    {{Root, "Root Key"}, {ChordType, "Chord"}, {Bass, "Bass"}, {Velocity, "Velocity"}},
    {{PatternType, "Pattern type"}, {VariationNumber, "Number"}},
    {{MuteMask, "Mute"}},
    {{Style, "Style"}},
    {{Preset, "Arpeggio"}},
    {{PhraseStyle, "Phrase Style"},
     {PhraseVariation, "Phrase Variation"},
     {LengthType, "Length Type"},
     {LengthValue, "Length Value"}},
};

/// The index tells members of one name apart. A member that has gone is not chosen.
template <class T>
void Choose(T*& member, const Library<T>& library, const ArrangementEntry& entry) {
    // If the member at index 4 has moved to 5 since the list was made, the name found at 4 differs
    // from the text, and the search by name finds it again.
    T* chosen = library.Get(entry.number);
    if (!chosen || chosen->name != entry.text) chosen = library.Find(entry.text);
    if (chosen) member = chosen;
}

/// Keeps the length, as nearly as the new type can say it.
void SetLengthType(TBandStrg& event, PhraseLengthType type, int ticksPerQuarter) {
    if (type == event.phraseType) return;
    const Tick start = event.GetTimeAt(ticksPerQuarter);
    // The old length is read with the old type, so this has to come before phraseType is
    // overwritten.
    const Tick ticks = LengthValueToTicks(ticksPerQuarter, event.phrase, start, event.phraseVariation, event.phraseType,
                                          event.phraseLength);
    // The new type's kind sets the range, and SetValue moves the converted number into it.
    ValueTypeDesc length{LengthKind(type)};
    length.SetValue(TicksToLengthValue(ticksPerQuarter, event.phrase, start, event.phraseVariation, type, ticks), true);
    event.phraseType = type;
    event.phraseLength = length.IntValue();
}

/// False when the type is refused.
bool SetType(TBandStrg& event, ArrangementEventType type) {
    // The change is tried on a copy, so a refused type leaves the event as it was.
    TBandStrg changed = event;
    changed.type = type;
    if (!GiveMissingMember(changed)) return false;
    event = changed;
    return true;
}

void SetField(TBandStrg& event, ArrangementField field, const ArrangementEntry& entry, int ticksPerQuarter) {
    // Text that yields no number counts as 0, which becomes the first variation of a pattern type
    // and is ignored for a phrase.
    const int counted = ParseInt(entry.text).value_or(0);  // variations count from 1 on the screen
    switch (field) {
    case Time:
        return SetHostTime(event, entry.number, ticksPerQuarter);
    case Root:
        // Choosing "no chord" clears just the flag; the former root stays stored.
        event.chord.valid = entry.number != kNoChordEntry;
        if (event.chord.valid) event.chord.root = std::uint8_t(entry.number);
        return;
    case ChordType:
        event.chord.type = std::uint8_t(entry.number);
        return;
    case Bass:
        // Entry 0 is stored as -1 and entry 1 as 0.
        event.chord.bass = std::int8_t(entry.number - 1);
        return;
    case Velocity:
        event.chord.velocity = std::uint8_t(entry.number);
        return;
    case PatternType:
        // The pattern type and the number share one id, so each of these two cases rebuilds it and
        // carries the other half over.
        event.variation = VariationId(VariationKind(entry.number), NumberOf(event.variation));
        return;
    case VariationNumber:
        // An entry of 3 stores number 2, while 0 is raised to 1 and stores 0.
        event.variation = VariationId(KindOf(event.variation), std::clamp(counted, 1, kVariationsPerKind) - 1);
        return;
    case MuteMask:
        event.muteMask = entry.number;
        return;
    case Style:
        return Choose(event.style, Libraries().styles, entry);
    case Preset:
        return Choose(event.arpPreset, Libraries().presets, entry);
    case PhraseStyle:
        return Choose(event.phrase, Libraries().phrases, entry);
    case PhraseVariation:
        if (counted > 0) event.phraseVariation = counted - 1;
        return;
    case LengthType:
        return SetLengthType(event, PhraseLengthType(entry.number), ticksPerQuarter);
    case LengthValue:
        event.phraseLength = entry.number;
        return;
    // A type can be refused, so EditArrangementEvent handles it before it would get here.
    case None:
    case Type:
        return;
    }
}

}  // namespace

// Column 3 of a chord gives Root, and column 6 of a phrase LengthValue. The column must lie below
// kArrangementColumnCount.
ArrangementField FieldAt(ArrangementEventType type, int column) {
    constexpr ArrangementField kCommon[kFirstPayloadColumn]{None, Time, Type};
    return column < kFirstPayloadColumn ? kCommon[column] : kPayloads[int(type)][column - kFirstPayloadColumn].field;
}

// The column must be kFirstPayloadColumn or higher, or the index into the table would be negative.
const char* TitleAt(ArrangementEventType type, int column) {
    return kPayloads[int(type)][column - kFirstPayloadColumn].title;
}

ValueKind LengthKind(PhraseLengthType type) {
    if (type == PhraseLengthType::Repetitions) return ValueKind::Count14Bit;
    return type == PhraseLengthType::Thru ? ValueKind::Time : ValueKind::Duration;
}

ArrangementEditResult EditArrangementEvent(CDurnival& filter, ArrangementEventId id, ArrangementField field,
                                           const ArrangementEntry& entry) {
    const ArrangerLock lock;
    FilterState& state = filter.State();
    // A single id matches at most one event, so looking at the front is enough.
    const std::vector<std::size_t> found = FindEvents(state, {&id, 1});
    if (found.empty()) return {};

    ArrangementEditResult result;
    state.Current().Edit([&](TBandStrgList& events) {
        TBandStrg& event = events[found.front()];
        if (field != Type) {
            SetField(event, field, entry, filter.Host().TicksPerQuarter());
        } else if (const auto type = ArrangementEventType(entry.number); !SetType(event, type)) {
            result.refusedType = type;
        }
        event.SetHidden(false);
        // Taken after the change, because the key is made from the fields that may just have
        // changed. After a refused type it equals the old one.
        result.key = KeyOf(event, state.currentTrack);
    });
    filter.genHidden();
    return result;
}
