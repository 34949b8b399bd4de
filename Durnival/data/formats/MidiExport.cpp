/*
 * Renders a style as a MIDI file whose text events carry its settings as commands. A leading track
 * holds name, meter and tempo, the next one the style's own commands, and one track per style
 * track follows. The bytes are made under the arranger lock, and saved after it is released.
 */
#include "Durnival/data/formats/MidiExport.h"

#include "Durnival/data/formats/CommandText.h"
#include "Durnival/data/formats/MidiWriter.h"
#include "Durnival/data/formats/StyleFile.h"
#include "Durnival/data/formats/TrackImporter.h"

namespace {

constexpr Tick kCommandTime = 100;
constexpr int kTempo = 600'000;
constexpr int kControlChannel = 15;  ///< of all controllers and patches

void CheckLimits(const StyleDat& style) {
    constexpr std::size_t kLeadingTracks = 2;
    // The division's top bit marks SMPTE time, the meter has one byte for the numerator, and the
    // header counts tracks in 16 bits. With the two leading tracks, 65,533 remain for the style.
    if (style.timebase > 0x7FFF || style.numerator > 0xFF || style.tracks.size() > 0xFFFF - kLeadingTracks) {
        throw styledat_error{"A MIDI file cannot hold this timebase, meter or number of tracks"};
    }
}

void AddName(MidiWriter& writer, const std::string& name) {
    if (!name.empty()) writer.AddText(0, MetaType::TrackName, name);
}

void BeginCommandTrack(MidiWriter& writer, const std::string& name, const std::vector<std::string>& commands) {
    writer.EndTrack();
    // The writer keeps the order within a tick, so the marker note comes before the name, and both
    // before the commands at tick 100.
    writer.AddEvent(MakeNoteEvent(0, kMarkerNote.channel, kMarkerNote.key, kMarkerNote.velocity, kMarkerNote.duration));
    AddName(writer, name);
    for (const std::string& command : commands) writer.AddText(kCommandTime, MetaType::Text, command);
}

}  // namespace

Bytes WriteCommandMidi(const StyleDat& style) {
    CheckLimits(style);
    MidiWriter writer;
    AddName(writer, style.name);
    writer.AddText(0, MetaType::Text, "Durnival Midi Converter");
    writer.AddTimeSignature(0, style.numerator, style.denominator, 24, 8);
    writer.AddKeySignature(0, 0, 0);
    // 600,000 microseconds per quarter are 100 beats per minute.
    writer.AddTempo(0, kTempo);

    BeginCommandTrack(writer, "Global Options", StyleCommands(style));
    for (const auto& track : style.tracks) {
        BeginCommandTrack(writer, track->name, TrackCommands(*track, style.kind));
        // A copy, so that the changes below do not reach the style.
        for (MfxEvent event : track->events) {
            if (event.IsNote()) event.note.releaseVelocity = kDefaultReleaseVelocity;
            if (event.type == MfxEventType::Control || event.type == MfxEventType::Patch) {
                event.channel = kControlChannel;
            }
            writer.AddEvent(event);
        }
    }
    return writer.Write(style.timebase);
}

void ExportCommandMidi(const Watched<StyleDat>& style, const std::string& path) {
    Bytes file;
    {
        const ArrangerLock lock;
        if (!style.Get()) return;
        file = WriteCommandMidi(*style.Get());
    }
    SaveOrThrow(path, file, "Unable to open file for writing");
}
