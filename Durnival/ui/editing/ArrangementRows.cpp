/*
 * Gives events an identity that outlasts changes around them, and turns the current arrangement
 * into rows for display. An id joins a key made from the event's content with the number of equal
 * events before it; IdCounter hands these numbers out as rows are made, and FindEvents counts the
 * same way to get from ids back to indices. Refresh copies the events and the library names under
 * the lock, and MakeRows then replaces pointers by indices into those names. The methods that make
 * lists and texts read just these copies, so they tell the state of the last Refresh.
 */
#include "Durnival/ui/editing/ArrangementRows.h"

#include <unordered_map>

#include "shared/Text.h"

namespace {

using Type = ArrangementEventType;

/// Counts the twins of events that are shown to it in their order.
class IdCounter {
public:
    // The track is part of each key, so the ids made here fit the arrangement of that track.
    explicit IdCounter(int track) : track_(track) {}

    // Events have to come in the arrangement's order, and the list must stay in place meanwhile,
    // since a pointer to the previous event is kept.
    ArrangementEventId Next(const TBandStrg& event) {
        if (previous_ && previous_->Less(event)) seen_.clear();  // twins never lie further apart
        previous_ = &event;
        const ui::RowKey key = KeyOf(event, track_);
        // The count is taken before it is raised: three equal events get 0, 1 and 2.
        return {key, seen_[key]++};
    }

private:
    int track_;
    const TBandStrg* previous_ = nullptr;
    std::map<ui::RowKey, int> seen_;
};

// Each refresh calls this. Trying the change on copies first means that the arrangement is edited
// only when some event would really gain a member, which an empty library cannot provide.
void GiveMissingMembers(Arrangement& arrangement) {
    const auto gains = [](const TBandStrg& event) {
        TBandStrg completed = event;
        return event.type >= Type::StyleChange && GiveMissingMember(completed) && completed != event;
    };
    if (std::ranges::none_of(arrangement.Events(), gains)) return;
    arrangement.Edit([](TBandStrgList& events) { std::ranges::for_each(events, GiveMissingMember); });
}

// An id without a name gives an empty text.
std::string NameIn(const StyleNameMap& names, int id) {
    const auto found = names.find(id);
    return found == names.end() ? "" : found->second;
}

// The number is widened before 1 is added, so that the largest int does not overflow. 2 and
// "Chorus" give "3 - Chorus".
std::string Numbered(int number, const std::string& name) {
    return std::to_string(std::int64_t{number} + 1) + " - " + name;
}

}  // namespace

// Beside time, resolution and type, only the fields of the event's own type count, so values left
// from a former type do not tell two events apart. Changing the resolution changes the key too.
ui::RowKey KeyOf(const TBandStrg& event, int track) {
    const auto with = [&](auto... fields) {
        return ui::MakeRowKey(track, event.GetTime(), event.GetResolution(), event.type, fields...);
    };
    const ChordRecord& chord = event.chord;
    switch (event.type) {
    case Type::Chord:
        return with(chord.valid, chord.root, chord.type, chord.bass, chord.velocity);
    case Type::Variation:
        return with(event.variation);
    case Type::Mute:
        return with(event.muteMask);
    case Type::StyleChange:
        return with(event.style);
    case Type::Arpeggiator:
        return with(event.arpPreset);
    case Type::Phrase:
        return with(event.phrase, event.phraseVariation, event.phraseType, event.phraseLength);
    }
    return with();
}

// The wanted twin numbers are first grouped by key, then one walk through the arrangement counts
// the events of each key. With twins 0 and 2 wanted of three equal events at indices 4, 5 and 6,
// the result is 4 and 6. The walk ends early once there are as many indices as ids.
std::vector<std::size_t> FindEvents(const FilterState& state, std::span<const ArrangementEventId> ids) {
    struct Wanted {
        std::vector<int> twins;
        int seen = 0;
    };
    std::unordered_map<ui::RowKey, Wanted> wanted;
    for (const ArrangementEventId& id : ids) wanted[id.key].twins.push_back(id.twin);

    std::vector<std::size_t> indices;
    const TBandStrgList& events = state.Current().Events();
    for (std::size_t index = 0; index < events.size() && indices.size() < ids.size(); ++index) {
        const auto found = wanted.find(KeyOf(events[index], state.currentTrack));
        if (found == wanted.end()) continue;
        auto& [twins, seen] = found->second;
        // The count must rise for each event with the key, wanted or not, or later twins would be
        // taken for earlier ones.
        if (std::ranges::find(twins, seen++) != twins.end()) indices.push_back(index);
    }
    return indices;
}

// A member that is already set is kept. Types that need none give true.
bool GiveMissingMember(TBandStrg& event) {
    const auto give = [](auto*& member, auto* first) {
        if (!member) member = first;
        return member != nullptr;
    };
    if (event.type == Type::StyleChange) return give(event.style, getStyle(0));
    if (event.type == Type::Arpeggiator) return give(event.arpPreset, getArpPreset(0));
    if (event.type == Type::Phrase) return give(event.phrase, getPhraseStyle(0));
    return true;
}

// Names and addresses share the library's order, so one index serves both. Details are filled for
// StyleDat alone; for other members the list stays empty, and DetailsOf must not be given an index
// there.
template <class T>
void ArrangementRows::Members::CopyFrom(const Library<T>& library) {
    *this = {};
    for (const auto& member : library) {
        addresses.push_back(reinterpret_cast<std::uintptr_t>(member.get()));
        names.push_back(member->name);
        if constexpr (std::is_same_v<T, StyleDat>) {
            details.push_back({member->channelNames, member->variationNames});
            for (const auto& track : member->tracks) details.back().variationsWithTracks.insert(track->variation);
        }
    }
}

// Gives -1 for null and for a member that was not in the library when it was last copied.
int ArrangementRows::Members::IndexOf(const void* member) const {
    const auto found = std::ranges::find(addresses, reinterpret_cast<std::uintptr_t>(member));
    return found == addresses.end() ? -1 : int(found - addresses.begin());
}

void ArrangementRows::Refresh(CDurnival& filter) {
    TBandStrgList events;
    {
        const ArrangerLock lock;
        FilterState& state = filter.State();
        // This may edit the arrangement, so it comes before the revision is compared and noted.
        GiveMissingMembers(state.Current());
        // Stores the new time info even if the rows turn out to be current, and keeps the
        // resolution they were made with for the comparison below.
        const int shownResolution = std::exchange(timeInfo_, HostTimeInfo(filter)).ticksPerBeat;
        // A changed library forces new rows although the arrangement is the same, because the
        // indices in the rows refer to the copied lists. The first refresh ends up here as well,
        // since no library revision is noted yet.
        if (libraryRevision_ != Libraries().revision) {
            styles_.CopyFrom(Libraries().styles);
            phrases_.CopyFrom(Libraries().phrases);
            presets_.CopyFrom(Libraries().presets);
        } else if (revision_ == state.Current().Revision() && track_ == state.currentTrack &&
                   shownResolution == timeInfo_.ticksPerBeat) {
            return;
        }
        events = state.Current().Events();
        libraryRevision_ = Libraries().revision;
        revision_ = state.Current().Revision();
        track_ = state.currentTrack;
    }
    // The lock is released by now. The copied events still hold pointers, which MemberOf merely
    // looks up as addresses and which the rows do not keep.
    MakeRows(events);
}

void ArrangementRows::MakeRows(const TBandStrgList& events) {
    rows_.clear();
    rows_.reserve(events.size());
    IdCounter ids{track_};
    // Rows before the first style change count as playing the library's first style. A variation,
    // a change to style 2 and another variation get 0, 2 and 2.
    int style = styles_.names.empty() ? -1 : 0;
    for (const TBandStrg& event : events) {
        // The id and the member come from the untouched event, as FindEvents will compare with the
        // arrangement's own resolution and pointers. Only then is the row's copy rescaled and
        // stripped of its pointers.
        Row row{event, ids.Next(event), MemberOf(event)};
        row.event.SetResolution(timeInfo_.ticksPerBeat);
        row.event.style = row.event.phrase = nullptr;
        row.event.arpPreset = nullptr;
        if (event.type == Type::StyleChange) style = row.member;
        row.style = style;
        rows_.push_back(row);
    }
}

int ArrangementRows::MemberOf(const TBandStrg& event) const {
    if (event.type == Type::StyleChange) return styles_.IndexOf(event.style);
    if (event.type == Type::Arpeggiator) return presets_.IndexOf(event.arpPreset);
    return event.type == Type::Phrase ? phrases_.IndexOf(event.phrase) : -1;
}

std::vector<ui::RowKey> ArrangementRows::Keys() const {
    std::vector<ui::RowKey> keys;
    keys.reserve(rows_.size());
    for (const Row& row : rows_) keys.push_back(row.id.key);
    return keys;
}

// A row number outside the rows throws, so the numbers must come from the rows as they are now.
std::vector<ArrangementEventId> ArrangementRows::IdsOf(std::span<const int> rows) const {
    std::vector<ArrangementEventId> ids;
    for (const int row : rows) ids.push_back(rows_.at(row).id);
    return ids;
}

// Twins share a key, so without the preferred row a selected second twin would jump to the first.
// The range check allows for a row number from before the list shrank.
int ArrangementRows::RowWith(ui::RowKey key, int preferred) const {
    const auto hasKey = [&](const Row& row) { return row.id.key == key; };
    if (preferred >= 0 && preferred < Count() && hasKey(rows_[preferred])) return preferred;
    const auto found = std::ranges::find_if(rows_, hasKey);
    return found == rows_.end() ? -1 : int(found - rows_.begin());
}

// The time is in the host's ticks, as MakeRows has made the rows. With rows at 0, 480 and 960, a
// time of 481 gives 2.
int ArrangementRows::FirstRowFrom(Tick time) const {
    return int(std::ranges::find_if(rows_, [&](const Row& row) { return row.event.GetTime() >= time; }) -
               rows_.begin());
}

// A name's position in the list is its library index at the last refresh, which suits
// ArrangementEntry::number.
std::vector<std::string> ArrangementRows::MemberEntries(ArrangementEventType type) const {
    const auto namesOr = [](const Members& members, const std::string& placeholder) {
        return members.names.empty() ? std::vector{placeholder} : members.names;
    };
    if (type == Type::StyleChange) return namesOr(styles_, "(no style loaded)");
    if (type == Type::Arpeggiator) return namesOr(presets_, "(no arpeggio preset loaded)");
    return namesOr(phrases_, "(no phrase style loaded)");
}

// Without a style just the number is shown, such as "3".
std::string ArrangementRows::VariationText(const Row& row) const {
    const int id = row.event.variation;
    const StyleNames* style = styles_.DetailsOf(row.style);
    return style ? Numbered(NumberOf(id), NameIn(style->variations, id)) : std::to_string(NumberOf(id) + 1);
}

// Position and variation number agree here, because variations without tracks are listed too, as a
// bare number.
std::vector<std::string> ArrangementRows::VariationEntries(const Row& row) const {
    const StyleNames* style = styles_.DetailsOf(row.style);
    std::vector<std::string> entries;
    for (int number = 0; number < kVariationsPerKind; ++number) {
        const int id = VariationId(KindOf(row.event.variation), number);
        const bool exists = style && style->variationsWithTracks.contains(id);
        entries.push_back(exists ? Numbered(number, NameIn(style->variations, id)) : std::to_string(number + 1));
    }
    return entries;
}

// Without a style the loop does not start, and the list stays empty.
std::vector<std::string> ArrangementRows::ChannelEntries(const Row& row) const {
    const StyleNames* style = styles_.DetailsOf(row.style);
    std::vector<std::string> entries;
    for (int channel = 0; style && channel < kChannelCount; ++channel) {
        entries.push_back(Format("%2d - %s", channel + 1, NameIn(style->channels, channel).c_str()));
    }
    return entries;
}

// Only variations with tracks are listed, so positions and numbers may differ: 0 and 4 read "1 -
// ..." and "5 - ...". That is why an edit takes the number from the text and not from the
// position.
std::vector<std::string> ArrangementRows::PhraseVariationEntries(const Row& row) const {
    const StyleNames* phrase = phrases_.DetailsOf(row.member);
    if (!phrase || phrase->variationsWithTracks.empty()) return {"(no variations in loaded phrase)"};
    std::vector<std::string> entries;
    for (const int number : phrase->variationsWithTracks) {
        const std::string name = NameIn(phrase->variations, number);
        entries.push_back(Numbered(number, name.empty() ? "(no name)" : name));
    }
    return entries;
}

// With variations 0 and 4, an event with 4 stands at position 1 and one with 2 gives -1. Position
// 0 of an empty phrase style is the placeholder line.
int ArrangementRows::PhraseVariationPosition(const Row& row) const {
    const StyleNames* phrase = phrases_.DetailsOf(row.member);
    if (!phrase || phrase->variationsWithTracks.empty()) return 0;
    const std::set<int>& numbers = phrase->variationsWithTracks;
    const auto found = numbers.find(row.event.phraseVariation);
    return found == numbers.end() ? -1 : int(std::distance(numbers.begin(), found));
}
