/*
 * Turns a preset into a program that plays without the libraries. The constructor copies the
 * preset and checks what it needs; if a check fails, both loops stay empty and nothing plays.
 * Otherwise it sets the clock, makes a loop of the pattern track and, for a preset with a phrase,
 * quantises, sorts and groups the phrase's notes, which PhraseGroup hands out by index.
 */
#include "Durnival/engine/arpeggio/ArpProgram.h"

#include "Durnival/data/StyleDat.h"
#include "Durnival/engine/Transposition.h"

namespace {

/// The track's events in `timebase` ticks, with every note closed. `clock` counts in those ticks too.
ArpLoop LoopOf(const StyleTrack& track, int trackTimebase, const ArpClock& clock) {
    const auto scale = [&](std::int64_t ticks) { return ScaleTicks(ticks, trackTimebase, clock.pattern); };
    ArpLoop loop{.length = scale(track.length)};
    // An empty loop keeps ForEach from dividing by a zero length or running through passes shorter
    // than a host tick. With 120 host and 480 pattern ticks per quarter at factor 100,
    // ToPattern(1) is 4, so a track of 3 ticks is refused.
    if (trackTimebase < 1 || loop.length < clock.ToPattern(1) || loop.length < 1) return {};

    for (MfxEvent event : track.events) {
        if (event.time < 0 || event.time > track.length) continue;
        if (event.IsNote()) {
            const bool open = event.note.duration == kOpenDuration;
            // An open note lasts until the track ends: begun at 1440 of 1920, it gets 480 ticks.
            // This needs the event's time before it is scaled below.
            event.note.duration = scale(open ? track.length - event.time : event.note.duration);
        }
        event.time = scale(event.time);
        loop.events.push_back(event);
    }
    return loop;
}

ArpLoop PhraseOf(const StyleTrack& track, const ArpPreset& preset, const ArpClock& clock) {
    ArpLoop phrase = LoopOf(track, preset.phraseStyle->timebase, clock);
    std::erase_if(phrase.events, [](const MfxEvent& event) { return !event.IsNote(); });
    for (MfxEvent& note : phrase.events) {
        note.time = std::min(QuantizeTime(note.time, preset.quantize, clock.pattern), phrase.length);
        NoteLimit(note, note.note.key, preset.keyLow, preset.keyHigh);
    }
    // Quantising can reorder notes or bring them together, and GroupStarts needs equal times side
    // by side.
    std::ranges::stable_sort(phrase.events, {}, [](const MfxEvent& note) {
        return std::pair<Tick, int>{+note.time, +note.note.key};
    });
    return phrase;
}

std::vector<int> GroupStarts(const EventVector& notes) {
    std::vector<int> starts;
    for (int index = 0; index < std::ssize(notes); ++index) {
        // Times 0, 0, 240, 240, 480 give the starts 0, 2, 4.
        if (index == 0 || notes[index].time != notes[index - 1].time) starts.push_back(index);
    }
    return starts;
}

const StyleTrack* PhraseTrackOf(const ArpPreset& preset) {
    const StyleDat* style = preset.phraseStyle;
    const bool exists = style && preset.phraseTrack >= 0 && preset.phraseTrack < std::ssize(style->tracks);
    return exists ? style->tracks[preset.phraseTrack].get() : nullptr;
}

bool IsPositive(double number) {
    return number > 0 && std::isfinite(number);
}

}  // namespace

ArpProgram::ArpProgram(const ArpPreset& source, int ticksPerQuarter) : preset(source) {
    preset.pattern = preset.phraseStyle = nullptr;
    preset.velocityMix = std::clamp(preset.velocityMix, 0, 100);
    if (!IsPositive(preset.noteLength)) preset.noteLength = 0;

    const StyleTrack* track = source.pattern ? source.pattern->FirstTrackOf(source.patternVariation) : nullptr;
    // Both timebases and the tempo factor are divisors in ArpClock, so the clock is set only once
    // they are known to be positive.
    if (!track || source.pattern->timebase < 1 || ticksPerQuarter < 1 || !IsPositive(source.tempoFactor) ||
        source.outputChannel >= kChannelCount) {
        return;
    }
    clock = {ticksPerQuarter, source.pattern->timebase, source.tempoFactor};
    pattern = LoopOf(*track, clock.pattern, clock);
    for (const MfxEvent& event : pattern.events) {
        if (event.IsNote()) longestNote = std::max(longestNote, +event.note.duration);
        // Only the first press counts, and one at tick 0 still sets the optional.
        if (!pedalTime && PedalStateOf(event) == true) pedalTime = +event.time;
    }

    if (const StyleTrack* phraseTrack = UsesPhrase() ? PhraseTrackOf(source) : nullptr) {
        phrase = PhraseOf(*phraseTrack, source, clock);
        phraseGroups = GroupStarts(phrase.events);
        phraseRules = *phraseTrack;
        phraseRules.events.clear();
    }
}

std::span<const MfxEvent> ArpProgram::PhraseGroup(int index) const {
    const auto notes = phrase.events.begin();
    // The last group has no successor and runs to the end of the phrase. The index must be below
    // the number of groups.
    return {notes + phraseGroups[index],
            index + 1 < std::ssize(phraseGroups) ? notes + phraseGroups[index + 1] : phrase.events.end()};
}

std::optional<bool> PedalStateOf(const MfxEvent& event) {
    constexpr int kHalfPressed = 64;
    if (event.type != MfxEventType::Control || event.control.number != kSustainPedal) return std::nullopt;
    // A value of 64 still counts as released, 65 as pressed.
    return event.control.value > kHalfPressed;
}
