// An arranger filter on a track, with one arpeggio preset from the song's start.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include "Durnival/engine/Durnival.h"
#include "tests/durnival/engine/Notes.h"
#include "tests/durnival/equipment/FreshLibraries.h"
#include "tests/host/Track.h"
#include "tests/standins/StandIns.h"

namespace arpeggio_test {

/// The channel and key of a pattern note.
struct Command {
    int channel;
    int key;
};

inline constexpr Command kUp{0, 12};
inline constexpr Command kDown{0, 36};
inline constexpr Command kUpDown{0, 60};
inline constexpr Command kPlayNotes{0, 3};

constexpr Command Nth(int number) {
    return {2, number - 1};
}

inline host::Events Hold(const Keys& keys, Tick from, Tick until, int channel = 0) {
    host::Events notes;
    for (const int key : keys) notes.push_back(MakeNoteEvent(from, channel, key, 100, until - from));
    return notes;
}

inline host::Events Join(std::initializer_list<host::Events> parts) {
    host::Events all;
    for (const host::Events& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline MfxEvent Step(Tick time, Command command, std::uint32_t duration) {
    return MakeNoteEvent(time, command.channel, command.key, 40, duration);
}

/// The host has 480 ticks per quarter, so a sixteenth is 120.
class Arpeggio : public testing::Test {
protected:
    Arpeggio() {
        standin::TakeBoxes();  // no conversion tables lie beside the test
        const ArrangerLock lock;
        Libraries().styles.Add(std::make_unique<StyleDat>());  // the filter plays only with a style loaded
        preset = addArpeggioPreset(std::make_unique<ArpPreset>(ArpPreset{.name = "Preset"}));
        Arrange(TBandStrg::ForArpeggio(0, 480, preset));
    }

    static std::unique_ptr<StyleDat> MakeStyle(StyleKind kind, EventVector events, Tick length, int timebase = 480) {
        auto style = std::make_unique<StyleDat>(StyleDat{.kind = kind, .timebase = timebase});
        style->AddTrack({.mode = TrackMode::RootTranspose, .events = std::move(events), .length = length});
        return style;
    }

    void SetPattern(EventVector events, Tick length, int timebase = 480) {
        const MemberEdit edit{*preset};
        preset->pattern = addStyle(MakeStyle(StyleKind::Arpeggio, std::move(events), length, timebase));
    }

    /// Sixteenths that sound for half their time, in a resolution other than the host's.
    void SetSixteenths(const std::vector<Command>& commands) {
        EventVector events;
        for (const Command command : commands) events.push_back(Step(Tick(events.size()) * 240, command, 120));
        SetPattern(events, Tick(events.size()) * 240, 960);
    }

    /// Its notes move with the chord's root.
    void SetPhrase(EventVector events, Tick length, int timebase = 480) {
        const MemberEdit edit{*preset};
        preset->phraseStyle = addStyle(MakeStyle(StyleKind::Phrase, std::move(events), length, timebase));
    }

    void Arrange(const TBandStrg& event) {
        const ArrangerLock lock;
        filter->State().Current().Insert(event);
    }

    void ArrangeChord(Tick time, ChordRecord chord) { Arrange(TBandStrg::ForChord(time, 480, chord)); }

    /// In blocks that fall between the beats.
    host::Events Play(const host::Events& song, Tick end) { return track.Play(song, end, 100); }

    FreshLibraries fresh;
    host::Context context;
    com::Ptr<CDurnival> filter = com::Make<CDurnival>();
    host::Track track{com::Ptr<IUnknown>{filter->Unknown()}, context};
    ArpPreset* preset = nullptr;  ///< edit it directly only while the song is stopped
};

}  // namespace arpeggio_test
