/*
 * Holds the process-wide collections of styles and presets and keeps pointers to their members
 * valid. A removal or replacement is announced first: presets and shared arrangements are moved
 * off the old member, the subscribers are called, and only then is it deleted. Each change also
 * raises the revision of the single instance behind Libraries. Callers hold the arranger lock,
 * while subscriptions take it themselves.
 */
#include "Durnival/data/StyleLibrary.h"

#include "shared/DebugLog.h"

namespace {

// Points into living LibrarySubscription objects, which cannot be copied and deregister on
// destruction.
std::vector<const LibrarySubscription::Callback*> subscribers;

// A callback must not create or destroy a subscription, because that would change the vector being
// walked here.
void Announce(const Replacement& replacement) {
    StyleLibrary& all = Libraries();
    for (const auto& preset : all.presets) replacement.ApplyToReferencesOf(*preset);
    for (Arrangement& shared : all.SharedArrangements) shared.Apply(replacement);
    for (const auto* subscriber : subscribers) (*subscriber)(replacement);
    ++all.revision;
}

}  // namespace

void Replacement::ApplyToReferencesOf(ArpPreset& preset) const {
    Apply(preset.pattern);
    Apply(preset.phraseStyle);
}

template <class T>
T* Library<T>::Get(int index) const {
    return index >= 0 && index < Count() ? members_[index].get() : nullptr;
}

template <class T>
T* Library<T>::Find(std::string_view name) const {
    // A failed search yields the index Count(), which Get turns into null. Of several equal names
    // the first wins.
    return Get(std::ranges::find(members_, name, &T::name) - members_.begin());
}

template <class T>
int Library<T>::IndexOf(const T* member) const {
    const auto found = std::ranges::find(members_, member, &std::unique_ptr<T>::get);
    return found != members_.end() ? int(found - members_.begin()) : -1;
}

template <class T>
T* Library<T>::Add(std::unique_ptr<T> member) {
    ++Libraries().revision;
    return members_.emplace_back(std::move(member)).get();
}

template <class T>
T* Library<T>::Replace(const T* old, std::unique_ptr<T> next) {
    const int index = IndexOf(old);
    if (index < 0) return Add(std::move(next));
    // Both members are alive during the announcement; the assignment below deletes the old one.
    Announce({old, next.get()});
    members_[index] = std::move(next);
    return members_[index].get();
}

template <class T>
void Library<T>::Remove(const T* member) {
    const int index = IndexOf(member);
    if (index < 0) return;
    Announce({member, nullptr});
    members_.erase(members_.begin() + index);
}

template <class T>
void Library<T>::Clear() {
    while (!members_.empty()) Remove(members_.back().get());
}

template <class T>
void Library<T>::Sort(const std::function<bool(const T&, const T&)>& less) {
    ++Libraries().revision;
    // Only the owning pointers move, so members keep their addresses and nothing needs announcing.
    std::ranges::stable_sort(members_, [&](const auto& a, const auto& b) { return less(*a, *b); });
}

template class Library<StyleDat>;
template class Library<ArpPreset>;

Library<StyleDat>& StyleLibrary::Of(StyleKind kind) {
    return kind == StyleKind::Phrase ? phrases : kind == StyleKind::Arpeggio ? arpeggios : styles;
}

StyleLibrary& Libraries() {
    static StyleLibrary all;
    return all;
}

StyleDat* addStyle(std::unique_ptr<StyleDat> style) {
    // Chosen before the move, which leaves `style` null.
    Library<StyleDat>& library = Libraries().Of(style->kind);
    return library.Add(std::move(style));
}

ArpPreset* addArpeggioPreset(std::unique_ptr<ArpPreset> preset) {
    if (!preset) return nullptr;
    Library<ArpPreset>& presets = Libraries().presets;
    const ArpPreset* old = presets.Find(preset->name);
    if (old) {
        DEBUG_LOG("addArpeggioPreset: Doubled preset '%s' ... replacing", preset->name.c_str());
    } else {
        DEBUG_LOG("addArpeggioPreset: Adding preset '%s'  #presets before=%d", preset->name.c_str(), presets.Count());
    }
    return presets.Replace(old, std::move(preset));
}

LibrarySubscription::LibrarySubscription(Callback callback) : callback_(std::move(callback)) {
    const ArrangerLock lock;
    subscribers.push_back(&callback_);
}

LibrarySubscription::~LibrarySubscription() {
    // The lock keeps an announcement on another thread from using the callback while it goes away.
    const ArrangerLock lock;
    std::erase(subscribers, &callback_);
}
