/*
 * Clears `keep` on redundant events in two ways. One walks the list in its order and compares each
 * value with the last one its setting had, in a `LastValueList` that can be carried from list to
 * list. The other sorts pointers to the kept events by time, channel and group, and settles the
 * pairs that agree in all three. `SettingOf` and `ValueOf` supply the numbers to compare, except
 * in `FoldOctaves`, which goes by key.
 */
#include "shared/EventCleanUp.h"

#include <memory_resource>
#include <optional>

#include "shared/NoteNames.h"

namespace {

using enum MfxEventType;

/// Equal for events that have the same effect on one setting. A note's is its duration.
std::uint32_t ValueOf(const MfxEvent& event) {
    switch (event.type) {
    case Note:
        return event.note.duration;
    case KeyAft:
        return event.keyAft.pressure;
    case Control:
        return event.control.value;
    case ChanAft:
        return event.pressure;
    case Wheel:
        return std::uint16_t(event.wheel);
    case RPN:
    case NRPN:
        return std::uint16_t(event.parameter.value);
    case Patch: {
        // Without a bank the method counts as 0, so two such patches are equal whatever their
        // methods.
        const std::uint32_t method = event.patch.bank == kNoBank ? 0 : std::uint32_t(event.patch.method);
        // Method 1, bank 2 and program 5 give 0x01000205. The cast to 16 bits keeps a negative
        // bank out of the method's bits.
        return method << 24 | std::uint16_t(event.patch.bank) << 8 | event.patch.program;
    }
    default:
        return 0;
    }
}

bool Includes(const ValueEventTypes& types, MfxEventType type) {
    switch (type) {
    case KeyAft:
        return types.keyAft;
    case Control:
        return types.control;
    case Patch:
        return types.patch;
    case ChanAft:
        return types.chanAft;
    case Wheel:
        return types.wheel;
    case RPN:
        return types.rpn;
    case NRPN:
        return types.nrpn;
    default:
        return false;
    }
}

/// Events can only clash within a group. Nothing for an event that is to be left alone.
using Group = std::optional<std::uint32_t>;

/// Calls `resolve(earlier, later)` for the kept events of one sort time, channel and group, in list order.
template <class GroupOf, class Resolve>
void ForEachSimultaneousPair(EventList& list, GroupOf groupOf, Resolve resolve) {
    if (list.size() < 2) return;
    // Sorted, since a list may hold a whole song; on the stack, since it mostly holds one block.
    using Place = std::tuple<Tick, std::uint8_t, std::uint32_t>;
    std::byte room[12 * 1024];
    std::pmr::monotonic_buffer_resource memory{room, sizeof room};
    std::pmr::vector<std::pair<Place, EventRef*>> kept{&memory};
    // Reserved in one go because a monotonic resource does not reuse what a growing vector gives
    // back. A list too long for `room` gets its memory from the heap.
    kept.reserve(list.size());
    for (EventRef& ref : list) {
        const Group group = ref.keep ? groupOf(ref.event) : std::nullopt;
        if (group) kept.emplace_back(Place{ref.sortTime, +ref.event.channel, *group}, &ref);
    }
    // Equal places are ordered by the pointers, which run in list order because they point into
    // one vector. That is what makes `first` the earlier entry.
    std::ranges::sort(kept);

    for (auto first = kept.begin(); first != kept.end(); ++first) {
        // An entry may have lost an earlier pairing since it was collected. With durations 10, 30
        // and 20 under `Larger`, the first entry takes over the 30, the second is dropped, the
        // third loses against 30, and neither is paired again.
        if (!first->second->keep) continue;
        for (auto second = first + 1; second != kept.end() && second->first == first->first; ++second) {
            if (second->second->keep) resolve(*first->second, *second->second);
        }
    }
}

void Merge(EventRef& earlier, EventRef& later, Survivor survivor, std::uint32_t (*measure)(const MfxEvent&)) {
    const std::uint32_t own = measure(earlier.event);
    const std::uint32_t other = measure(later.event);
    if ((survivor == Survivor::Larger && other > own) || (survivor == Survivor::Smaller && other < own)) {
        // The whole event moves, its own time included, while the entry's sort time stays. On a
        // tie, or under `Earlier`, nothing is copied.
        earlier.event = later.event;
    }
    later.keep = false;
}

SimultaneousOptions::Rule RuleFor(const SimultaneousOptions& options, const MfxEvent& a, const MfxEvent& b) {
    // These types have no choice of survivor: the rule is on only for equal values, so either
    // event will do.
    const auto whenEqual = [&](bool on) { return SimultaneousOptions::Rule{on && ValueOf(a) == ValueOf(b)}; };
    switch (a.type) {
    case Note:
        return options.notes;
    case Control:
        return options.controls;
    case KeyAft:
        return options.keyAft;
    case RPN:
        return options.rpn;
    case NRPN:
        return options.nrpn;
    case Patch:
        return whenEqual(options.patches);
    case ChanAft:
        return whenEqual(options.chanAft);
    case Wheel:
        return whenEqual(options.wheel);
    default:
        return {};
    }
}

}  // namespace

std::uint32_t SettingOf(const MfxEvent& event) {
    const std::uint32_t type = std::uint32_t(event.type) << 16;
    // `note.key` is read for key aftertouch too, which relies on both kinds holding their key in
    // the same place.
    if (event.HasKey()) return type | event.note.key;
    if (event.type == Control) return type | event.control.number;
    return event.type == RPN || event.type == NRPN ? type | event.parameter.number : type;
}

bool LastValueList::Update(const MfxEvent& event) {
    const Entry latest{SettingOf(event), ValueOf(event)};
    // The remainder keeps the index inside the array whatever the channel number.
    std::vector<Entry>& entries = channels_[event.channel % kChannelCount];
    const auto known = std::ranges::lower_bound(entries, latest.setting, {}, &Entry::setting);
    if (known != entries.end() && known->setting == latest.setting) {
        // `exchange` stores the new value and returns the old one, so the comparison is between
        // the two.
        return std::exchange(known->value, latest.value) != latest.value;
    }
    // `known` is where the setting belongs, so inserting there keeps the entries sorted for the
    // next search. A setting seen for the first time counts as changed.
    entries.insert(known, latest);
    return true;
}

void LastValueList::Clear() {
    for (auto& entries : channels_) entries.clear();
}

void RemoveUnchangedValues(EventList& list, LastValueList& lastValues, const ValueEventTypes& types) {
    for (EventRef& ref : list) {
        // Dropped and excluded events never reach `Update`, so they do not count as the last
        // value. Of the controller values 64, 64, 70, 64 only the second goes. The list has to be
        // in playing order for this to hold.
        if (ref.keep && Includes(types, ref.event.type)) ref.keep = lastValues.Update(ref.event);
    }
}

void RemoveDuplicateEvents(EventList& list, const ValueEventTypes& types) {
    LastValueList lastValues;
    RemoveUnchangedValues(list, lastValues, types);
}

void ResolveSimultaneousEvents(EventList& list, const SimultaneousOptions& options) {
    const auto groupOf = [&](const MfxEvent& event) {
        // Compared with itself an event always has an equal value, so this asks only whether its
        // type is switched on.
        return RuleFor(options, event, event).on ? Group{SettingOf(event)} : std::nullopt;
    };
    ForEachSimultaneousPair(list, groupOf, [&](EventRef& earlier, EventRef& later) {
        // Asked again for the actual pair, since patches, channel aftertouch and wheel depend on
        // both values.
        const SimultaneousOptions::Rule rule = RuleFor(options, earlier.event, later.event);
        if (rule.on) Merge(earlier, later, rule.survivor, ValueOf);
    });
}

void MergeDoubledNotes(EventList& list) {
    ResolveSimultaneousEvents(list, {.notes = {true, Survivor::Larger}});
}

void FoldOctaves(EventList& list, Survivor survivor) {
    const auto groupOf = [](const MfxEvent& event) {
        return event.IsNote() ? Group{event.note.key % kOctave} : std::nullopt;
    };
    ForEachSimultaneousPair(list, groupOf, [&](EventRef& earlier, EventRef& later) {
        if (later.event.note.key == earlier.event.note.key) return;
        Merge(earlier, later, survivor, [](const MfxEvent& event) -> std::uint32_t { return event.note.key; });
    });
}
