/*
 * Moves a position through a sequence of keys or phrase groups. Begin places it for the first
 * command that walks, Advance shifts it afterwards and does nothing without a position, and
 * ContinuedAmong carries the walk over to other keys by way of the last key played.
 */
#include "Durnival/engine/arpeggio/ArpWalk.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {

using enum ArpWalk::Direction;

int RandomPosition(int count) {
    static std::mt19937 MersenneTwister{std::uint32_t(std::time(nullptr))};
    return int(MersenneTwister() % unsigned(count));
}

int Wrap(int position, int count) {
    // A remainder takes the sign of the position, hence the added count: -1 of 4 becomes 3.
    return (position % count + count) % count;
}

/// Walks to and fro, turning at both ends.
void Bounce(int& position, ArpWalk::Direction& direction, int steps, int count) {
    // From 2 of 4 going up, three steps visit 3, 2 and 1, so the end is not repeated. At an end
    // the way leads inwards whatever the sign of `steps`.
    for (int step = 0; step < std::abs(steps); ++step) {
        const bool atEnd = position == 0 || position == count - 1;
        if (atEnd) direction = position == 0 ? Up : Down;
        const bool reversed = steps < 0 && !atEnd;
        position += (direction == Up) != reversed ? 1 : -1;
    }
}

}  // namespace

void ArpWalk::Begin(ArpCommand command, int count) {
    if (position) return;
    switch (command.type) {
    case ArpCommandType::Down:
    case ArpCommandType::DownUp:
        position = count - 1;
        direction = Down;
        break;
    case ArpCommandType::Up:
    case ArpCommandType::UpDown:
    case ArpCommandType::Random:
    case ArpCommandType::Repeat:
    case ArpCommandType::PlayNotes:
        position = command.type == ArpCommandType::Random ? RandomPosition(count) : 0;
        direction = Up;
        break;
    default:
        break;
    }
}

void ArpWalk::Advance(ArpCommand command, int count) {
    // Bounce would step out of a sequence of one, where position 0 is both ends.
    if (!position || count < 2) return;
    switch (command.type) {
    case ArpCommandType::Up:
        position = Wrap(*position + command.parameter, count);
        direction = Up;
        break;
    case ArpCommandType::Down:
        position = Wrap(*position - command.parameter, count);
        direction = Down;
        break;
    case ArpCommandType::UpDown:
    case ArpCommandType::DownUp:
        if (direction == None) direction = command.type == ArpCommandType::UpDown ? Up : Down;
        Bounce(*position, direction, command.parameter, count);
        break;
    case ArpCommandType::Random:
        position = RandomPosition(count);
        break;
    default:
        break;
    }
}

ArpWalk ArpWalk::ContinuedAmong(std::span<const MfxEvent> keys) const {
    if (!lastKey || keys.empty()) return {};
    const auto keyOf = [](const MfxEvent& key) { return key.note.key; };
    // Among 60, 64 and 67 after a last key of 65, a walk down goes on at 64 and any other at 67.
    // Past either end Wrap brings it round: after 70, a walk up goes on at 60.
    const auto next = direction == Down ? std::ranges::upper_bound(keys, *lastKey, {}, keyOf) - keys.begin() - 1
                                        : std::ranges::lower_bound(keys, *lastKey, {}, keyOf) - keys.begin();
    return {Wrap(int(next), int(keys.size())), direction};
}
