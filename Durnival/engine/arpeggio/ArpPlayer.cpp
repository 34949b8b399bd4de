/*
 * Plays an arpeggio pattern over a passage, writing events to the preset's output channel. Pattern
 * notes act as commands that move a walk over the held keys, or over the groups of a phrase; other
 * events set the pedal or are passed on. A command to play all notes starts a phrase run, which
 * outlives the call and is continued by later ones. `GenArpPattern` goes through the pattern first
 * and the runs second. After a jump `ChasePhrases` has to rebuild the runs, as they are the only
 * notes carried from passage to passage.
 */
#include "Durnival/engine/arpeggio/ArpPlayer.h"

#include <limits>

#include "Durnival/engine/Transposition.h"
#include "shared/DebugLog.h"

namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Phrases that overlap, and pattern events that are searched for them. Only a damaged pattern comes near it.
constexpr std::size_t kMostPhrases = 1024;

ArpCommand CommandOf(const MfxEvent& event) {
    return event.IsNote() ? ArpCommandOf(event.channel, event.note.key) : ArpCommand{};
}

bool PlaysAsWritten(const MfxEvent& event, const ArpPreset& preset) {
    switch (event.type) {
    case MfxEventType::Control:
    case MfxEventType::RPN:
    case MfxEventType::NRPN:
        return preset.playControlEvents;
    case MfxEventType::Patch:
        return preset.playPatchEvents;
    default:
        return false;
    }
}

}  // namespace

void ArpPlayer::GenArpPattern(ChannelOutputs& outputs, Tick from, Tick thru) {
    if (interval.resting || program.pattern.events.empty()) return;
    // A phrase brings its own notes and can sound without held keys.
    if (!program.UsesPhrase() && interval.keys.empty()) return;

    DEBUG_LOG("GenArpPattern  %d - %d, keySeq=%d  src=%d", from, thru, PositionCount(),
              int(program.preset.notesSource));
    const ArpLoop& pattern = program.pattern;
    pattern.ForEach(program.clock, interval.sync, from, thru, [&](const MfxEvent& event, Tick now, double place) {
        GenArpEvent(outputs, event, now, place);
        if (&event == &pattern.events.back()) {
            DEBUG_LOG("  pattern end %d = -(%d-%d)", event.time - pattern.length, pattern.length, event.time);
        }
        return outputs.TakeStep();
    });
    // Runs begun by the pattern just now must already sound in this passage, so they are played
    // after it.
    PlayPhrases(outputs, from, thru);
}

void ArpPlayer::GenArpEvent(ChannelOutputs& outputs, const MfxEvent& event, Tick now, double place) {
    ArpWalk& walk = interval.walk;
    DEBUG_LOG("GenArpEvent Event: tm=%d dir=%d now=%d  type=%d", event.time, int(walk.direction), now, int(event.type));

    // The pedal state stays in `interval` and decides the length of the notes that follow, so the
    // order of the pattern's events matters.
    if (const auto pedal = PedalStateOf(event)) {
        interval.pedalDown = *pedal;
        DEBUG_LOG("Sustain Pedal  state=%d", *pedal);
    } else if (PlaysAsWritten(event, program.preset)) {
        Emit(outputs, event, now);
    } else if (const ArpCommand command = CommandOf(event); command.type != ArpCommandType::None) {
        const int count = PositionCount();
        // The walk needs at least one position to stand on.
        if (count == 0) return;
        walk.Begin(command, count);
        // After `sustainStart` no new note is played, but the walk still moves, so its position
        // stays in step with the pattern.
        if (now <= interval.sustainStart) PlayCommand(outputs, command, event, now, place);
        walk.Advance(command, count);
    }
}

void ArpPlayer::PlayCommand(ChannelOutputs& outputs, ArpCommand command, const MfxEvent& note, Tick now, double place) {
    const Tick duration = DurationOf(note, now, place);
    const auto play = [&](const MfxEvent& key) { EmitNote(outputs, key, now, duration, note.note.velocity); };
    const bool all = command.type == ArpCommandType::PlayNotes;
    ArpWalk& walk = interval.walk;

    if (program.UsesPhrase()) {
        // The whole phrase is not emitted here. The run is only noted down, and `PlayPhrases`
        // emits its events as their times come.
        if (all) return BeginPhrase(note, now);
        std::ranges::for_each(program.PhraseGroup(walk.position.value_or(0)), play);
        return;
    }
    if (all) {
        std::ranges::for_each(interval.keys, play);
    } else if (const auto key = interval.getKey(command)) {
        play(*key);
    }
    // The position indexes `interval.keys`, which is why the phrase branch has to return before
    // this line.
    if (walk.position) walk.lastKey = +interval.keys[*walk.position].note.key;
}

void ArpPlayer::BeginPhrase(const MfxEvent& note, Tick now) {
    // A run that starts exactly at `sustainStart` has no end of its own and lasts until
    // `EndSustainedPhrases`. Others last as long as the pattern note.
    phrases_.push_back({now, now == interval.sustainStart ? kEndless : note.note.duration, note.note.velocity});
}

void ArpPlayer::PlayPhrases(ChannelOutputs& outputs, Tick from, Tick thru) {
    const ArpClock& clock = program.clock;
    const auto endOf = [&](const PhraseRun& run) { return clock.TimeOf(run.start, run.length); };
    for (const PhraseRun& run : phrases_) {
        const auto play = [&](const MfxEvent& key, Tick time, double place) {
            // The run's length is tested in pattern ticks as well, so an event at its very end
            // stays out: with a length of 480, one at 480 does not play.
            if (place < run.length) EmitNote(outputs, key, time, clock.TimeOf(0, key.note.duration), run.velocity);
            return outputs.TakeStep();
        };
        program.phrase.ForEach(clock, run.start, from, std::min(thru, endOf(run)), play);
    }
    // Runs that reach beyond `thru` stay for the next passage. Above the limit, those added last
    // are dropped.
    std::erase_if(phrases_, [&](const PhraseRun& run) { return endOf(run) <= thru; });
    if (phrases_.size() > kMostPhrases) phrases_.resize(kMostPhrases);
}

// Looks back through the pattern for the notes that started a phrase before `now` and may still be
// sounding, and begins their runs with their original times. Nothing is emitted.
void ArpPlayer::ChasePhrases(Tick now) {
    phrases_.clear();
    const ArpLoop& pattern = program.pattern;
    if (program.phrase.events.empty() || pattern.events.empty()) return;
    // Notes at `now` itself are left to `GenArpPattern`, which would otherwise start them a second
    // time.
    const Tick thru = std::min(ClampTicks(now - std::int64_t{1}), interval.sustainStart);
    // Bounds the search by passes. A pattern of 16 events is searched for at most 1 + 1024 / 16 =
    // 65 of them, however long its longest note is. The check for an empty pattern above also
    // guards this division.
    const double mostPasses = 1 + kMostPhrases / pattern.events.size();
    const double span = std::min<double>(program.longestNote, mostPasses * pattern.length);
    const Tick reach = ArpClock::Saturate(thru - program.clock.ToHost(span) - 1);
    const auto chase = [&](const MfxEvent& event, Tick time, double) {
        if (CommandOf(event).type == ArpCommandType::PlayNotes) BeginPhrase(event, time);
        return true;
    };
    // The search does not go back beyond `presetTime`, as earlier phrases did not come from this
    // preset.
    pattern.ForEach(program.clock, interval.sync, std::max(reach, interval.presetTime), thru, chase);
}

void ArpPlayer::EndSustainedPhrases() {
    std::erase_if(phrases_, [](const PhraseRun& run) { return run.length == kEndless; });
}

Tick ArpPlayer::DurationOf(const MfxEvent& note, Tick now, double place) const {
    const ArpClock& clock = program.clock;
    if (!interval.pedalDown) {
        // The length is worked out in pattern ticks and then scaled to the host's resolution. A
        // duration of 120 with a `noteLength` of 1 and a `tempoFactor` of 2 gives 60 before
        // scaling.
        const double ticks = note.note.duration * program.preset.noteLength / clock.tempoFactor;
        return ScaleTicks(ArpClock::Saturate(ticks), clock.pattern, clock.host);
    }
    // A note cannot be taken back once it is out. Held for an end that nobody knows yet, it would hang.
    const Tick passEnd = clock.TimeOf(interval.sync, place - note.time + program.pattern.length);
    // The note stops one tick before that end. The result can be zero or negative, which
    // `EmitNote` raises to 1.
    return ClampTicks(std::int64_t{interval.sustainEnd.value_or(passEnd)} - 1 - now);
}

void ArpPlayer::EmitNote(ChannelOutputs& outputs, MfxEvent key, Tick time, Tick duration, int patternVelocity) const {
    if (!outputs.TakeStep()) return;
    const int mix = program.preset.velocityMix;
    // A mix of 0 takes the pattern's velocity, 100 that of the key. With a mix of 25, pattern 100
    // and key 60 give 90.
    key.note.velocity = ((100 - mix) * patternVelocity + mix * key.note.velocity) / 100;
    // Cuts the note at `endLimit`: at 990 with a limit of 1000, a duration of 50 becomes 10. One
    // tick always remains.
    key.note.duration = std::max(std::min(duration, ClampTicks(std::int64_t{interval.endLimit} - time)), 1);
    // This must precede `Emit`, which overwrites the channel, because the guitar mode reads the
    // string from it. Held keys are played untransposed.
    if (program.UsesPhrase()) TransposeNote(key, interval.chord, program.phraseRules);
    Emit(outputs, key, time);
}

void ArpPlayer::Emit(ChannelOutputs& outputs, MfxEvent event, Tick time) const {
    event.time = time;
    event.channel = program.preset.outputChannel;
    outputs[event.channel].emplace_back(event);
}
