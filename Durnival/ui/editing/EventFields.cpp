/*
 * Describes, reads and writes one field of a track's event, chosen by column and event type. A
 * table joins each such pair to a function that gives the range and notation, and to two that read
 * and write the number as shown. SetEventField goes through EventField, so a new value meets the
 * same range that the display uses before it is written. A column without an entry in the table,
 * such as Data2 of a pitch wheel, has no field.
 */
#include "Durnival/ui/editing/EventFields.h"

#include "Durnival/data/ArpCommands.h"

namespace {

// The kind is a template argument because the table holds plain function pointers, which cannot
// carry a value of their own.
template <ValueKind kind>
ValueTypeDesc OfKind(const MfxEvent&, const EventNotation& notation) {
    return ValueTypeDesc{kind, notation.time};
}

// The number is an index into kEventTypeNames, so the range ends at the last name.
ValueTypeDesc TypeIndex(const MfxEvent&, const EventNotation&) {
    ValueTypeDesc desc;
    desc.SetIntRange(0, kEventTypeNames.size() - 1);
    return desc;
}

// Only the lower end moves, to let kNoBank be shown and entered; the upper end stays that of the
// kind.
ValueTypeDesc Bank(const MfxEvent&, const EventNotation&) {
    ValueTypeDesc desc{ValueKind::Value14Bit};
    desc.SetIntRange(kNoBank, int(desc.Maximum()));
    return desc;
}

auto CommandNames(int channel) {
    auto names = std::make_shared<std::vector<std::string>>();
    for (int key = 0; key < kKeyCount; ++key) names->push_back(ArpCommandName(channel, key));
    return names;
}

// In an arpeggio pattern the keys of the first kArpCommandChannelCount channels are named as
// commands, and those of higher channels are plain numbers. Elsewhere a key reads as a note.
ValueTypeDesc NoteKey(const MfxEvent& event, const EventNotation& notation) {
    if (notation.keysAreCommands && event.channel >= kArpCommandChannelCount) {
        ValueTypeDesc number;
        number.SetIntRange(0, std::max<int>(number.Maximum(), event.note.key));  // a dropped key may lie above it
        return number;
    }
    // The names are built once, when this line is first reached, and the descriptions share them
    // from then on.
    static const std::array<decltype(CommandNames(0)), kArpCommandChannelCount> commandNames{
        CommandNames(0), CommandNames(1), CommandNames(2)};
    ValueTypeDesc key{ValueKind::Key};
    if (notation.keysAreCommands) key.keyNames = commandNames[event.channel];
    return key;
}

// The reader and the writer must agree on the shown number, since SetEventField compares and
// writes in those terms.
struct Field {
    EventColumn column;
    std::optional<MfxEventType> type;  ///< nothing for every type
    ValueTypeDesc (*describe)(const MfxEvent&, const EventNotation&);
    int (*read)(const MfxEvent&);
    void (*write)(MfxEvent&, int);
};

// No pointer to member reaches into the packed union.
#define MEMBER(name) \
    [](const MfxEvent& event) { return int(event.name); }, [](MfxEvent& event, int value) { event.name = value; }

using enum EventColumn;
using enum MfxEventType;

// Most entries show the stored number, but a stored channel 0 reads as 1 and is written back as 0.
// A new type starts a fresh event that keeps just time and channel, because the data of one type
// means nothing to another.
constexpr Field kFields[]{
    {Time, {}, OfKind<ValueKind::Time>, MEMBER(time)},
    {Channel,
     {},
     OfKind<ValueKind::Channel>,
     [](const MfxEvent& event) { return event.channel + 1; },
     [](MfxEvent& event, int channel) { event.channel = channel - 1; }},
    {Type,
     {},
     TypeIndex,
     [](const MfxEvent& event) { return int(event.type); },
     [](MfxEvent& event, int type) { event = InitMfxEvent(MfxEventType(type), event.time, event.channel); }},

    {Data1, Note, NoteKey, MEMBER(note.key)},
    {Data2, Note, OfKind<ValueKind::MidiValue>, MEMBER(note.velocity)},
    {Data3, Note, OfKind<ValueKind::Duration>, MEMBER(note.duration)},
    {Data1, KeyAft, OfKind<ValueKind::Key>, MEMBER(keyAft.key)},
    {Data2, KeyAft, OfKind<ValueKind::MidiValue>, MEMBER(keyAft.pressure)},
    {Data1, Control, OfKind<ValueKind::MidiValue>, MEMBER(control.number)},
    {Data2, Control, OfKind<ValueKind::MidiValue>, MEMBER(control.value)},
    {Data1, Patch, Bank, [](const MfxEvent& event) { return int(event.patch.bank); },
     [](MfxEvent& event, int bank) {
         // The patch is replaced as a whole: the program is carried over, and the bank select
         // becomes Both along with the new bank.
         event.patch = {event.patch.program, BankSelect::Both, std::int16_t(bank)};
     }},
    {Data2, Patch, OfKind<ValueKind::MidiValue>, MEMBER(patch.program)},
    {Data1, ChanAft, OfKind<ValueKind::MidiValue>, MEMBER(pressure)},
    {Data1, Wheel, OfKind<ValueKind::Wheel>, MEMBER(wheel)},
    {Data1, RPN, OfKind<ValueKind::Value14Bit>, MEMBER(parameter.number)},
    {Data2, RPN, OfKind<ValueKind::Value14Bit>, MEMBER(parameter.value)},
    {Data1, NRPN, OfKind<ValueKind::Value14Bit>, MEMBER(parameter.number)},
    {Data2, NRPN, OfKind<ValueKind::Value14Bit>, MEMBER(parameter.value)},
};

#undef MEMBER

// An entry without a type fits each event. Null means that the event has nothing in this column.
const Field* FindField(const MfxEvent& event, EventColumn column) {
    for (const Field& field : kFields) {
        if (field.column == column && (!field.type || *field.type == event.type)) return &field;
    }
    return nullptr;
}

}  // namespace

std::optional<ValueTypeDesc> EventField(const MfxEvent& event, EventColumn column, const EventNotation& notation) {
    const Field* field = FindField(event, column);
    if (!field) return std::nullopt;
    ValueTypeDesc desc = field->describe(event, notation);
    // The value is moved into the range here as well, so the number shown may differ from one
    // stored outside it.
    desc.SetValue(field->read(event), true);
    return desc;
}

bool SetEventField(MfxEvent& event, EventColumn column, int value, const EventNotation& notation) {
    std::optional<ValueTypeDesc> desc = EventField(event, column, notation);
    if (!desc) return false;
    const int shown = desc->IntValue();
    desc->SetValue(value, true);
    // Compared after the new value has been moved into the range: a field at its maximum that is
    // given a larger number reports no change.
    if (desc->IntValue() == shown) return false;
    // The lookup cannot fail here, since EventField has just found the same entry for the
    // unchanged event.
    FindField(event, column)->write(event, desc->IntValue());
    return true;
}
