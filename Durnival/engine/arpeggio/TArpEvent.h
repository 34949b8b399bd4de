// A stretch of the song in which the arpeggiator's preset, keys and chord stay the same.
#pragma once

#include "Durnival/engine/arpeggio/ArpInput.h"
#include "Durnival/engine/arpeggio/ArpProgram.h"
#include "Durnival/engine/arpeggio/ArpWalk.h"

/// [lock held]
struct TArpEvent {
    /// Makes the key sequence of a preset that plays the held keys or the chord's tones.
    void defineRange(const ArpPreset& preset, const HeldKeys& held);

    /// The key that a command picks; nothing for one that picks none or all.
    std::optional<MfxEvent> getKey(ArpCommand command) const;

    /// Takes up the walk where the interval before has left it.
    void updatePlayFromEvent(const ArpWalk& previous, bool phrase);

    void print(const ArpPreset& preset) const;

    Tick from = 0;
    Tick onset = 0;             ///< the last note-on, chord or preset change; before `from` when a key went up since
    Tick presetTime = 0;        ///< where the preset took effect
    Tick sync = 0;              ///< where the pattern began
    Tick endLimit = kLastTick;  ///< no note lasts beyond it
    Tick sustainStart = kLastTick;   ///< after it the pattern's notes are silent, so that those under the pedal ring on
    std::optional<Tick> sustainEnd;  ///< the first tick without those; nothing while it is not known

    ChordRecord chord = kNoChord;
    EventVector keys;  ///< notes by key; empty for a phrase, whose keys are the program's
    std::uint8_t guitarVelocity = 0;

    ArpWalk walk;
    bool pedalDown = false;
    bool resting = false;  ///< a key went up under the pedal: nothing plays until the next onset
};

/// The chord of the held keys, with a guitar voicing.
ChordRecord ChordOf(const HeldKeys& held);
