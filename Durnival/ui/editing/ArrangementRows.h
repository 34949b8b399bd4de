// The current arrangement as its tab shows it: a copy that points at nothing, so that painting needs no lock and a
// deleted style does no harm. [user-interface thread]
#pragma once

#include <set>
#include <span>

#include "Durnival/ui/editing/HostTime.h"
#include "platform/RowKey.h"

/// Finds an event again after others have come and gone. It finds none once the event has changed, or while another
/// arrangement is the current one.
struct ArrangementEventId {
    ui::RowKey key;
    int twin = 0;  ///< how many events with this key stand before it
};

/// Made of what the musician has entered, and of nothing that the engine changes by itself.
ui::RowKey KeyOf(const TBandStrg& event, int track);

/// The indices of those that are still in the current arrangement, ascending. [lock held]
std::vector<std::size_t> FindEvents(const FilterState& state, std::span<const ArrangementEventId> ids);

/// Gives a style change, arpeggiator or phrase without a member the first of its library. False when it needs one and
/// the library is empty. [lock held]
bool GiveMissingMember(TBandStrg& event);

class ArrangementRows {
public:
    /// What the rows say about a style or phrase style.
    struct StyleNames {
        StyleNameMap channels;
        StyleNameMap variations;
        std::set<int> variationsWithTracks;
    };

    struct Row {
        TBandStrg event;  ///< in the host's ticks, and with null pointers
        ArrangementEventId id;
        int member = -1;  ///< the index of the event's style, preset or phrase style
        int style = -1;   ///< the index of the style that plays at its time
    };

    /// Holds the lock only while it copies, and does nothing more when nothing has changed.
    void Refresh(CDurnival& filter);

    int Count() const { return int(rows_.size()); }
    const Row& operator[](int row) const { return rows_.at(row); }
    std::vector<ui::RowKey> Keys() const;
    std::vector<ArrangementEventId> IdsOf(std::span<const int> rows) const;
    /// -1 when no row has it; of twins, `preferred` if that is one of them.
    int RowWith(ui::RowKey key, int preferred) const;
    /// `Count` when every event is earlier.
    int FirstRowFrom(Tick time) const;

    /// -1 before the first refresh.
    int Track() const { return track_; }
    const timeInfoStruct& TimeInfo() const { return timeInfo_; }

    /// The names in the library that events of this type choose from, or a line that says that it is empty.
    std::vector<std::string> MemberEntries(ArrangementEventType type) const;

    // Of a variation's row: "3 - Chorus", and all the numbers of its pattern type.
    std::string VariationText(const Row& row) const;
    std::vector<std::string> VariationEntries(const Row& row) const;

    /// Of a mute's row. None without a style.
    std::vector<std::string> ChannelEntries(const Row& row) const;

    // Of a phrase's row. The position is -1 when the phrase style lacks the event's variation.
    std::vector<std::string> PhraseVariationEntries(const Row& row) const;
    int PhraseVariationPosition(const Row& row) const;

private:
    struct Members {
        /// Only ever compared.
        std::vector<std::uintptr_t> addresses;
        std::vector<std::string> names;
        std::vector<StyleNames> details;

        template <class T>
        void CopyFrom(const Library<T>& library);
        int IndexOf(const void* member) const;
        const StyleNames* DetailsOf(int index) const { return index >= 0 ? &details.at(index) : nullptr; }
    };

    void MakeRows(const TBandStrgList& events);
    int MemberOf(const TBandStrg& event) const;

    std::vector<Row> rows_;
    Members styles_;
    Members phrases_;
    Members presets_;
    int track_ = -1;
    timeInfoStruct timeInfo_;
    std::uint64_t revision_ = 0;
    std::optional<std::uint64_t> libraryRevision_;
};
