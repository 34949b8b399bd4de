// Plays what a reader has let in, since that is where bad values bite. A block that stalls the playback thread throws,
// and so does anything saved that will not load.
#pragma once

#include "Durnival/engine/Durnival.h"
#include "tests/host/Track.h"

namespace fuzz {

/// The low four bits of `choice` pick the resolution and whether the host renders offline.
void SetUpHost(host::Context& context, std::uint8_t choice);

/// Four bars of held chords and controllers, a loop, and a stop.
void PlaySomeBars(host::Track& track, const host::Context& context, Tick start);

/// Two chords on the keyboard, and the host's pulses between them.
void PlayLive(host::Track& track);

/// An arranger on a track.
class Stage {
public:
    /// The high four bits of `choice` pick the arpeggio's preset.
    explicit Stage(std::uint8_t choice);

    CDurnival& Filter() { return *filter_; }
    host::Track& Track() { return track_; }

    /// Plays the current arrangement in every mode, early and late in the song, and saves the project.
    void PlayAndSave();

    /// Saves and exports it, and has it serve as accompaniment, phrase and arpeggio at once.
    void PlayStyle(StyleDat style);

private:
    template <class Function>
    void Edit(Function edit) {
        const ArrangerLock lock;
        edit(filter_->State());
    }

    host::Context& SetUpContext();
    ArpPreset ChosenPreset() const;
    Tick LateStart();

    std::uint8_t choice_;
    host::Context context_;
    com::Ptr<CDurnival> filter_ = com::Make<CDurnival>();
    host::Track track_{com::Ptr<IUnknown>{filter_->Unknown()}, SetUpContext()};
};

}  // namespace fuzz
