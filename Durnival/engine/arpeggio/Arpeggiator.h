// Plays the arrangement's arpeggio presets over the host's notes and the keys played live.
#pragma once

#include <span>

#include "Durnival/engine/arpeggio/ArpPlayer.h"
#include "Durnival/engine/arpeggio/SegmentedList.h"

/// It moves through the song from one interval to the next, so a block costs only what is in it. While the song plays,
/// a note depends on no input that begins after it: that has not always arrived, and the music would vary with the
/// host's blocks. [any thread, lock held]
class Arpeggiator {
public:
    void Start(Tick time);
    /// Keys that are still down play on; those that were played and released are not heard again.
    void Loop(Tick restart);
    void Stop() { *this = {}; }

    /// The track's events of the ticks [from, thru]. They take the place of any that came for these ticks before.
    void AddHostEvents(Tick from, Tick thru, const EventList& events);

    /// The key counts from `start`, which is its quantised time.
    void PressKey(const MfxEvent& note, Tick start) { input_.Press(note, start); }
    void ReleaseKey(int key, Tick time) { input_.Release(key, time); }

    /// Appends the arpeggio of the ticks [from, thru], and the host's events other than notes that are due.
    /// `offline` begins the walk through the keys afresh, and lets notes end at the note-ons that are known.
    void Generate(ChannelOutputs& outputs, const Arrangement& arrangement, int ticksPerQuarter, Tick from, Tick thru,
                  bool offline);

    std::size_t InputNoteCount() const { return input_.HostNoteCount(); }

private:
    /// What one call of `Generate` works with.
    struct Block {
        const Arrangement& arrangement;
        int ticksPerQuarter;
        bool offline;
    };

    /// How an interval is reached: by playing on, by playing on with all read anew, or from elsewhere in the song.
    enum class Arrival { Played, Refreshed, Jumped };

    struct PassingEvent {
        Tick due;  ///< within the block that brought it
        MfxEvent event;
    };

    struct LeftWalk {
        Tick from;
        ArpWalk walk;
    };

    void PassEventsOn(ChannelOutputs& outputs, Tick thru);
    void JumpTo(Tick time);

    void EnterInterval(const Block& block, Tick now, Arrival arrival);
    void PlaceInterval(Tick now, const HeldKeys& held);
    void LimitNotes(Tick now, const HeldKeys& held, bool offline);
    void RememberWalk();
    void ResumeWalk(const ArpWalk& previous);
    Tick NextArrangementChange(Tick now) const;

    ArpTimeline timeline_;
    ArpInput input_;
    std::optional<Tick> inputThru_;  ///< how far the host has sent its track
    std::vector<PassingEvent> passing_;

    ArpPlayer player_;
    std::optional<Tick> programTime_;  ///< of the preset change that made the player's program
    std::optional<Tick> next_;         ///< the tick after the last one generated
    Tick intervalEnd_ = 0;             ///< the next change that the arrangement brings
    SegmentedList<LeftWalk> walks_;    ///< by start: a loop finds each interval's walk as it was left
};
