/*
 * Finds free channels by keeping each channel's notes in two stacks, parted at the time last asked
 * for. `MoveCursor` shifts notes between them before a lane answers, adds or erases, so that the
 * work is always at the top of `past_`.
 */
#include "Kalvex/SoundingNoteList.h"

std::optional<int> SoundingNoteList::FreeChannel(Tick time) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!lanes_[channel].SoundsAt(time)) return channel;
    }
    return std::nullopt;
}

void SoundingNoteList::Remember(const MfxEvent& note) {
    if (note.channel >= kChannelCount) return;
    // Summed in 64 bits and then clamped, so that a very long note can't wrap round to an early
    // end.
    lanes_[note.channel].Add(note.time, ClampTicks(std::int64_t{note.time} + note.note.duration));
}

void SoundingNoteList::Forget(Tick from, Tick thru) {
    for (Lane& lane : lanes_) lane.Erase(from, thru);
}

void SoundingNoteList::Clear() {
    for (Lane& lane : lanes_) lane.Clear();
}

inline bool SoundingNoteList::Lane::SoundsAt(Tick time) {
    MoveCursor(time);
    return !past_.empty() && past_.back().reach >= time;
}

void SoundingNoteList::Lane::Add(Tick start, Tick end) {
    MoveCursor(start);
    PushPast({start, end});
}

inline void SoundingNoteList::Lane::Erase(Tick from, Tick thru) {
    // With the cursor at `thru`, the notes to drop lie on top. Those below keep a valid `reach`,
    // which never counts later notes.
    MoveCursor(thru);
    while (!past_.empty() && past_.back().start >= from) past_.pop_back();
}

void SoundingNoteList::Lane::Clear() {
    past_.clear();
    future_.clear();
}

inline void SoundingNoteList::Lane::MoveCursor(Tick time) {
    // Asked many times for every note, and nearly always for nothing.
    const bool misplaced =
        (!past_.empty() && past_.back().start > time) || (!future_.empty() && future_.back().start <= time);
    if (misplaced) [[unlikely]]
        ShiftNotes(time);
}

void SoundingNoteList::Lane::ShiftNotes(Tick time) {
    for (; !past_.empty() && past_.back().start > time; past_.pop_back()) future_.push_back(past_.back());
    for (; !future_.empty() && future_.back().start <= time; future_.pop_back()) PushPast(future_.back());
}

void SoundingNoteList::Lane::PushPast(SplitEvent note) {
    // Notes at 0-100 and 50-60 give the second a reach of 100, so `SoundsAt(80)` finds the first
    // still sounding by looking at the top alone.
    note.reach = past_.empty() ? note.end : std::max(note.end, past_.back().reach);
    past_.push_back(note);
}
