// The notes that the arpeggiator plays over, from the host's track and from the keyboard, and a cursor through them.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Durnival/engine/arpeggio/ArpTimeline.h"
#include "Durnival/engine/arpeggio/SegmentedList.h"
#include "shared/MfxEvent.h"

/// The keys that are down at one moment.
struct HeldKeys {
    std::array<std::uint8_t, kKeyCount> velocities{};  ///< 0 for a key that is up
    std::optional<Tick> until;  ///< when the last of them goes up; `kLastTick` while unknown, nothing without keys
};

/// Moving on costs only the notes that begin or are held. The track's earlier notes are kept for a jump back, after
/// which the host does not send again what began before its target. [lock held]
class ArpInput {
public:
    /// A note that the host has sent before, as some do with the notes held at a jump, counts once.
    void AddHostNote(const MfxEvent& note, Tick blockStart);
    /// The host is about to send its notes from `time` on again.
    void ForgetHostNotesFrom(Tick time);

    /// The key counts from `start`, which is its quantised time.
    void Press(const MfxEvent& note, Tick start);
    /// Ends the newest press of the key that is still open.
    void Release(int key, Tick time);
    /// The song goes back to `time` while the musician keeps the keys down.
    void HoldLiveKeysFrom(Tick time);
    void ForgetReleasedLiveKeys();

    /// Makes the next `AdvanceTo` find its place anew, so that it may go to any time.
    void Rewind() { lost_ = true; }
    /// Takes in all that begins or ends up to `now`. True when that, or late input, has changed what is held.
    bool AdvanceTo(Tick now, const ArpTimeline& timeline);

    // As of the last `AdvanceTo`.
    HeldKeys Held(const ArpTimeline& timeline) const;
    std::optional<Tick> LastNoteOn() const { return lastNoteOn_; }
    /// The last time at which a note began or ended.
    std::optional<Tick> LastChange() const { return lastChange_; }
    /// Both answer `kLastTick` when none is known yet.
    Tick NextChange() const;
    Tick NextHostNoteOn(const ArpTimeline& timeline) const;

    std::size_t HostNoteCount() const { return history_.size(); }

private:
    struct Note {
        Tick start;
        Tick end;  ///< the first tick without it
        std::uint8_t channel;
        std::uint8_t key;
        std::uint8_t velocity;

        bool operator==(const Note&) const = default;
    };

    struct ActiveNote : Note {
        std::optional<Tick> pressed;  ///< of a live note: its time before quantising
        bool begun = false;

        bool IsOpenLiveKey() const { return pressed && end == kLastTick; }
    };

    void FindPlace(Tick now);

    SegmentedList<Note> history_;  ///< by start
    std::size_t next_ = 0;         ///< the first of them that has not begun
    std::int64_t longest_ = 0;
    std::vector<ActiveNote> active_;  ///< the host's notes that are held, and the live ones that are not over
    std::optional<Tick> lastNoteOn_;
    std::optional<Tick> lastChange_;
    bool lost_ = false;
    bool changed_ = false;
};
