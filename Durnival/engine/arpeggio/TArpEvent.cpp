/*
 * Works out which notes the arpeggiator can draw on in one stretch of the song, and which of them
 * a command picks. defineRange fills keys from the held keys or from the tones of chord, so chord
 * has to be set before it. updatePlayFromEvent then carries the walk over to those keys, and
 * getKey reads both. The guitar commands pass keys by: they take their pitch from chord and their
 * loudness from guitarVelocity, which defineRange sets as well.
 */
#include "Durnival/engine/arpeggio/TArpEvent.h"

#include "Durnival/data/Chords.h"
#include "shared/DebugLog.h"

namespace {

// Keys with velocity 0 are not held and do not count. The fraction is dropped: 90 and 101 give 191
// / 2 = 95.
std::uint8_t AverageVelocity(const HeldKeys& held) {
    constexpr int kWithoutKeys = 100;
    int sum = 0;
    int count = 0;
    for (const int velocity : held.velocities) {
        sum += velocity;
        count += velocity > 0;
    }
    return count > 0 ? sum / count : kWithoutKeys;
}

/// Nothing when the shape has no grip for the chord's type.
std::optional<GuitarVoicing> VoicingInShape(const ChordRecord& chord, int shape) {
    const auto& [rootOffset, grips] = GuitarVoicingTable[shape];
    const auto grip = std::ranges::find_if(grips, [&](const GuitarGrip& entry) { return entry.type == chord.type; });
    if (grip == grips.end()) return std::nullopt;
    // The position is how far the shape moves up to bring its root to the chord's: root 7 with an
    // offset of 4 gives 3.
    return GuitarVoicing{std::int8_t(shape), std::uint8_t(grip - grips.begin()),
                         std::int8_t(PitchClass(chord.root - rootOffset))};
}

std::optional<GuitarVoicing> LowestVoicing(const ChordRecord& chord) {
    std::optional<GuitarVoicing> lowest;
    for (int shape = 0; shape < std::ssize(GuitarVoicingTable); ++shape) {
        const auto voicing = VoicingInShape(chord, shape);
        // The strict comparison keeps the earlier shape when two share a position.
        if (voicing && (!lowest || voicing->position < lowest->position)) lowest = voicing;
    }
    return lowest;
}

/// A chord that the wanted shape cannot finger is played in the lowest shape that can.
std::optional<int> GuitarKey(const ChordRecord& chord, ArpCommand command) {
    constexpr int kLowestKey = kOpenStringKeys.front();
    // The first key with the chord's root at or above the lowest string. If that string were 40, a
    // root of 7 would give PitchClass(-33) = 3 and so key 43.
    if (command.type == ArpCommandType::GuitarBass) return kLowestKey + PitchClass(chord.root - kLowestKey);

    std::optional<GuitarVoicing> voicing;
    if (command.type != ArpCommandType::Guitar) {
        // The distance from GuitarShapeE is the table index, so the shape commands must follow
        // each other in the enum in the order of GuitarVoicingTable.
        voicing = VoicingInShape(chord, int(command.type) - int(ArpCommandType::GuitarShapeE));
    }
    if (!voicing) voicing = LowestVoicing(chord);
    return voicing ? GuitarStringKey(*voicing, command.parameter) : ImprovisedStringKey(chord, command.parameter);
}

}  // namespace

ChordRecord ChordOf(const HeldKeys& held) {
    std::bitset<kKeyCount> keys;
    for (int key = 0; key < kKeyCount; ++key) keys[key] = held.velocities[key] > 0;
    ChordRecord chord = RecogniseChord(keys);
    chord.voicing = FindGuitarVoicing(chord.root, chord.type, 0);
    return chord;
}

void TArpEvent::defineRange(const ArpPreset& preset, const HeldKeys& held) {
    const int low = preset.keyLow;
    const int high = std::min<int>(preset.keyHigh, kKeyCount - 1);
    const auto add = [&](int key, int velocity) { keys.push_back(MakeNoteEvent(0, 0, key, velocity, 0)); };

    // Cleared before the source is looked at, so a preset that matches neither branch below ends
    // with no keys.
    keys.clear();
    guitarVelocity = AverageVelocity(held);
    if (preset.notesSource == ArpNotesSource::Host) {
        const int variant = preset.useKeyRange ? 1 : 2;
        DEBUG_LOG("TArpEvent::defineRange%da", variant);
        for (int key = 0; key < kKeyCount; ++key) {
            if (held.velocities[key] == 0 || (preset.useKeyRange && (key < low || key > high))) continue;
            DEBUG_LOG("TArpEvent::defineRange%db %d", variant, key);
            add(key, held.velocities[key]);
        }
    } else if (preset.notesSource == ArpNotesSource::Arrangement && held.until && chord.valid) {
        // Runs upwards like the host branch, which keeps keys sorted by pitch; the Nth commands
        // count on that.
        for (int key = low; key <= high; ++key) {
            if (IsChordTone(chord.type, key - chord.root)) add(key, chord.velocity);
        }
    }
}

std::optional<MfxEvent> TArpEvent::getKey(ArpCommand command) const {
    using enum ArpCommandType;
    switch (command.type) {
    case Up:
    case Down:
    case UpDown:
    case DownUp:
    case Random:
    case Repeat:
        // The walk must have a position by now, and it must lie within keys.
        return keys[*walk.position];
    case NthNote:
        // The parameter wraps around, so keys must not be empty. With 3 keys, parameter 3 gives
        // index 0 here and 3 - 1 - 0 = 2 in the reverse case.
        return keys[command.parameter % keys.size()];
    case NthReverseNote:
        return keys[keys.size() - 1 - command.parameter % keys.size()];
    case Guitar:
    case GuitarShapeE:
    case GuitarShapeA:
    case GuitarShapeC:
    case GuitarBass:
        if (const auto key = GuitarKey(chord, command)) return MakeNoteEvent(0, 0, *key, guitarVelocity, 0);
        break;
    case None:
    case PlayNotes:
        break;
    }
    return std::nullopt;
}

void TArpEvent::updatePlayFromEvent(const ArpWalk& previous, bool phrase) {
    // A phrase leaves keys empty, so there is nothing to continue among: just the position is
    // kept, and the rest of the walk starts afresh.
    walk = phrase ? ArpWalk{previous.position} : previous.ContinuedAmong(keys);
}

void TArpEvent::print(const ArpPreset& preset) const {
    if (!IsDebugLogOpen()) return;
    std::string names;
    for (const MfxEvent& key : keys) names += " " + KeyName(key.note.key);
    DebugLog("1*************************************************");
    DebugLog("TArpEvent from=%d  preset='%s'  chord=%s  sync=%d  limit=%d  sustain=%d-%d  note=%d  keys:%s", from,
             preset.name.c_str(), ChordName(chord).c_str(), sync, endLimit, sustainStart, sustainEnd.value_or(-1),
             walk.position.value_or(-1), names.c_str());
    DebugLog("2*************************************************");
}
