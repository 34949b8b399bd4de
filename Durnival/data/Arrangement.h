// What the arranger plays: events in the order of `TBandStrg::Less`, and those that tie in the order they came.
#pragma once

#include <vector>

#include "Durnival/data/Replacement.h"
#include "Durnival/data/TBandStrg.h"

using TBandStrgList = std::vector<TBandStrg>;

/// Every change gives it a new revision, by which the engine knows that what it has derived is out of date.
class Arrangement {
public:
    Arrangement() = default;
    explicit Arrangement(TBandStrgList events);

    const TBandStrgList& Events() const { return events_; }

    /// Two arrangements of one revision hold the same events.
    std::uint64_t Revision() const { return revision_; }

    /// Returns the new event's index.
    std::size_t Insert(const TBandStrg& event);

    /// Returns how many events went.
    template <class Predicate>
    std::size_t EraseIf(Predicate predicate) {
        const std::size_t erased = std::erase_if(events_, predicate);
        if (erased > 0) Revise();
        return erased;
    }

    /// Lets `edit` change the list at will, and restores the order afterwards.
    template <class Function>
    void Edit(Function&& edit) {
        Revise();
        edit(events_);
        Sort();
    }

    /// Moves the events' references. An event whose style, phrase or preset is deleted goes with it.
    void Apply(const Replacement& replacement);

private:
    void Revise();
    void Sort();

    TBandStrgList events_;
    std::uint64_t revision_ = 0;
};
