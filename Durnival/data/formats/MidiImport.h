// Styles from MIDI files. Each comes modified and without a file path. A damaged file throws the reader's `Failure`,
// and faulty command text opens message boxes. [no lock held]
#pragma once

#include <span>

#include "Durnival/data/StyleDat.h"

/// Every track with events becomes a track, set up by its command text. That text may also replace `name`.
StyleDat ReadMidi(std::span<const std::uint8_t> file, const std::string& name = {});

/// How the tool that made a file has laid it out.
enum class MidiImportType {
    Loop,              ///< one section, with drums on channel 10
    DrumSections,      ///< a section at each marker
    DrumSectionsEnds,  ///< likewise, but a marker "end" only closes the section before it
    GuitarPattern,     ///< one section of keys that steer an instrument, which gets a track of chords to go with it
};

/// Cuts the file's last track into sections, and each of them into a track per channel. The style is called `name`
/// unless that track has a name. Throws `styledat_error` when the sections are too many.
StyleDat ImportMidi(std::span<const std::uint8_t> file, MidiImportType type, const std::string& name);
