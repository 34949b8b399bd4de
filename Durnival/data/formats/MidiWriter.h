// The writer of Standard MIDI Files, format 1.
#pragma once

#include <initializer_list>
#include <string_view>

#include "Durnival/data/formats/MidiFile.h"
#include "shared/MemoryStream.h"

/// Collects one track after the other. Events may come in any order: those of one tick keep the order they came in,
/// and what lies before tick 0 moves there.
class MidiWriter {
public:
    /// A channel event, as the messages that it stands for. An open note gets no note-off.
    void AddEvent(const MfxEvent& event);

    void AddText(Tick time, MetaType type, std::string_view text);
    void AddTempo(Tick time, int microsecondsPerQuarter);
    /// `denominator` is a note value; one that is no power of 2 is rounded down to one.
    void AddTimeSignature(Tick time, int numerator, int denominator, int clocksPerClick, int thirtySecondsPerQuarter);
    void AddKeySignature(Tick time, int sharps, int mode);

    /// A track without events is left out.
    void EndTrack();

    /// Ends the last track, and returns the file.
    Bytes Write(int division);

private:
    /// A message or meta event of the track being built: the range [begin, end) of `data_`.
    struct Item {
        Tick time;
        std::size_t begin;
        std::size_t end;
    };

    void InsertEvent(Tick time, std::initializer_list<int> bytes);
    void AddMessage(Tick time, int status, int data1, int data2 = 0);
    void AddBank(const MfxEvent& event, int status);
    void AddParameter(const MfxEvent& event, int status);

    std::vector<Item> items_;
    Bytes data_;
    Bytes chunks_;  ///< of the tracks that have ended
    int trackCount_ = 0;
};
