// The notes of an arpeggio pattern are not played as written: channel and key make each one a command.
#pragma once

#include <string>

enum class ArpCommandType {
    None,
    Up,  ///< this and the next three: play the key at the position, then move by `parameter` steps
    Down,
    UpDown,
    DownUp,
    Random,
    Repeat,
    PlayNotes,       ///< all keys at once
    NthNote,         ///< `parameter` counts from the first key, from 0
    NthReverseNote,  ///< and here from the last
    Guitar,          ///< `parameter` is a string, 0 the low E, of the shape that lies lowest on the neck
    GuitarShapeE,    ///< this and the next two: a string of that shape
    GuitarShapeA,
    GuitarShapeC,
    GuitarBass,
};

struct ArpCommand {
    ArpCommandType type = ArpCommandType::None;
    int parameter = 0;

    bool operator==(const ArpCommand&) const = default;
};

/// Only the first channels hold commands.
inline constexpr int kArpCommandChannelCount = 3;

/// `channel` counts from 0.
ArpCommand ArpCommandOf(int channel, int key);

/// For the event editor. A key that is no command is "undefined" on channel 0, and has an empty name on the others.
std::string ArpCommandName(int channel, int key);
