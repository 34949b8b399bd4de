// The reader of Standard MIDI Files of the formats 0, 1 and 2. Whatever it cannot read, it throws as a `Failure`.
#pragma once

#include <span>
#include <string_view>

#include "shared/MfxEvent.h"

inline constexpr std::uint8_t kMetaEvent = 0xFF;

enum class MetaType : std::uint8_t {
    SequenceNumber,
    Text,
    Copyright,
    TrackName,
    Instrument,
    Lyric,
    Marker,
    CuePoint,
    ChannelPrefix = 0x20,
    EndOfTrack = 0x2F,
    Tempo = 0x51,
    SmpteOffset = 0x54,
    TimeSignature = 0x58,
    KeySignature = 0x59,
    SequencerSpecific = 0x7F,
};

/// Of a channel message.
constexpr int DataByteCount(const MfxData& message) {
    const int kind = message.status & 0xF0;
    return kind == kProgramChange || kind == kChannelPressure ? 1 : 2;
}

/// Is told what a file holds. Times count from the start of the track, and never fall within one.
class MidiListener {
public:
    /// `division` is in ticks per quarter note, and positive.
    virtual void Header(int division) = 0;
    virtual void TrackStart() = 0;
    virtual void TrackEnd() = 0;

    /// A channel message, with data bytes below 128.
    virtual void Message(const MfxData& message) = 0;
    /// The types from `Text` to `CuePoint`. A text ends at its first NUL.
    virtual void Text(Tick time, MetaType type, std::string_view text) = 0;
    /// `denominator` is a note value, 4 for quarters. `numerator` may be 0.
    virtual void TimeSignature(Tick time, int numerator, int denominator) = 0;

    virtual void Tempo(Tick, double /*beatsPerMinute*/) {}
    /// From the 0xF0 through the 0xF7.
    virtual void SystemExclusive(Tick, std::span<const std::uint8_t>) {}
    virtual void SequenceNumber(Tick, int) {}
    virtual void ChannelPrefix(Tick, int /*channel*/) {}
    virtual void EndOfTrack(Tick) {}
    /// Hours, minutes, seconds, frames and fractional frames.
    virtual void SmpteOffset(Tick, std::span<const std::uint8_t, 5>) {}
    /// `sharps` is negative for flats.
    virtual void KeySignature(Tick, int /*sharps*/, int /*mode*/) {}
    /// A type that has no call of its own. What is meant for one sequencer alone is not reported.
    virtual void OtherMeta(Tick, MetaType, std::span<const std::uint8_t>) {}

protected:
    ~MidiListener() = default;
};

/// A position in a file's bytes, which must outlive it.
class MidiFile {
public:
    explicit MidiFile(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    /// Reads the header and the tracks, and stops behind them.
    void Read(MidiListener& listener);

    // For the chunks that some files carry behind their tracks. Numbers are big-endian.
    std::size_t BytesLeft() const { return rest_.size(); }
    std::span<const std::uint8_t> ReadBytes(std::size_t count) { return Take(count, "EOF - read buffer"); }
    std::string_view ReadText(std::size_t count);
    std::string_view ReadTag() { return ReadText(4); }
    std::uint8_t ReadByte() { return ReadBytes(1)[0]; }
    std::uint16_t ReadShort();
    std::uint32_t ReadLong();
    void SkipBytes(std::size_t count) { ReadBytes(count); }

private:
    std::span<const std::uint8_t> Take(std::size_t count, const char* failure);

    std::span<const std::uint8_t> rest_;
};
