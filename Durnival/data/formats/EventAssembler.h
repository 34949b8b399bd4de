// Turns the MIDI messages of a track into events: a note-on and its note-off into one note, bank selects and a program
// into one patch, four controllers into one RPN or NRPN.
#pragma once

#include <array>
#include <optional>

#include "Durnival/data/StyleTrack.h"

/// Each message takes constant time.
class EventAssembler {
public:
    /// A channel message with data bytes below 128, no earlier than the one before. A note-off ends the oldest open
    /// note of its channel and key.
    void Add(const MfxData& message);

    /// Puts a finished event behind those so far.
    void Append(const MfxEvent& event) { events_.push_back(event); }

    /// The events in the order of their messages; notes never ended have `kOpenDuration`. The next track starts afresh.
    EventVector TakeEvents();

private:
    static constexpr int kNone = -1;

    /// A value of 14 bits that arrives in two controllers.
    struct Halves {
        int Joined() const { return std::max(msb, 0) * 128 + std::max(lsb, 0); }

        int msb = kNone;
        int lsb = kNone;
    };

    struct Channel {
        Halves bank, rpn, nrpn, data;
        std::optional<MfxEventType> parameterKind;
    };

    /// The open notes of one channel and key: a queue of indices into `events_`, linked through `nextOpen_`.
    struct OpenNotes {
        int oldest = kNone;
        int newest = kNone;
    };

    OpenNotes& OpenNotesOf(int channel, int key) { return openNotes_[channel * kKeyCount + key]; }

    void StartNote(const MfxData& message);
    void EndNote(const MfxData& message);
    void AddController(const MfxData& message);
    void AddParameterIfComplete(const MfxData& message);
    void AddPatch(const MfxData& message);

    EventVector events_;
    std::array<Channel, kChannelCount> channels_;
    std::vector<OpenNotes> openNotes_ = std::vector<OpenNotes>(kChannelCount * kKeyCount);
    std::vector<int> nextOpen_;
};
