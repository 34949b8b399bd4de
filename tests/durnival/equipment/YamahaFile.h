// Yamaha styles made in code.
#pragma once

#include <string>
#include <vector>

#include "Durnival/data/formats/MidiWriter.h"

namespace yamaha {

inline std::string Chunk(const std::string& tag, const std::string& contents) {
    std::string chunk = tag;
    for (const int shift : {24, 16, 8, 0}) chunk += char(contents.size() >> shift);
    return chunk + contents;
}

/// By default a chord part, written for C major seventh, that plays under every chord.
struct Ctab {
    int source = 0;
    std::string voice = "Piano";
    int destination = source;
    int noteMute = 0x0FFF;
    std::int64_t chordMute = 0x07'FFFF'FFFF;
    int root = 0;
    int chordType = 2;
    int rule = 0;
    int table = 2;
    int highKey = 7;
    int noteLow = 0;
    int noteHigh = 127;
    int retrigger = 1;

    operator std::string() const {
        std::string bytes = char(source) + voice + std::string(8 - voice.size(), '\0');
        for (const int byte : {destination, 1, noteMute >> 8, noteMute}) bytes += char(byte);
        for (const int shift : {32, 24, 16, 8, 0}) bytes += char(chordMute >> shift);
        for (const int byte : {root, chordType, rule, table, highKey, noteLow, noteHigh, retrigger, 0})
            bytes += char(byte);
        return Chunk("Ctab", bytes);
    }
};

inline std::string Cseg(const std::string& sections, const std::vector<std::string>& chunks) {
    std::string contents = Chunk("Sdec", sections);
    for (const std::string& chunk : chunks) contents += chunk;
    return Chunk("CSEG", contents);
}

struct File : MidiWriter {
    static constexpr int kTimebase = 100;
    static constexpr Tick kBar = 4 * kTimebase;

    void Mark(Tick time, std::string_view text) { AddText(time, MetaType::Marker, text); }
    void Note(Tick time, int channel, int key, int velocity = 100) {
        AddEvent(MakeNoteEvent(time, channel, key, velocity, 50));
    }

    /// The MIDI part, and `tail` behind it.
    Bytes With(const std::string& tail) const {
        Bytes bytes = MidiWriter{*this}.Write(kTimebase);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    }
};

/// Main A and B and then five fills, each a bar of one note for a chord part. As in most styles, the break fill BA
/// comes last, so it is fill 5, a number that no main variation has.
inline Bytes BreakFillLast() {
    File file;
    std::string sections;
    for (Tick start = 0; const char* section :
                         {"Main A", "Main B", "Fill In AA", "Fill In BB", "Fill In CC", "Fill In DD", "Fill In BA"}) {
        file.Mark(start, section);
        file.Note(start, 0, 60);
        start += File::kBar;
        sections += std::string{section} + ',';
    }
    return file.With(Chunk("CASM", Cseg(sections, {Ctab{}})));
}
inline constexpr int kBreakFill = 260;

}  // namespace yamaha
