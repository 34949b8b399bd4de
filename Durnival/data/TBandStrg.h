// An event of an arrangement: from its time on a chord sounds, a variation plays, and so on.
#pragma once

#include "Durnival/data/ChordRecord.h"
#include "shared/MfxEvent.h"
#include "shared/OmbrixGUIEventBase.h"

struct ArpPreset;
struct StyleDat;

enum class ArrangementEventType : std::int32_t { Chord, Variation, Mute, StyleChange, Arpeggiator, Phrase };
inline constexpr int kArrangementEventTypeCount = 6;

/// What a phrase's length counts: ticks, runs of its pattern, or the time at which it ends.
enum class PhraseLengthType : std::uint8_t { Duration, Repetitions, Thru };

/// It has the fields of every type, so that the editor can change the type and change it back. The pointers are to
/// library members.
struct TBandStrg : OmbrixGUIEventBase {
    TBandStrg() = default;
    TBandStrg(Tick time, int resolution, ArrangementEventType eventType)
        : OmbrixGUIEventBase(time, resolution), type(eventType), muteMask(kAllChannels) {}

    static TBandStrg ForChord(Tick time, int resolution, const ChordRecord& chord);
    static TBandStrg ForVariation(Tick time, int resolution, int variation);
    static TBandStrg ForMute(Tick time, int resolution, int muteMask);
    static TBandStrg ForStyle(Tick time, int resolution, StyleDat* style);
    static TBandStrg ForArpeggio(Tick time, int resolution, ArpPreset* preset);
    static TBandStrg ForPhrase(Tick time, int resolution, StyleDat* phrase, int variation, PhraseLengthType lengthType,
                               int length);

    /// Made by the engine, such as the return from a fill. Never saved or shared.
    bool IsHidden() const { return kind_ & kHidden; }
    void SetHidden(bool hidden) { SetFlag(kHidden, hidden); }

    /// A chord played live, until the song stops.
    bool IsLive() const { return kind_ & kLive; }
    void SetLive(bool live) { SetFlag(kLive, live); }

    /// By time; at one time phrase, style change, arpeggiator, variation, chord, mute.
    bool Less(const TBandStrg& other) const;
    bool Greater(const TBandStrg& other) const { return other.Less(*this); }

    bool operator==(const TBandStrg&) const = default;

    ArrangementEventType type = ArrangementEventType::Chord;
    ChordRecord chord;
    int variation = 0;
    int muteMask = 0;  ///< bit n set: channel n plays
    StyleDat* style = nullptr;
    ArpPreset* arpPreset = nullptr;
    StyleDat* phrase = nullptr;
    int phraseVariation = 0;
    PhraseLengthType phraseType = PhraseLengthType::Duration;
    int phraseLength = 0;

private:
    static constexpr std::uint32_t kHidden = 1;
    static constexpr std::uint32_t kLive = 2;

    void SetFlag(std::uint32_t flag, bool set) { kind_ = set ? kind_ | flag : kind_ & ~flag; }
};
