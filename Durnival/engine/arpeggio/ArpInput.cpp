/*
 * Keeps the host's notes sorted by start and moves a cursor through them, copying each into a list
 * of active notes when its time comes. Live keys enter that list directly and stay open until
 * their release. `AdvanceTo` must run before the queries, since they read the state it leaves
 * behind. It expects time to move forward; after a jump, or an edit behind the cursor, `Rewind`
 * makes it rebuild the active notes from the history.
 */
#include "Durnival/engine/arpeggio/ArpInput.h"

#include <algorithm>
#include <utility>

void ArpInput::AddHostNote(const MfxEvent& event, Tick blockStart) {
    // Keys index the `velocities` array in `HeldKeys`, so a larger one must not get in.
    if (event.note.key >= kKeyCount) return;
    const Note note{event.time, ClampTicks(std::int64_t{event.time} + event.note.duration), event.channel,
                    event.note.key, event.note.velocity};
    // This only grows, even when notes are forgotten. `FindPlace` needs no more than an upper
    // bound.
    longest_ = std::max(longest_, std::int64_t{note.end} - note.start);

    const bool resent = note.start < blockStart;
    if (!resent && (history_.empty() || history_.back().start <= note.start)) return history_.push_back(note);

    const auto peers = std::ranges::equal_range(history_, note.start, {}, &Note::start);
    if (resent && std::ranges::find(peers, note) != peers.end()) return;
    // An insertion behind the cursor would shift the notes it counts and leave the new one unmet.
    // One exactly at the cursor is simply the next to be taken in.
    if (std::size_t(peers.end() - history_.begin()) < next_) Rewind();
    history_.insert(peers.end(), note);
}

void ArpInput::ForgetHostNotesFrom(Tick time) {
    history_.erase(std::ranges::lower_bound(history_, time, {}, &Note::start), history_.end());
    // The cursor now points past the end, and notes already taken in may be among the erased ones.
    // If only notes from the cursor on are gone, the place still holds.
    if (history_.size() < next_) Rewind();
}

void ArpInput::Press(const MfxEvent& note, Tick start) {
    if (note.note.key >= kKeyCount) return;
    // An end of `kLastTick` marks the key as still down, and `pressed` marks the note as live.
    active_.push_back({{start, kLastTick, note.channel, note.note.key, note.note.velocity}, Tick{note.time}});
}

void ArpInput::Release(int key, Tick time) {
    const auto note = std::find_if(active_.rbegin(), active_.rend(),
                                   [&](const ActiveNote& held) { return held.IsOpenLiveKey() && held.key == key; });
    if (note == active_.rend()) return;
    // A short tap ahead of the beat is over before its quantised start. It then moves there as a whole.
    const std::int64_t duration = std::max<std::int64_t>(std::int64_t{time} - *note->pressed, 0);
    // Pressed at 90, quantised to 120 and released at 110, the note lasts 20 ticks and ends at
    // 140. Ending it at 110 would put its end before its start.
    note->end = time > note->start ? time : ClampTicks(note->start + duration);
    changed_ = true;
}

void ArpInput::HoldLiveKeysFrom(Tick time) {
    for (ActiveNote& note : active_) {
        // Keys quantised to a later time would otherwise stay silent until the song got there
        // again.
        if (note.IsOpenLiveKey() && note.start > time) note.pressed = note.start = time;
    }
}

void ArpInput::ForgetReleasedLiveKeys() {
    std::erase_if(active_, [](const ActiveNote& note) { return note.pressed && !note.IsOpenLiveKey(); });
}

// Steps back just far enough to meet every note that may still be held, and the last note-on.
void ArpInput::FindPlace(Tick now) {
    // Host notes come back from the history, so keeping them would double them. Live keys exist
    // only here; they stay and begin anew.
    std::erase_if(active_, [](const ActiveNote& note) { return !note.pressed; });
    for (ActiveNote& note : active_) note.begun = false;
    lastNoteOn_ = lastChange_ = std::nullopt;

    auto first = std::ranges::upper_bound(history_, now, {}, &Note::start);
    if (first != history_.begin()) {
        // A note still held at `now` cannot have started more than `longest_` before the last
        // note-on. With a last start of 960 and a longest note of 480, the search begins at 480.
        first = std::ranges::lower_bound(history_, ClampTicks(first[-1].start - longest_), {}, &Note::start);
    }
    next_ = first - history_.begin();
    lost_ = false;
    changed_ = true;
}

bool ArpInput::AdvanceTo(Tick now, const ArpTimeline& timeline) {
    if (lost_) FindPlace(now);
    for (; next_ < history_.size() && history_[next_].start <= now; ++next_) active_.push_back({history_[next_]});

    // Ended notes are still in the list here, so a note that begins and ends between two calls
    // counts as a note-on and a change, though it is not held afterwards. Channels that the
    // timeline does not listen to are marked as begun but report no change.
    for (ActiveNote& note : active_) {
        const bool begins = !note.begun && note.start <= now;
        const bool ends = note.end <= now;
        note.begun |= begins;
        if (!(begins || ends) || !timeline.Listens(note.start, note.channel)) continue;
        if (begins) lastNoteOn_ = std::max(lastNoteOn_, std::optional{note.start});
        lastChange_ = std::max(lastChange_, std::optional{ends ? note.end : note.start});
        changed_ = true;
    }
    std::erase_if(active_, [&](const ActiveNote& note) { return note.end <= now; });
    return std::exchange(changed_, false);
}

HeldKeys ArpInput::Held(const ArpTimeline& timeline) const {
    HeldKeys held;
    for (const ActiveNote& note : active_) {
        if (!note.begun || note.velocity == 0 || !timeline.Listens(note.start, note.channel)) continue;
        // If a key is held twice, the later entry gives the velocity, while `until` takes the
        // latest end of all.
        held.velocities[note.key] = note.velocity;
        held.until = std::max(held.until, std::optional{note.end});
    }
    return held;
}

Tick ArpInput::NextChange() const {
    Tick next = next_ < history_.size() ? history_[next_].start : kLastTick;
    // Channels that are not listened to count as well, so the answer may be earlier than the next
    // real change, but not later.
    for (const ActiveNote& note : active_) next = std::min(next, note.begun ? note.end : note.start);
    return next;
}

Tick ArpInput::NextHostNoteOn(const ArpTimeline& timeline) const {
    const auto next = std::find_if(history_.begin() + std::ptrdiff_t(next_), history_.end(),
                                   [&](const Note& note) { return timeline.Listens(note.start, note.channel); });
    return next != history_.end() ? next->start : kLastTick;
}
