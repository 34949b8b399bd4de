// The three text files beside the module, which tune how imported Yamaha material sounds (.meg, .drm) and how drum
// tracks are named (.nam). The shipped ones explain their syntax. [any thread]
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Durnival/data/StyleTrack.h"

struct MegaVoiceVelocityRange {
    int low;
    int high;
    int outputLow;  ///< when either output is negative, the notes are dropped
    int outputHigh;

    bool operator==(const MegaVoiceVelocityRange&) const = default;
};

/// The numbers are as the file gives them, in or out of MIDI's ranges.
struct MegaVoiceEntry {
    int bank;
    int program;
    int gmBank;
    int gmProgram;
    int keyLow;
    int keyHigh;
    std::vector<MegaVoiceVelocityRange> velocityRanges;

    bool operator==(const MegaVoiceEntry&) const = default;
};

struct DrumConversionTable {
    /// Leaves every key where it is.
    explicit DrumConversionTable(std::array<int, 2> bankNumbers = {-1, -1});

    std::array<int, 2> bank;  ///< -1 and -1: for every kit
    std::array<std::uint8_t, kKeyCount> map;
};

struct DrumGroupEntry {
    std::string name;
    std::vector<std::uint8_t> keys;

    bool operator==(const DrumGroupEntry&) const = default;
};

template <class Entry>
struct ParsedTable {
    std::vector<Entry> entries;
    std::vector<std::string> illegalLines;
};

ParsedTable<MegaVoiceEntry> ParseMegaVoiceConversion(std::string_view text);
ParsedTable<DrumConversionTable> ParseDrumConversion(std::string_view text);
ParsedTable<DrumGroupEntry> ParseNameConversion(std::string_view text);

/// Each is false when its file cannot be opened, and shows a box for every illegal line, so hold no lock. The first
/// two fill tables of the whole process, and read their file only while these are empty.
bool LoadMegaVoiceConversion();
bool LoadDrumConversion();
bool LoadNameConversion(std::vector<DrumGroupEntry>& groups);

/// Empties the tables of the process, so that they are read again.
void ForgetConversionTables();

std::vector<MegaVoiceEntry> LoadedMegaVoices();

/// The last table that is for every kit, or one that changes nothing.
DrumConversionTable SelectDrumTable();
void ApplyDrumConversion(StyleTrack& track);

/// What "%D" stands for in a name: the groups of which the track plays a key, as in "Kick,Snare".
std::string PlayedDrumGroups(const StyleTrack& track, const std::vector<DrumGroupEntry>& groups);
