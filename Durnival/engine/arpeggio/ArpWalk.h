// The arpeggiator's way through a sequence of keys.
#pragma once

#include <optional>
#include <span>

#include "Durnival/data/ArpCommands.h"
#include "shared/MfxEvent.h"

/// `count` is the number of positions in the sequence, and positive. [lock held]
struct ArpWalk {
    enum class Direction : std::uint8_t { None, Up, Down };

    /// The first command that walks decides where the walk begins.
    void Begin(ArpCommand command, int count);
    /// Moves on after the command has played.
    void Advance(ArpCommand command, int count);

    /// The walk that goes on near the last key among other `keys`, which ascend; a new one when nothing has played.
    ArpWalk ContinuedAmong(std::span<const MfxEvent> keys) const;

    std::optional<int> position;
    Direction direction = Direction::None;
    std::optional<std::uint8_t> lastKey;  ///< the key at the position when a note last played
};
