// The fields of a track's event, as the columns of the tab "Edit - Event Data" show and change them.
#pragma once

#include "shared/MfxEvent.h"
#include "shared/ValueTypeDesc.h"

enum class EventColumn { Number, Time, Channel, Type, Data1, Data2, Data3 };

/// By `MfxEventType`.
inline constexpr std::array kEventTypeNames{
    "Note", "Key Aftertouch", "Controller", "Patch Change", "Channel Afttertouch", "Pitch Wheel", "RPN", "NRPN"};

/// What the style decides about how its events read.
struct EventNotation {
    timeInfoStruct time;
    bool keysAreCommands = false;  ///< as in an arpeggio pattern
};

/// The field's value with its range and text; nothing where the event has no field in the column.
std::optional<ValueTypeDesc> EventField(const MfxEvent& event, EventColumn column, const EventNotation& notation);

/// Moves the value into the field's range. False, leaving the event alone, when the field already shows it.
bool SetEventField(MfxEvent& event, EventColumn column, int value, const EventNotation& notation);
