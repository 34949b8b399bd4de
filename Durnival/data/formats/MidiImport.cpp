/*
 * Makes styles from MIDI files in two ways, both by way of a `TrackImporter` that listens to the
 * reader. `ReadMidi` lets the importer fill the style and finish it at the end of the file.
 * `ImportMidi` instead takes the importer's markers and current track, cuts that track into
 * sections, and splits each section by channel.
 */
#include "Durnival/data/formats/MidiImport.h"

#include "Durnival/data/ChordTypes.h"
#include "Durnival/data/formats/TrackImporter.h"
#include "shared/Text.h"

namespace {

using enum MidiImportType;

/// Markers out of order give sections that overlap. Beyond this many copies of each event, the file is taken for
/// damaged.
constexpr std::size_t kMostCopies = 16;

// The first kind found wins, whatever the case of the letters: a marker that names both a fill and
// an intro is a fill. Without a match it is a variation.
VariationKind KindOfSection(const std::string& marker) {
    const std::string text = ToLower(marker);
    for (const VariationKind kind : {VariationKind::Fill, VariationKind::Intro, VariationKind::Ending}) {
        if (text.find(ToLower(kVariationKindNames[int(kind)])) != text.npos) return kind;
    }
    return VariationKind::Variation;
}

std::vector<Marker> FindSections(std::vector<Marker> markers, MidiImportType type, const StyleDat& style) {
    if (type == Loop || type == GuitarPattern) markers = {{.text = style.name}};
    if (type != DrumSectionsEnds && !style.tracks.empty()) {
        markers.push_back({.start = style.tracks.front()->length, .text = "END"});
    }
    LinkMarkers(markers);
    if (type == DrumSectionsEnds) {
        // Erased only after linking, so that an "end" can still close the section before it.
        std::erase_if(markers, [](const Marker& marker) { return EqualsIgnoringCase(marker.text, "end"); });
    }
    return markers;
}

// A loop's channels other than drums keep the default mode. Drum sections get drum mode on all
// channels.
StyleTrack EmptyTrack(MidiImportType type, int channel) {
    StyleTrack track{.channel = std::uint8_t(channel), .chordPlayMask = kAllChordTypes};
    if (type == GuitarPattern) {
        track.mode = TrackMode::NoTranspose;
    } else if (type != Loop || channel == kDrumChannel) {
        track.mode = TrackMode::Drum;
        track.noteOffMode = NoteOffMode::Ignore;
    }
    return track;
}

/// Holds a chord for as long as a pattern lasts.
StyleTrack ChordTrack(int variation, Tick length) {
    StyleTrack track{.name = "Chord Track",
                     .sourceChord = NamedChordType{"7/9"},
                     .chordPlayMask = kAllChordTypes,
                     .mode = TrackMode::Harmonic,
                     .variation = variation};
    // C, E, G, B flat and D: the ninth chord on C that `sourceChord` names.
    for (const int key : {60, 64, 67, 70, 74}) track.events.push_back(MakeNoteEvent(0, 1, key, 100, length));
    return track;
}

void AddSection(StyleDat& style, MidiImportType type, int id, const Marker& section, std::span<const MfxEvent> events) {
    style.variationNames[id] = section.text;
    std::array<EventVector, kChannelCount> byChannel;
    // Events keep their order within a channel. The channel is used as an index and must be below
    // `kChannelCount`.
    for (const MfxEvent& event : events) byChannel[event.channel].push_back(event);

    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (byChannel[channel].empty()) continue;
        StyleTrack track = EmptyTrack(type, channel);
        track.name = section.text;
        track.variation = id;
        track.ReplaceEvents(byChannel[channel], section.start);
        // The pattern is measured here because the next line moves it away. Each channel in use
        // gets a chord track of its own.
        if (type == GuitarPattern) style.AddTrack(ChordTrack(id, style.MeasureTrack(track))).UpdateAverageKey();
        style.AddTrack(std::move(track));
    }
}

}  // namespace

StyleDat ReadMidi(std::span<const std::uint8_t> file, const std::string& name) {
    StyleDat style{.name = name};
    TrackImporter importer{style};
    MidiFile{file}.Read(importer);
    importer.EndOfFile();
    return style;
}

StyleDat ImportMidi(std::span<const std::uint8_t> file, MidiImportType type, const std::string& name) {
    StyleDat style;
    TrackImporter importer{style};
    MidiFile{file}.Read(importer);
    // Refers into the importer, which has to live as long as the sections are being cut.
    const StyleTrack& source = importer.currentTrack;

    // Set before `FindSections`, which names the single section of a loop or guitar pattern after
    // the style. The track's name replaces it afterwards, for the style alone.
    style.name = name;
    const std::vector<Marker> sections = FindSections(std::move(importer.markers), type, style);
    if (!source.name.empty()) style.name = TrimBlanks(source.name);

    std::array<int, kVariationKindCount> counts{};
    std::size_t copied = 0;
    for (const Marker& section : sections) {
        const VariationKind kind = KindOfSection(section.text);
        // Counts from 0 within each kind, so the third fill gets number 2.
        const int number = counts[int(kind)]++;
        const std::span<const MfxEvent> events = EventsOf(section, source.events);
        copied += events.size();
        // Refused before `VariationId` sees a number out of range. Copies add up over all
        // sections: a track of 100 events may yield 1600.
        if (number == kVariationsPerKind || copied > kMostCopies * source.events.size()) {
            throw styledat_error{kTooManySections};
        }
        AddSection(style, type, VariationId(kind, number), section, events);
    }
    style.UpdateTrackLengths(TrackLengths::Recompute);
    return style;
}
