// How the arpeggiator plays: which pattern, over which keys, in which time.
#pragma once

#include <string>

#include "shared/NoteValues.h"

struct StyleDat;

/// Where the pattern restarts: at each new note or chord, where the preset took effect, or never.
enum class ArpSyncMode { Note, Arpeggio, Continuous };

enum class ArpNotesSource { Host, Arrangement, PhraseWithHostChords, PhraseWithArrangementChords };

struct ArpPreset {
    static constexpr std::uint8_t kAnyChannel = 255;

    bool UsesPhrase() const {
        return notesSource == ArpNotesSource::PhraseWithHostChords ||
               notesSource == ArpNotesSource::PhraseWithArrangementChords;
    }

    std::string name;
    StyleDat* pattern = nullptr;  ///< a member of the arpeggio library
    int patternVariation = 0;
    double noteLength = 100;   ///< percent
    double tempoFactor = 100;  ///< percent: 200 plays the pattern in half the time
    bool useKeyRange = true;
    std::uint8_t keyLow = 0;
    std::uint8_t keyHigh = 127;
    std::uint8_t outputChannel = 0;
    std::uint8_t inputChannel = kAnyChannel;
    int velocityMix = 100;  ///< percent of the played key's velocity, against the pattern's
    ArpSyncMode syncMode = ArpSyncMode::Continuous;
    QuantizeIndex quantize = 0;
    ArpNotesSource notesSource = ArpNotesSource::Host;
    StyleDat* phraseStyle = nullptr;  ///< a member of the phrase library
    int phraseTrack = 0;              ///< an index, which may lie outside the phrase style's tracks
    bool playControlEvents = true;
    bool playPatchEvents = true;

    bool operator==(const ArpPreset&) const = default;
};
