/*
 * Prepares the events of a pattern for playing: it filters and shifts them, converts their
 * timebase, turns the sustain pedal into longer notes and supplies initial controllers. The pedal
 * code walks the events backwards and relies on their being sorted by time. AddMissingControllers
 * belongs after ApplySustainPedal, which would otherwise strip the initial pedal event again.
 */
#include "Durnival/data/StyleTrack.h"

#include <algorithm>
#include <map>

namespace {

// Only these two exact values count; a pedal value in between neither starts nor ends a period.
constexpr int kPedalUp = 0;
constexpr int kPedalDown = 127;
constexpr std::uint8_t kExpression = 11;

/// Modulation, volume, pan, expression, sustain, reverb and chorus.
constexpr std::array<MfxEvent::Control, 7> kInitialControllers{
    {{1, 0}, {7, 80}, {10, 64}, {kExpression, 127}, {kSustainPedal, 0}, {91, 65}, {93, 0}}};

bool IsController(const MfxEvent& event, int number) {
    return event.type == MfxEventType::Control && event.control.number == number;
}

struct PedalPeriod {
    Tick start;
    Tick end;
};

/// Without the periods that lie within an earlier one, so that both the starts and the ends ascend.
std::vector<PedalPeriod> FindPedalPeriods(const StyleTrack& track) {
    std::vector<PedalPeriod> latestFirst;
    // For each channel, the release that follows the current position of the backward walk. With
    // length 1920, pedal down at 0, up at 480 and down at 960, the result is 0 to 480 and 960 to
    // 1920, as a pedal that is never released holds to the track's end.
    std::map<int, Tick> nextRelease;
    for (auto event = track.events.rbegin(); event != track.events.rend(); ++event) {
        if (!IsController(*event, kSustainPedal)) continue;
        Tick& release = nextRelease.try_emplace(event->channel, track.length).first->second;
        if (event->control.value == kPedalUp) release = event->time;
        if (event->control.value == kPedalDown) latestFirst.push_back({event->time, release});
    }
    std::vector<PedalPeriod> periods;
    for (auto period = latestFirst.rbegin(); period != latestFirst.rend(); ++period) {
        // Starts already ascend here, so a period that ends no later than the last one kept lies
        // within it.
        if (periods.empty() || period->end > periods.back().end) periods.push_back(*period);
    }
    return periods;
}

}  // namespace

bool IsPatternEvent(const MfxEvent& event) {
    if (!event.IsChannelEvent() || event.channel >= kChannelCount) return false;
    if (event.type == MfxEventType::Control) return event.control.number < kKeyCount;
    return !event.HasKey() || event.note.key < kKeyCount;
}

void RescaleEvents(std::span<MfxEvent> events, int from, int to) {
    if (from == to) return;
    for (MfxEvent& event : events) {
        event.time = ScaleTicks(event.time, from, to);
        // The marker for an open note is not a number of ticks and must not be scaled.
        if (event.IsNote() && event.note.duration != kOpenDuration) {
            event.note.duration = ScaleTicks(event.note.duration, from, to);
        }
    }
}

std::array<int, kKeyCount> StyleTrack::CountNotesPerKey() const {
    std::array<int, kKeyCount> counts{};
    for (const MfxEvent& event : events) {
        if (event.IsNote() && event.note.key < kKeyCount) ++counts[event.note.key];
    }
    return counts;
}

void StyleTrack::UpdateAverageKey() {
    std::int64_t sum = 0;
    int notes = 0;
    for (const MfxEvent& event : events) {
        if (!event.IsNote()) continue;
        sum += event.note.key;
        ++notes;
    }
    // The division drops the fraction: keys 60, 64 and 67 give 63.
    averageKey = notes > 0 ? int(sum / notes) : 0;
}

void StyleTrack::ReplaceEvents(std::span<const MfxEvent> source, Tick offset) {
    // Filled before `events` is overwritten, so `source` may view this track's own events. The
    // length is left to the caller.
    EventVector taken;
    for (MfxEvent event : source) {
        event.time = ClampTicks(std::int64_t{event.time} - offset);
        if (IsPatternEvent(event)) taken.push_back(event);
    }
    events = std::move(taken);
    UpdateAverageKey();
}

void StyleTrack::ApplySustainPedal() {
    const std::vector<PedalPeriod> periods = FindPedalPeriods(*this);
    std::map<std::pair<int, int>, Tick> nextStrike;  // by channel and key
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        if (!event->IsNote()) continue;
        Tick end = EndOf(*event);
        // The first period that ends at or after the note's end. If it starts later than that end,
        // so do all that follow, and the pedal does not hold this note.
        const auto period = std::ranges::lower_bound(periods, end, {}, &PedalPeriod::end);
        if (period != periods.end() && period->start <= end) end = period->end;

        Tick& next = nextStrike.try_emplace({event->channel, event->note.key}, kLastTick).first->second;
        // The next strike of the same key cuts the note. A note from 0 to 240 under a pedal from
        // 120 to 960 would last 960 ticks, but with a strike at 720 it gets 720.
        event->note.duration = ClampTicks(std::int64_t{std::min(end, next)} - event->time);
        next = event->time;
    }
    std::erase_if(events, [](const MfxEvent& event) { return IsController(event, kSustainPedal); });
}

void StyleTrack::AddMissingControllers() {
    for (const MfxEvent::Control initial : kInitialControllers) {
        const auto first = std::ranges::find_if(events, [&](auto& own) { return IsController(own, initial.number); });
        if (first == events.end()) {
            InsertEventSorted(events, MakeControlEvent(0, 0, initial.number, initial.value));
        } else if (initial.number == kExpression && first->time > 0) {
            // The pattern's own first value is used from the start, not the default 127. It is
            // copied because the insertion may move the event that `first` points at.
            MfxEvent copy = *first;
            copy.time = 0;
            InsertEventSorted(events, copy);
        }
    }
    if (std::ranges::none_of(events, [](const MfxEvent& event) { return event.type == MfxEventType::Patch; })) {
        InsertEventSorted(events, MakePatchEvent(0, 0, 0));
    }
}
