// Plays a program's pattern within one interval.
#pragma once

#include "Durnival/engine/ChannelOutputs.h"
#include "Durnival/engine/arpeggio/TArpEvent.h"

/// [lock held]
class ArpPlayer {
public:
    /// Appends what the pattern plays in the ticks [from, thru] of the interval.
    void GenArpPattern(ChannelOutputs& outputs, Tick from, Tick thru);

    /// Drops the phrases under way, and takes up those that the pattern has begun before `now`.
    void ChasePhrases(Tick now);
    /// A phrase under the pedal repeats until its interval ends.
    void EndSustainedPhrases();

    /// How many positions the interval's walk has.
    int PositionCount() const { return int(program.UsesPhrase() ? program.phraseGroups.size() : interval.keys.size()); }

    ArpProgram program;
    TArpEvent interval;

private:
    /// "Play notes" over a phrase: it runs through blocks and chords for as long as the command's note lasts.
    struct PhraseRun {
        Tick start;
        double length;  ///< pattern ticks; infinite under the pedal
        std::uint8_t velocity;
    };

    void GenArpEvent(ChannelOutputs& outputs, const MfxEvent& event, Tick now, double place);
    void PlayCommand(ChannelOutputs& outputs, ArpCommand command, const MfxEvent& note, Tick now, double place);
    void BeginPhrase(const MfxEvent& note, Tick now);
    void PlayPhrases(ChannelOutputs& outputs, Tick from, Tick thru);

    Tick DurationOf(const MfxEvent& note, Tick now, double place) const;
    void EmitNote(ChannelOutputs& outputs, MfxEvent key, Tick time, Tick duration, int patternVelocity) const;
    void Emit(ChannelOutputs& outputs, MfxEvent event, Tick time) const;

    std::vector<PhraseRun> phrases_;
};
