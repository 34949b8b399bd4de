// The host's two MIDI records: events of a track, and raw live data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/Ticks.h"

inline constexpr int kChannelCount = 16;
inline constexpr int kKeyCount = 128;
inline constexpr int kWheelCentre = 8192;
inline constexpr std::int16_t kNoBank = -1;
inline constexpr std::uint8_t kDefaultReleaseVelocity = 64;

/// Bit n stands for channel n.
using ChannelMask = std::uint16_t;
inline constexpr ChannelMask kAllChannels = 0xFFFF;

constexpr bool HasChannel(std::uint32_t mask, unsigned channel) {
    return channel < kChannelCount && (mask >> channel & 1);
}

/// Stands for bytes that only the `IMfxBufferFactory` which made them can reach. 0 is no buffer.
using MfxBuffer = std::uint32_t;

enum class MfxEventType : std::int32_t { Note, KeyAft, Control, Patch, ChanAft, Wheel, RPN, NRPN, Sysx, Text, Lyric };

/// Which controllers carry a patch's bank.
enum class BankSelect : std::uint8_t { Both, Controller0, Controller32 };

#pragma pack(push, 1)

struct [[gnu::packed]] MfxEvent {
    struct [[gnu::packed]] Note {
        std::uint8_t key;
        std::uint8_t velocity;
        std::uint8_t releaseVelocity;
        std::uint32_t duration;
    };
    struct KeyAft {
        std::uint8_t key;
        std::uint8_t pressure;
    };
    struct Control {
        std::uint8_t number;
        std::uint8_t value;
    };
    struct [[gnu::packed]] Patch {
        std::uint8_t program;
        BankSelect method;
        std::int16_t bank;
    };
    struct [[gnu::packed]] Parameter {
        std::uint16_t number;
        std::int16_t value;
    };

    Tick time;
    std::uint8_t port;
    std::uint8_t channel;
    MfxEventType type;
    union [[gnu::packed]] {
        Note note;
        KeyAft keyAft;
        Control control;
        Patch patch;
        std::uint8_t pressure;  ///< ChanAft
        std::int16_t wheel;     ///< -8192..8191
        Parameter parameter;    ///< RPN and NRPN
        MfxBuffer buffer;       ///< Sysx, Text and Lyric
    };

    bool IsNote() const { return type == MfxEventType::Note; }
    /// Notes and key aftertouch, which keep their key in the same place.
    bool HasKey() const { return type == MfxEventType::Note || type == MfxEventType::KeyAft; }
    bool IsChannelEvent() const { return type >= MfxEventType::Note && type <= MfxEventType::NRPN; }

    /// Compares only the part of the payload that the type uses.
    bool operator==(const MfxEvent& other) const;
};

#pragma pack(pop)

static_assert(sizeof(MfxEvent) == 17 && offsetof(MfxEvent, type) == 6 && offsetof(MfxEvent, note.duration) == 13);

/// The high four bits of a status byte.
enum MidiStatus : std::uint8_t {
    kNoteOff = 0x80,
    kNoteOn = 0x90,
    kKeyPressure = 0xA0,
    kControlChange = 0xB0,
    kProgramChange = 0xC0,
    kChannelPressure = 0xD0,
    kPitchWheel = 0xE0,
    kSystemMessage = 0xF0,
};

/// Controller numbers that mean more than a value.
enum MidiController : std::uint8_t {
    kBankMsb = 0,
    kDataEntryMsb = 6,
    kBankLsb = 32,
    kDataEntryLsb = 38,
    kSustainPedal = 64,
    kNrpnLsb = 98,
    kNrpnMsb = 99,
    kRpnLsb = 100,
    kRpnMsb = 101,
};

struct MfxData {
    Tick time;
    std::uint8_t status;
    std::uint8_t data1;
    std::uint8_t data2;
    std::uint8_t reserved = 0;

    int Kind() const { return status & 0xF0; }
    int Channel() const { return status & 0x0F; }
    void SetChannel(int channel) { status = Kind() | channel; }
    bool IsNoteOn() const { return Kind() == kNoteOn && data2 > 0; }
    bool IsNoteOff() const { return Kind() == kNoteOff || (Kind() == kNoteOn && data2 == 0); }

    bool operator==(const MfxData&) const = default;
};

static_assert(sizeof(MfxData) == 8);

MfxEvent MakeNoteEvent(Tick time, int channel, int key, int velocity, std::uint32_t duration);
MfxEvent MakeKeyAftEvent(Tick time, int channel, int key, int pressure);
MfxEvent MakeControlEvent(Tick time, int channel, int number, int value);
MfxEvent MakePatchEvent(Tick time, int channel, int program, int bank = kNoBank, BankSelect method = BankSelect::Both);
MfxEvent MakeChanAftEvent(Tick time, int channel, int pressure);
MfxEvent MakeWheelEvent(Tick time, int channel, int value);
MfxEvent MakeRpnEvent(Tick time, int channel, int number = 0, int value = 0);
MfxEvent MakeNrpnEvent(Tick time, int channel, int number = 0, int value = 0);
MfxEvent MakeBufferEvent(MfxEventType type, Tick time, MfxBuffer buffer);

/// A new event of the type, with its defaults; a note for any type that is no channel event.
MfxEvent InitMfxEvent(MfxEventType type, Tick time, int channel);

/// False, leaving `event` alone, for a note-off status and for whatever is no channel message.
bool RawToMfxEvent(const MfxData& raw, MfxEvent& event);
