// What all arranger filters of the process share: styles, phrase styles, arpeggio patterns, presets and sixteen
// arrangements. [lock held, unless said otherwise]
#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include "Durnival/data/ArpPreset.h"
#include "Durnival/data/ArrangerLock.h"
#include "Durnival/data/FilterState.h"
#include "Durnival/data/StyleDat.h"

/// Owns its members. Only a library deletes one, and it first moves every reference off it: those of the presets and
/// the shared arrangements itself, all others through their `LibrarySubscription`.
template <class T>
class Library {
public:
    int Count() const { return int(members_.size()); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

    /// Null when there is no such member. Names are compared exactly.
    T* Get(int index) const;
    T* Find(std::string_view name) const;
    /// -1 when it is not, or no longer, a member.
    int IndexOf(const T* member) const;

    T* Add(std::unique_ptr<T> member);
    /// `next` takes the place and the references of `old`; it is added when `old` is no member.
    T* Replace(const T* old, std::unique_ptr<T> next);
    void Remove(const T* member);
    void Clear();

    /// Members that tie keep their order.
    void Sort(const std::function<bool(const T&, const T&)>& less);

private:
    std::vector<std::unique_ptr<T>> members_;
};

struct StyleLibrary {
    /// Bit t of a mask: events of `ArrangementEventType` t are shared.
    static constexpr std::uint32_t kShareChords = 1;

    StyleLibrary() { SharedArrangementMask.fill(kShareChords); }

    Library<StyleDat>& Of(StyleKind kind);

    Library<StyleDat> styles;
    Library<StyleDat> phrases;
    Library<StyleDat> arpeggios;
    Library<ArpPreset> presets;
    std::array<Arrangement, kSharedTrackCount> SharedArrangements;
    std::array<std::uint32_t, kSharedTrackCount> SharedArrangementMask;

    /// Rises whenever a member comes, goes, moves or is edited: the engine then drops what it has derived from them.
    std::uint64_t revision = 0;
};

StyleLibrary& Libraries();

inline StyleDat* getStyle(int index) {
    return Libraries().styles.Get(index);
}
inline StyleDat* getPhraseStyle(int index) {
    return Libraries().phrases.Get(index);
}
inline StyleDat* getArpeggio(int index) {
    return Libraries().arpeggios.Get(index);
}
inline ArpPreset* getArpPreset(int index) {
    return Libraries().presets.Get(index);
}

inline StyleDat* findStyle(std::string_view name) {
    return Libraries().styles.Find(name);
}
inline StyleDat* findPhraseStyle(std::string_view name) {
    return Libraries().phrases.Find(name);
}
inline StyleDat* findArpeggio(std::string_view name) {
    return Libraries().arpeggios.Find(name);
}
inline ArpPreset* findArpPreset(std::string_view name) {
    return Libraries().presets.Find(name);
}

/// Adds to the library of the style's kind.
StyleDat* addStyle(std::unique_ptr<StyleDat> style);

/// Replaces the preset of the same name, if there is one.
ArpPreset* addArpeggioPreset(std::unique_ptr<ArpPreset> preset);

/// The scope of a change to a library member. It takes the lock, marks a style as modified, and tells the engine.
class [[nodiscard]] MemberEdit {
public:
    explicit MemberEdit(StyleDat& style) { style.modified = true; }
    explicit MemberEdit(ArpPreset&) {}
    ~MemberEdit() { ++Libraries().revision; }

private:
    ArrangerLock lock_;
};

/// Calls back, with the lock held and on any thread, before a member is deleted. Whoever keeps a pointer to a member
/// past the lock has one: as its last field, so that it never calls into a half-made object. [takes the lock itself]
class LibrarySubscription {
public:
    using Callback = std::function<void(const Replacement&)>;

    explicit LibrarySubscription(Callback callback);
    ~LibrarySubscription();
    LibrarySubscription(const LibrarySubscription&) = delete;
    LibrarySubscription& operator=(const LibrarySubscription&) = delete;

private:
    Callback callback_;
};

/// A pointer to a member that follows its replacement and turns null on its deletion: for a tab's current style, or a
/// command's across a dialog. What `Get` returns is safe for as long as the caller holds the lock.
template <class T>
class Watched {
public:
    explicit Watched(T* member = nullptr) : member_(member) {}

    T* Get() const {
        const ArrangerLock lock;
        return member_;
    }
    void Set(T* member) {
        const ArrangerLock lock;
        member_ = member;
    }

private:
    T* member_;
    LibrarySubscription subscription_{[this](const Replacement& replacement) { replacement.Apply(member_); }};
};
