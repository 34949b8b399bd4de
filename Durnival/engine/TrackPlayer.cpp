#include "Durnival/engine/TrackPlayer.h"

#include "Durnival/data/ChordTypes.h"
#include "Durnival/engine/Transposition.h"
#include "shared/DebugLog.h"
#include "shared/EventCleanUp.h"
#include "shared/NoteNames.h"
#include "shared/Text.h"

namespace {

/// Ticks of the style's timebase since the pattern first began, through all its loops.
using Position = std::int64_t;

bool NeedsChord(const StyleTrack& track) {
    return track.mode != TrackMode::Drum && track.mode != TrackMode::NoTranspose;
}

/// A drum is struck once and rings out, whatever its track says.
NoteOffMode NoteOffModeOf(const StyleTrack& track) {
    return track.mode == TrackMode::Drum ? NoteOffMode::Ignore : track.noteOffMode;
}

bool PlaysFor(const StyleTrack& track, const ChordRecord& chord) {
    if (NeedsChord(track) && !(chord.valid && (track.chordPlayMask & ChordTypeBit(chord.type)))) return false;
    const int velocity = chord.valid ? chord.velocity : kNoChord.velocity;
    return velocity >= track.velocityMin && velocity <= track.velocityMax;
}

/// Whether a note of the track that was made for `held` is wrong under `next`.
bool CallsForNewNote(const StyleTrack& track, const ChordRecord& held, const ChordRecord& next) {
    if (track.mode != TrackMode::BassMelodic && track.mode != TrackMode::BassHarmonic) {
        return !ChordRecord::SameChord(held, next);
    }
    return !held.valid || !next.valid || !next.HasBass() || next.bass != held.bass;
}

class TrackPlayer {
public:
    TrackPlayer(ChannelOutputs& outputs, const Passage& passage, const Pattern& pattern, const Placement& placement)
        : outputs_(outputs), passage_(passage), pattern_(pattern), placement_(placement) {}

    void Play() {
        const Position first = PositionAt(passage_.from);
        if (placement_.once && first > track_.length) return;
        const Tick offset = Tick(first % track_.length);
        DEBUG_LOG("%s-Call. Track %d: Range: %d-%d   Offset: %d", placement_.caller, pattern_.trackIndex, passage_.from,
                  passage_.end, offset);

        loopStart_ = first - offset;
        SeekTo(offset);
        const bool restrike = passage_.chordChanged && passage_.state.chordRestrikes;
        const bool chased = restrike && NoteOffModeOf(track_) == NoteOffMode::Trigger && RestrikeHeldNotes(offset);
        if (offset == 0 && first > 0) {  // the last tick of the pass before is the same as the first of this one
            loopStart_ -= track_.length;
            SeekTo(track_.length);
        }
        if (!WrapAtEnd()) return;
        if (!chased) ChaseControllers(true);

        for (const Position end = PositionAt(passage_.end); WrapAtEnd(); ++next_) {
            const MfxEvent& event = events_[next_];
            if (loopStart_ + event.time >= end || !outputs_.TakeStep()) return;
            if (!event.IsNote() || event.time < track_.length) EmitPatternEvent(event);
        }
    }

private:
    Tick InHostTicks(std::int64_t ticks) const {
        return ScaleTicks(ticks, pattern_.timebase, placement_.ticksPerQuarter);
    }

    Tick TimeAt(Position position) const {
        return ClampTicks(placement_.start + position * placement_.ticksPerQuarter / pattern_.timebase);
    }

    Tick TimeOf(const MfxEvent& event) const { return TimeAt(loopStart_ + event.time); }

    /// The first position whose time is `time` or later.
    Position PositionAt(Tick time) const {
        const std::int64_t elapsed = std::max<std::int64_t>(std::int64_t{time} - placement_.start, 0);
        return (elapsed * pattern_.timebase + placement_.ticksPerQuarter - 1) / placement_.ticksPerQuarter;
    }

    /// In the pattern's ticks: an open note ends with its pass.
    std::int64_t PatternDurationOf(const MfxEvent& note) const {
        const bool open = note.note.duration > std::uint32_t{kLastTick};
        return open ? std::int64_t{track_.length} - note.time : note.note.duration;
    }

    Tick DurationOf(const MfxEvent& note) const { return InHostTicks(PatternDurationOf(note)); }

    /// A chord that comes before this time is already the chord of a note at `time`.
    std::int64_t AnticipationEnd(Tick time) const {
        return std::int64_t{time} + (track_.startTolerance > 0 ? InHostTicks(track_.startTolerance) : 0);
    }

    void SeekTo(Tick offset) {
        const auto isPast = [&](const MfxEvent& event) { return event.time < offset; };
        next_ = std::ranges::partition_point(events_, isPast) - events_.begin();
    }

    /// False when a pattern that does not loop is over.
    bool WrapAtEnd() {
        if (next_ < events_.size()) return true;
        if (placement_.once) return false;
        next_ = 0;
        loopStart_ += track_.length;
        return true;
    }

    /// Plays the rest of the notes that the new chord has interrupted. True when there were any.
    bool RestrikeHeldNotes(Tick offset) {
        const Tick now = passage_.from;
        DEBUG_LOG("    Retrigger enabled: %d-%d, %d", now, passage_.end, offset);
        // A player is never quite on time, so a live chord leaves alone what ends within a sixteenth.
        Tick negligible = InHostTicks(track_.stopTolerance);
        if (passage_.state.chordLive) negligible = std::max(negligible, placement_.ticksPerQuarter / 4);

        bool bent = false;
        bool any = false;
        // Not a note that began too late to be held, or that ends too soon to matter.
        const auto restrike = [&](const MfxEvent& note, Tick time) {
            if (AnticipationEnd(time) > now) return;
            const Tick left = ClampTicks(std::int64_t{time} + DurationOf(note) - now);
            if (left <= negligible || !outputs_.TakeStep()) return;
            if (!std::exchange(any, true)) ChaseControllers(!bent);
            DEBUG_LOG("   cur_correct: correct=%d   offset=%d  time=%d\n   dur=%d  ", offset - note.time, offset,
                      note.time, int(note.note.duration));
            EmitNote(note, now, std::max(left, 1));
        };
        for (const MfxEvent& event : events_.first(next_)) {
            bent |= event.type == MfxEventType::Wheel;
            if (!event.IsNote()) continue;
            if (AnticipationEnd(TimeOf(event)) > now) break;
            restrike(event, TimeOf(event));
        }

        // A note tied over the end of the pattern rings on into the passes after its own.
        const Position here = loopStart_ + offset;
        for (Position pass = loopStart_ - track_.length; pass >= 0 && pass + pattern_.reach > here;
             pass -= track_.length) {
            for (const MfxEvent& event : events_) {
                if (!outputs_.TakeStep()) return any;
                const bool played = event.IsNote() && event.time < track_.length;
                if (played && pass + event.time + PatternDurationOf(event) > here) {
                    restrike(event, TimeAt(pass + event.time));
                }
            }
        }
        return any;
    }

    /// Sends the latest value of each of the pattern's settings. The clean-up drops those that the channel has.
    void ChaseControllers(bool withWheel) {
        DEBUG_LOG("GenAcc Ctrl at %d", passage_.from);
        const std::size_t ofOtherTracks = output_.size();
        const auto chase = [&](const Pattern::Setting& setting) {
            const MfxEvent& event = events_[setting.index];
            if (withWheel || event.type != MfxEventType::Wheel) Chase(event, ofOtherTracks);
        };
        for (const Pattern::Setting& setting : pattern_.settings) {
            if (setting.index < next_ && setting.replacedAt >= next_) chase(setting);
        }
        // In a main variation, a setting that has not come yet still has the value from the end of the loop.
        if (track_.variation >= kVariationsPerKind) return;
        for (const Pattern::Setting& setting : pattern_.settings) {
            if (setting.index < next_) break;
            if (setting.firstAt >= next_ && setting.replacedAt == events_.size()) chase(setting);
        }
    }

    /// Tracks that share a channel may disagree. The later one's value takes the place of the earlier one's, or the
    /// channel would be switched to and fro in every block. `count` entries of the output are not this track's.
    void Chase(const MfxEvent& event, std::size_t count) {
        if (!outputs_.TakeStep()) return;
        const Tick time = std::max(passage_.from, 1) - 1;
        Emit(event, time);
        while (count-- > 0 && output_[count].event.time >= time) {
            EventRef& rival = output_[count];
            if (rival.event.time >= passage_.from || SettingOf(rival.event) != SettingOf(event)) continue;
            rival = output_.back();
            return output_.pop_back();
        }
    }

    void EmitPatternEvent(const MfxEvent& event) {
        const Tick time = TimeOf(event);
        const ChordRecord& chord = passage_.state.chord;
        DEBUG_LOG("GenAccTrack. EventTyp %d (Key=%s%d) at Time %s  Event at Pos %d   Chord: %d/%d/%d", int(event.type),
                  PitchName(event.note.key), event.note.key / kOctave, TimeText(time).c_str(), int(next_), chord.root,
                  chord.type, chord.bass);
        if (event.IsNote()) return EmitNote(event, time, DurationOf(event));
        Emit(event, time);
    }

    void EmitNote(MfxEvent note, Tick time, Tick duration) {
        const ChordRecord& chord = ChordForNote(time);
        if (NeedsChord(track_) && !chord.valid) return;
        duration = Retrigger(time, duration, chord);
        note.note.duration = std::min(duration, ClampTicks(std::int64_t{placement_.endLimit} - time));
        TransposeNote(note, chord, track_);
        Emit(note, time);
    }

    void Emit(MfxEvent event, Tick time) {
        event.time = time;
        event.channel = track_.channel;
        output_.emplace_back(event);
    }

    const ChordRecord& ChordForNote(Tick time) const {
        const ChordRecord* chord = &passage_.state.chord;
        const std::int64_t end = AnticipationEnd(time);
        for (const TimedEvent& event : passage_.coming) {
            if (event.time >= end) break;
            if (event.type == ArrangementEventType::Chord) chord = &event.chord;
        }
        return *chord;
    }

    /// What the coming events leave of a note, by the track's note-off mode.
    Tick Retrigger(Tick time, Tick duration, const ChordRecord& chord) const {
        const NoteOffMode mode = NoteOffModeOf(track_);
        const bool cut = mode == NoteOffMode::Cut;
        if (!cut && mode != NoteOffMode::Trigger) return duration;
        const std::int64_t end = std::int64_t{time} + duration;
        for (const TimedEvent& event : passage_.coming) {
            if (event.time >= end) break;
            const Tick tolerance = InHostTicks(track_.stopTolerance);
            if (!cut) {
                DEBUG_LOG("Retrigger: Now %s   Dur %d    OffTol %d    Time %s  (%d < %d)", TimeText(time).c_str(),
                          duration, tolerance, TimeText(event.time).c_str(), ClampTicks(end - tolerance), event.time);
            }
            if (end - tolerance < event.time) break;
            if (cut || event.type == ArrangementEventType::Variation) return event.time - time;
            const bool newChord = event.type == ArrangementEventType::Chord && event.time >= AnticipationEnd(time);
            if (newChord && CallsForNewNote(track_, chord, event.chord)) return event.time - time - 1;
        }
        return duration;
    }

    std::string TimeText(Tick time) const {
        int measure = 1, beat = 1, tick = 1;
        if (placement_.host.meterMap) placement_.host.meterMap->TicksToMBT(time, &measure, &beat, &tick);
        return Format("%d:%02d:%03d", measure, beat, tick);
    }

    ChannelOutputs& outputs_;
    const Passage& passage_;
    const Pattern& pattern_;
    const Placement& placement_;
    const StyleTrack& track_ = *pattern_.track;
    EventList& output_ = outputs_[track_.channel];
    const std::span<const MfxEvent> events_ = pattern_.events;
    Position loopStart_ = 0;
    std::size_t next_ = 0;
};

}  // namespace

void GenAccTrack(ChannelOutputs& outputs, const Passage& passage, const Pattern& pattern, const Placement& placement) {
    // A pattern must last a tick of the host's, or one tick would hold any number of its loops.
    if (std::int64_t{pattern.track->length} * placement.ticksPerQuarter < pattern.timebase) return;
    if (!PlaysFor(*pattern.track, passage.state.chord) || !outputs.TakeStep()) return;
    TrackPlayer{outputs, passage, pattern, placement}.Play();
}
