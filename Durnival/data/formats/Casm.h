// The CASM section of a Yamaha SFF1 style, which tells how each part of each section plays against the chords.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Durnival/data/formats/MidiFile.h"

/// The values are the file's, unchecked. What a short record leaves out is 0.
struct CtabRecord {
    std::uint8_t sourceChannel;
    std::string voiceName;
    std::uint8_t destinationChannel;
    std::uint8_t editable;
    std::uint16_t noteMute;                 ///< bit n set: plays under chords on pitch class n
    std::array<std::uint8_t, 5> chordMute;  ///< big-endian; bit n set: plays under Yamaha's chord type n
    std::uint8_t sourceChordRoot;
    std::uint8_t sourceChordType;
    std::uint8_t transpositionRule;
    std::uint8_t transpositionTable;
    std::uint8_t highKey;
    std::uint8_t noteLow;
    std::uint8_t noteHigh;
    std::uint8_t retriggerRule;
};

struct CasmSegment {
    std::string sectionNames;  ///< "Main A,Main B"
    std::vector<CtabRecord> records;
};

/// Reads on from behind the MIDI tracks. Throws `Failure`, also for the channel tables of the later SFF2 layout.
std::vector<CasmSegment> ReadCasm(MidiFile& file);
