/*
 * Connects an arranger filter to a test host's track and stands in for its page, so that tests can
 * edit the arrangement, play blocks and read back notes and window messages. Changes to the
 * filter's state and to the style library are made under ArrangerLock, because playback and other
 * threads may use them too. The fixture adds short builders for arrangement events and styles on
 * top of the stored test environment.
 */
#pragma once

#include "Durnival/data/PageMessage.h"
#include "Durnival/engine/Durnival.h"
#include "shared/PageRegistry.h"
#include "tests/durnival/engine/Notes.h"
#include "tests/durnival/equipment/StoredFixture.h"
#include "tests/host/Track.h"

/// An arranger filter on a track, with a page that notes its messages. The host has 480 ticks per quarter.
struct Arranger {
    explicit Arranger(bool offline = false) : track{Connectable(offline), context} {
        RegisterPageWindow(Window(), filter.Get(), this);
    }
    ~Arranger() { UnregisterPageWindow(Window()); }

    template <class Function>
    void Edit(Function edit) {
        const ArrangerLock lock;
        edit(filter->State());
    }

    void Arrange(const TBandStrgList& events) {
        Edit([&](FilterState& state) { state.Current() = Arrangement{events}; });
    }

    // The list is copied while the lock is held, so the caller can read it after others have
    // changed the arrangement.
    TBandStrgList Events() const {
        const ArrangerLock lock;
        return filter->State().Current().Events();
    }

    Notes Play(Tick end, Tick blockLength = 120) { return NotesOf(track.Play({}, end, blockLength)); }

    // The order of these three members matters. The track is initialised last, through
    // Connectable, which writes to the context and reads the filter, and it is destroyed first,
    // while both still exist.
    host::Context context;
    com::Ptr<CDurnival> filter = com::Make<CDurnival>();
    host::Track track;

private:
    // The object's own address serves as the window handle. It is never a real window, but it
    // differs for each Arranger alive, so two in one test keep separate pages.
    HWND Window() { return reinterpret_cast<HWND>(this); }

    com::Ptr<IUnknown> Connectable(bool offline) {
        context.offline = offline;
        return com::Ptr<IUnknown>{filter->Unknown()};
    }
};

class ArrangerFixture : public StoredFixture, protected Arranger {
protected:
    static constexpr Tick kBar = 1920;

    static TBandStrg Chord(Tick time, std::string_view name) {
        return TBandStrg::ForChord(time, 480, ChordNamed(name));
    }
    static TBandStrg Variation(Tick time, int id) { return TBandStrg::ForVariation(time, 480, id); }
    static TBandStrg Mute(Tick time, int mask) { return TBandStrg::ForMute(time, 480, mask); }

    static MfxEvent Key(Tick time, int key, std::uint32_t duration) {
        return MakeNoteEvent(time, 0, key, 100, duration);
    }

    static std::unique_ptr<StyleDat> StyleOf(const std::vector<StyleTrack>& tracks, int timebase = 480) {
        auto style = std::make_unique<StyleDat>(StyleDat{.timebase = timebase});
        for (const StyleTrack& own : tracks) style->AddTrack(own);
        return style;
    }

    /// Makes it the library's first style.
    static StyleDat* UseStyle(const std::vector<StyleTrack>& tracks, int timebase = 480) {
        const ArrangerLock lock;
        return Libraries().styles.Replace(getStyle(0), StyleOf(tracks, timebase));
    }

    static StyleDat* AddTo(StyleKind kind, std::unique_ptr<StyleDat> style) {
        const ArrangerLock lock;
        // addStyle receives nothing but the style, so the kind has to be set before the call.
        style->kind = kind;
        return addStyle(std::move(style));
    }

    /// A bar with one beat.
    static StyleTrack Beat(int key, int variation = 0) {
        return {.mode = TrackMode::Drum, .variation = variation, .events = {Key(0, key, 10)}, .length = kBar};
    }

    /// The chord's root for a whole bar.
    static StyleTrack Pad() { return {.mode = TrackMode::RootTranspose, .events = {Key(0, 60, kBar)}, .length = kBar}; }

    static std::vector<UINT> MessageIds() {
        std::vector<UINT> ids;
        // Taking the messages empties the queue, so each call reports only what was posted since
        // the last one.
        for (const standin::WindowMessage& message : standin::TakeMessages()) ids.push_back(message.id);
        return ids;
    }
};
