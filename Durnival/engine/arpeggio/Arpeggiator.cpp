/*
 * Generates the arpeggio block by block. AddHostEvents and the key methods gather input, which has
 * to arrive before the Generate call for its ticks. Generate updates the timeline, passes on the
 * host's other events and cuts the block into spans at each change of input, preset or chord in
 * use. EnterInterval prepares the player where a span needs it, and the player appends the notes.
 * A block that does not start at `next_` counts as a jump.
 */
#include "Durnival/engine/arpeggio/Arpeggiator.h"

#include "shared/DebugLog.h"

void Arpeggiator::Start(Tick time) {
    input_.HoldLiveKeysFrom(time);
    player_ = {};
    next_.reset();
    walks_.clear();
}

void Arpeggiator::Loop(Tick restart) {
    input_.ForgetReleasedLiveKeys();
    input_.HoldLiveKeysFrom(restart);
    // The next Generate thus takes its block for a jump and rewinds the input. The walks stay,
    // unlike in Start, so each interval resumes where it was left.
    next_.reset();
}

void Arpeggiator::AddHostEvents(Tick from, Tick thru, const EventList& events) {
    if (thru < from) thru = from;
    // After input through 960, a block from 480 replaces what is stored from 480 on.
    if (inputThru_ >= from) {
        input_.ForgetHostNotesFrom(from);
        std::erase_if(passing_, [&](const PassingEvent& passing) { return passing.due >= from; });
    }
    inputThru_ = thru;
    for (const EventRef& entry : events) {
        const MfxEvent& event = entry.event;
        if (event.IsNote()) {
            input_.AddHostNote(event, from);
        } else if (event.channel < kChannelCount) {
            // The due tick is forced into the block, so that sending the same block again replaces
            // the event. The event keeps its own time.
            passing_.push_back({std::clamp(+event.time, from, thru), event});
        }
    }
}

void Arpeggiator::Generate(ChannelOutputs& outputs, const Arrangement& arrangement, int ticksPerQuarter, Tick from,
                           Tick thru, bool offline) {
    thru = std::min(thru, kLastTick - 1);  // the last tick stands for "never"
    if (thru < from) return;

    const bool edited = timeline_.Update(arrangement, ticksPerQuarter);
    // After a block that ended at 479, one from 480 plays on and one from 960 jumps. An empty
    // `next_` equals no tick, so it makes a jump too.
    Arrival arrival = next_ != from ? Arrival::Jumped : edited || offline ? Arrival::Refreshed : Arrival::Played;
    if (arrival == Arrival::Jumped) JumpTo(from);
    if (offline) {
        walks_.clear();
        // The current walk goes as well, or RememberWalk would store it again on entering the
        // interval.
        player_.interval.walk = {};
    }
    PassEventsOn(outputs, thru);
    if (!timeline_.PresetAt(thru)) DEBUG_LOG("findFirstTimeEvent  NOT FOUND");

    for (Tick now = from; now <= thru; arrival = Arrival::Played) {
        const bool keysChanged = input_.AdvanceTo(now, timeline_);
        if (keysChanged || now >= intervalEnd_ || arrival != Arrival::Played) {
            EnterInterval({arrangement, ticksPerQuarter, offline}, now, arrival);
        }
        // `end` is exclusive. In a block of 0 to 479 with a key change at 200, the spans are 0 to
        // 199 and 200 to 479.
        const Tick end = std::min({input_.NextChange(), intervalEnd_, thru + 1});
        player_.GenArpPattern(outputs, now, end - 1);
        now = end;
    }
    next_ = thru + 1;
}

void Arpeggiator::JumpTo(Tick time) {
    // An empty `next_` compares below every tick, so this is skipped after Start and Loop, which
    // have already held the keys.
    if (next_ > time) input_.HoldLiveKeysFrom(time);
    input_.Rewind();
    std::erase_if(passing_, [&](const PassingEvent& passing) { return passing.due < time; });
}

void Arpeggiator::PassEventsOn(ChannelOutputs& outputs, Tick thru) {
    const auto isDue = [&](const PassingEvent& passing) { return passing.due <= thru; };
    for (const PassingEvent& passing : passing_) {
        const MfxEvent& event = passing.event;
        if (isDue(passing) && timeline_.Listens(event.time, event.channel)) outputs[event.channel].emplace_back(event);
    }
    std::erase_if(passing_, isDue);
}

// Entering the same interval again is harmless: late live input and edits do, to bring its keys up to date.
void Arpeggiator::EnterInterval(const Block& block, Tick now, Arrival arrival) {
    TArpEvent& interval = player_.interval;
    const ArpTimeline::PresetChange* change = timeline_.PresetAt(now);
    // The walk is filed under the interval's start, so this must come before PlaceInterval
    // overwrites it.
    RememberWalk();
    if (!change || !change->event) {  // no preset yet
        player_ = {};
        programTime_.reset();
        intervalEnd_ = timeline_.NextPreset(now);
        return;
    }

    // The time is compared, not the event, because a change without a preset names the same event
    // as the one before and still has to restart it.
    const bool newProgram = arrival != Arrival::Played || programTime_ != change->time;
    programTime_ = change->time;
    if (newProgram) player_.program = {*block.arrangement.Events()[*change->event].arpPreset, block.ticksPerQuarter};
    const Tick previousFrom = interval.from;
    const Tick previousOnset = interval.onset;
    const Tick previousSync = interval.sync;

    const HeldKeys held = input_.Held(timeline_);
    // The order matters from here: the next change depends on the new program, LimitNotes reads
    // `intervalEnd_`, and ResumeWalk looks up the new start.
    intervalEnd_ = NextArrangementChange(now);
    PlaceInterval(now, held);
    LimitNotes(now, held, block.offline);
    interval.defineRange(player_.program.preset, held);
    // The conditional yields a copy, so ResumeWalk can overwrite `interval.walk` and still read
    // the previous one.
    ResumeWalk(arrival == Arrival::Jumped ? ArpWalk{} : interval.walk);

    if (arrival == Arrival::Jumped || interval.onset != previousOnset) interval.pedalDown = interval.resting = false;
    if (interval.from != previousFrom) {
        interval.resting = interval.pedalDown;
        player_.EndSustainedPhrases();
    }
    if (newProgram || interval.sync != previousSync) player_.ChasePhrases(now);
    interval.print(player_.program.preset);
}

void Arpeggiator::PlaceInterval(Tick now, const HeldKeys& held) {
    TArpEvent& interval = player_.interval;
    const ArpProgram& program = player_.program;
    const Tick presetTime = timeline_.PresetAt(now)->time;

    Tick noteSync = input_.LastNoteOn().value_or(0);
    interval.presetTime = presetTime;
    interval.onset = std::max(presetTime, input_.LastNoteOn().value_or(presetTime));
    if (!program.UsesArrangementChords()) {
        interval.chord = ChordOf(held);
    } else if (const ArpTimeline::ChordChange* change = timeline_.ChordAt(now)) {
        interval.chord = change->chord;
        interval.onset = std::max(interval.onset, change->time);
        noteSync = change->time;
    } else {
        interval.chord = kNoChord;
        noteSync = 0;
    }
    // With a preset at 0, a note-on at 480 and a later input change at 720, the onset is 480 but
    // the interval begins at 720.
    interval.from = std::max(interval.onset, input_.LastChange().value_or(presetTime));

    const ArpSyncMode mode = program.preset.syncMode;
    interval.sync = mode == ArpSyncMode::Note ? noteSync : mode == ArpSyncMode::Arpeggio ? presetTime : 0;
}

void Arpeggiator::LimitNotes(Tick now, const HeldKeys& held, bool offline) {
    TArpEvent& interval = player_.interval;
    const ArpProgram& program = player_.program;
    const Tick nextNoteOn = offline ? input_.NextHostNoteOn(timeline_) : kLastTick;
    interval.endLimit = program.preset.syncMode == ArpSyncMode::Note ? nextNoteOn : timeline_.NextPreset(now);

    const bool holds = program.pedalTime && interval.from == interval.onset;
    interval.sustainStart = holds ? program.clock.TimeOf(interval.onset, *program.pedalTime) : kLastTick;

    // The pedal holds until the next onset. While no note-on is known, the release of the keys stands in for it.
    Tick end = nextNoteOn != kLastTick ? nextNoteOn : held.until.value_or(kLastTick);
    // A known end is cut at the next arrangement change: a note-on at 1920 gives way to a chord in
    // use at 1440. With no end known, arrangement chords still end the sustain there; otherwise it
    // stays open.
    if (end != kLastTick || (!held.until && program.UsesArrangementChords())) end = std::min(end, intervalEnd_);
    interval.sustainEnd = end != kLastTick ? std::optional{end} : std::nullopt;
}

void Arpeggiator::RememberWalk() {
    const TArpEvent& interval = player_.interval;
    if (!interval.walk.position) return;
    const auto place = std::ranges::lower_bound(walks_, interval.from, {}, &LeftWalk::from);
    if (place != walks_.end() && place->from == interval.from) {
        place->walk = interval.walk;
    } else {
        walks_.insert(place, {interval.from, interval.walk});
    }
}

void Arpeggiator::ResumeWalk(const ArpWalk& previous) {
    TArpEvent& interval = player_.interval;
    const auto left = std::ranges::lower_bound(walks_, interval.from, {}, &LeftWalk::from);
    if (left != walks_.end() && left->from == interval.from) {
        interval.walk = left->walk;
    } else {
        interval.updatePlayFromEvent(previous, player_.program.UsesPhrase());
    }

    const int count = player_.PositionCount();
    if (count == 0) interval.walk = {};
    // A remembered walk may come from a longer sequence: position 5 among 3 becomes 2. A count of
    // zero has to be dealt with first, as it cannot divide.
    if (interval.walk.position) *interval.walk.position %= count;
}

Tick Arpeggiator::NextArrangementChange(Tick now) const {
    const Tick nextChord = player_.program.UsesArrangementChords() ? timeline_.NextChord(now) : kLastTick;
    return std::min(timeline_.NextPreset(now), nextChord);
}
