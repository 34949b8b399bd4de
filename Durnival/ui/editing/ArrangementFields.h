// Which field of an event each column of the arrangement's grid holds, and what an entry there does to the event.
#pragma once

#include "Durnival/ui/editing/ArrangementRows.h"

enum class ArrangementField {
    None,
    Time,
    Type,
    Root,
    ChordType,
    Bass,
    Velocity,
    PatternType,
    VariationNumber,
    MuteMask,
    Style,
    Preset,
    PhraseStyle,
    PhraseVariation,
    LengthType,
    LengthValue,
};

inline constexpr int kArrangementColumnCount = 7;
inline constexpr int kArrangementTimeColumn = 1;
/// From here on, what a column holds depends on the type of the event.
inline constexpr int kFirstPayloadColumn = 3;

/// The entry that follows the twelve roots.
inline constexpr int kNoChordEntry = 12;

ArrangementField FieldAt(ArrangementEventType type, int column);
/// Of a payload column.
const char* TitleAt(ArrangementEventType type, int column);

/// How a phrase's length reads, and how far it may go.
ValueKind LengthKind(PhraseLengthType type);

struct ArrangementEntry {
    /// A time in the host's ticks, any other number, the mute mask, or an index in the cell's list.
    int number = 0;
    /// Counts for the variation numbers, and for members of a library, which may have moved since its list was made.
    std::string text;
};

struct ArrangementEditResult {
    /// What the event is now known by; nothing when it had gone, and the arrangement was left alone.
    std::optional<ui::RowKey> key;
    /// The type that it could not take, because the library for it is empty.
    std::optional<ArrangementEventType> refusedType;
};

/// A hidden event becomes an ordinary one. [takes the lock]
ArrangementEditResult EditArrangementEvent(CDurnival& filter, ArrangementEventId id, ArrangementField field,
                                           const ArrangementEntry& entry);
