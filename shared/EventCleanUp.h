// Thins a list of redundant events. An event is dropped by clearing `keep`, and only kept events are looked at. Events
// of different channels never affect each other.
#pragma once

#include <array>

#include "shared/EventList.h"

/// What an event sets on its channel, as one number: its type, and its key, controller or parameter if it has one.
std::uint32_t SettingOf(const MfxEvent& event);

/// The value that each setting of each channel was last given.
class LastValueList {
public:
    /// False when the setting had the event's value already.
    bool Update(const MfxEvent& event);

    /// Keeps its memory.
    void Clear();

private:
    struct Entry {
        std::uint32_t setting;
        std::uint32_t value;
    };

    std::array<std::vector<Entry>, kChannelCount> channels_;  ///< each sorted by setting
};

/// The types of event that an operation works on.
struct ValueEventTypes {
    bool patch = true;
    bool control = true;
    bool keyAft = true;
    bool chanAft = true;
    bool wheel = true;
    bool rpn = true;
    bool nrpn = true;
};

/// Drops the events that give a setting the value it has, in this list or from an earlier one.
void RemoveUnchangedValues(EventList& list, LastValueList& lastValues, const ValueEventTypes& types = {});

/// The same within one list.
void RemoveDuplicateEvents(EventList& list, const ValueEventTypes& types = {});

/// Which of two events survives. It always does so in the place of the earlier one.
enum class Survivor { Smaller, Larger, Earlier };

struct SimultaneousOptions {
    struct Rule {
        bool on = false;
        Survivor survivor = Survivor::Larger;
    };

    // One event remains of those that share a key or number: a note by its duration, the others by their value.
    Rule notes;
    Rule controls;
    Rule keyAft;
    Rule rpn;
    Rule nrpn;

    // Only exact repetitions go.
    bool patches = false;
    bool chanAft = false;
    bool wheel = false;
};

/// Works on the events of one sort time, as do the two below.
void ResolveSimultaneousEvents(EventList& list, const SimultaneousOptions& options);

/// Leaves the longest of the notes on one key.
void MergeDoubledNotes(EventList& list);

/// Leaves one key of each pitch class.
void FoldOctaves(EventList& list, Survivor survivor);
