/*
 * Keeps a list of events sorted and gives it a new revision when it changes. Construction sorts
 * the whole list, insertion finds the sorted place directly, and replacing references filters the
 * list in one pass.
 */
#include "Durnival/data/Arrangement.h"

#include <algorithm>
#include <atomic>

namespace {

bool Less(const TBandStrg& a, const TBandStrg& b) {
    return a.Less(b);
}

}  // namespace

Arrangement::Arrangement(TBandStrgList events) : events_(std::move(events)) {
    Revise();
    Sort();
}

std::size_t Arrangement::Insert(const TBandStrg& event) {
    Revise();
    // The upper bound puts the new event behind those that tie with it.
    const auto inserted = events_.insert(std::upper_bound(events_.begin(), events_.end(), event, Less), event);
    return inserted - events_.begin();
}

void Arrangement::Apply(const Replacement& replacement) {
    auto kept = events_.begin();
    // Works on a copy and writes it back at `kept`, which can't overtake the read position.
    for (TBandStrg event : events_) {
        bool orphaned = false;
        const auto move = [&](auto*& reference, ArrangementEventType user) {
            if (!replacement.Apply(reference)) return;
            Revise();
            // Only the reference that the event's type uses decides: a phrase event survives the
            // loss of its style.
            orphaned |= !reference && event.type == user;
        };
        move(event.style, ArrangementEventType::StyleChange);
        move(event.phrase, ArrangementEventType::Phrase);
        move(event.arpPreset, ArrangementEventType::Arpeggiator);
        if (!orphaned) *kept++ = event;
    }
    events_.erase(kept, events_.end());
}

void Arrangement::Revise() {
    static std::atomic<std::uint64_t> latest = 0;
    // One counter serves all arrangements, so separate changes get different numbers.
    revision_ = ++latest;
}

void Arrangement::Sort() {
    if (!std::is_sorted(events_.begin(), events_.end(), Less)) std::stable_sort(events_.begin(), events_.end(), Less);
}
