/*
 * Keeps one row for each event of a track, with a key that stays with the event while others come
 * and go, and carries out edits on the rows. Each public edit first calls Show, which matches the
 * track's present events with the former rows, then changes the rows and lets WriteBack make the
 * track's event list from them. A MemberEdit is open while the style is written to.
 */
#include "Durnival/ui/editing/EventSheet.h"

#include <ranges>

#include "Durnival/data/StyleLibrary.h"

namespace {

// Replaces the key of a former row once a new row has taken it over, so that a second equal event
// gets a key of its own.
constexpr ui::RowKey kTaken = 0;

// The keys are sorted for the binary search, and the predicate owns them, since it is used after
// this function has returned.
auto IsAmong(EventSheet::Keys keys) {
    std::ranges::sort(keys);
    return [keys = std::move(keys)](const auto& row) { return std::ranges::binary_search(keys, row.key); };
}

}  // namespace

EventSheet::Keys EventSheet::AllKeys() const {
    const auto keys = rows_ | std::views::transform(&Row::key);
    return {keys.begin(), keys.end()};
}

EventSheet::Keys EventSheet::KeysOf(const std::vector<int>& rows) const {
    Keys keys;
    for (const int row : rows) keys.push_back(rows_.at(row).key);
    return keys;
}

// The key counter is not reset, so the next track does not get keys that this one has used.
void EventSheet::Clear() {
    track_ = {};
    rows_.clear();
}

// Say the rows are A at 0 with key 1 and B at 10 with key 2, and the last key given is 2. If C at
// 5 has joined the track, the keys become 1, 3 and 2.
void EventSheet::Show(const StyleDat& style, const StyleTrack& track) {
    if (track.id != track_) Clear();
    track_ = track.id;
    notation_ = {{style.timebase, style.numerator}, style.kind == StyleKind::Arpeggio};

    // Both lists ascend in time, so one pass finds each event's former row.
    std::vector<Row> former = std::exchange(rows_, {});
    rows_.reserve(track.events.size());
    auto first = former.begin();
    for (const MfxEvent& event : track.events) {
        while (first != former.end() && (first->key == kTaken || first->Time() < event.time)) ++first;
        // The search stops at a match or at the first later row, so the event is compared once
        // more below to tell the two apart.
        const auto same = std::find_if(first, former.end(), [&](const Row& row) {
            return row.Time() > event.time || (row.key != kTaken && row.event == event);
        });
        const bool known = same != former.end() && same->event == event;
        rows_.push_back({known ? std::exchange(same->key, kTaken) : ++lastKey_, event});
    }
}

bool EventSheet::SetField(StyleDat& style, StyleTrack& track, ui::RowKey key, EventColumn column, int value) {
    Show(style, track);
    const auto row = std::ranges::find(rows_, key, &Row::key);
    // A missing row or an unchanged value returns before the MemberEdit is opened.
    if (row == rows_.end() || !SetEventField(row->event, column, value, notation_)) return false;
    const MemberEdit edit{style};
    WriteBack(track);
    style.UpdateTrackLengths(TrackLengths::Recompute);
    return true;
}

void EventSheet::Add(StyleDat& style, StyleTrack& track, const MfxEvent& event) {
    Show(style, track);
    Insert(style, track, {event});
}

void EventSheet::Copy(StyleDat& style, StyleTrack& track, const Keys& keys, std::int64_t offset) {
    Show(style, track);
    // The copies are gathered first, because Insert appends to the rows that this view walks
    // through.
    EventVector copies;
    for (const Row& row : rows_ | std::views::reverse | std::views::filter(IsAmong(keys))) {
        // The sum is made in 64 bits and then brought back into the range of ticks.
        copies.emplace_back(row.event).time = ClampTicks(row.Time() + offset);
    }
    Insert(style, track, copies);
}

void EventSheet::Erase(StyleDat& style, StyleTrack& track, const Keys& keys) {
    Show(style, track);
    const MemberEdit edit{style};
    std::erase_if(rows_, IsAmong(keys));
    WriteBack(track);
}

void EventSheet::Insert(StyleDat& style, StyleTrack& track, const EventVector& events) {
    const MemberEdit edit{style};
    for (const MfxEvent& event : events) rows_.push_back({++lastKey_, event});
    WriteBack(track);
    // A length of 1920 is measured again for an event at 1920, but not for one at 1919. The track
    // must be written back first, as the measuring reads it, and the maximum keeps it from getting
    // shorter.
    if (std::ranges::any_of(events, [&](const MfxEvent& event) { return event.time >= track.length; })) {
        track.length = std::max(track.length, style.MeasureTrack(track));
        style.UpdateTrackLengths(TrackLengths::AsTheyAre);
    }
}

void EventSheet::WriteBack(StyleTrack& track) {
    // Show relies on ascending times. The sort is stable, so an added event comes after those
    // already at its time.
    if (!std::ranges::is_sorted(rows_, {}, &Row::Time)) std::ranges::stable_sort(rows_, {}, &Row::Time);
    const auto events = rows_ | std::views::transform(&Row::event);
    track.events.assign(events.begin(), events.end());
    track.UpdateAverageKey();  // as loading does, or a bass would sound otherwise after the next one
}
