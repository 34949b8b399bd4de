// What a test wants to know of the notes that a filter has played.
#pragma once

#include <algorithm>
#include <ostream>

#include "tests/host/Queues.h"

struct Note {
    Tick time;
    int key;
    Tick duration;

    auto operator<=>(const Note&) const = default;
    friend void PrintTo(const Note& note, std::ostream* out) {
        *out << note.key << " at " << note.time << " for " << note.duration;
    }
};

using Notes = std::vector<Note>;
using Keys = std::vector<int>;

/// By time and key.
inline Notes NotesOf(const host::Events& events) {
    Notes notes;
    for (const MfxEvent& event : events) {
        if (event.IsNote()) notes.push_back({event.time, event.note.key, Tick(event.note.duration)});
    }
    std::ranges::sort(notes);
    return notes;
}

inline Keys KeysOf(const host::Events& events) {
    Keys keys;
    for (const Note& note : NotesOf(events)) keys.push_back(note.key);
    return keys;
}
