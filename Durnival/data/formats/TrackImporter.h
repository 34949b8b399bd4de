// What all imports from MIDI files start with: each track of the file that has events becomes a track of a style.
#pragma once

#include "Durnival/data/StyleDat.h"
#include "Durnival/data/formats/EventAssembler.h"
#include "Durnival/data/formats/MidiFile.h"

/// General MIDI's channel 10.
inline constexpr int kDrumChannel = 9;

/// A note at tick 0 that an export puts on every track, so that sequencers keep the track. An import ignores it.
inline constexpr struct {
    int channel = 15;
    int key = 0;
    int velocity = 1;
    Tick duration = 1;
} kMarkerNote;

/// The ticks [start, end) of a file, up to its next marker.
struct Marker {
    static constexpr Tick kOpenEnd = 99'999'999;

    Tick start = 0;
    Tick end = kOpenEnd;
    std::string text;
};

inline constexpr const char* kTooManySections = "The file has too many sections";

/// Lets each marker but the last end where the next one starts.
void LinkMarkers(std::vector<Marker>& markers);

/// Those of the events, which are in order of time, that lie in the marker's span.
std::span<const MfxEvent> EventsOf(const Marker& marker, std::span<const MfxEvent> events);

/// Give it to `MidiFile::Read`. The file's last track is then `currentTrack`, with its events in file order, and not
/// yet in the style: cut it up, or call `EndOfFile`. Faulty command text opens message boxes. [no lock held]
class TrackImporter final : public MidiListener {
public:
    /// Marks the style as modified.
    explicit TrackImporter(StyleDat& style) : style_(style) { style_.modified = true; }

    /// Adds the last track too, evens out the lengths and names the channels.
    void EndOfFile();

    void Header(int division) override;
    void TrackStart() override;
    void TrackEnd() override { currentTrack.events = assembler_.TakeEvents(); }
    void Message(const MfxData& message) override;
    void Text(Tick time, MetaType type, std::string_view text) override;
    void TimeSignature(Tick time, int numerator, int denominator) override;

    StyleTrack currentTrack;
    std::vector<Marker> markers;              ///< in reading order, and not yet linked
    std::vector<std::string> orphanCommands;  ///< the `extraCommands` of the tracks without events, but for the last

private:
    void FinishTrack();

    StyleDat& style_;
    EventAssembler assembler_;
};
