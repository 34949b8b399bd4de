/*
 * Imports a MIDI file by letting the host parse it into a document and reading that through the
 * host's interfaces. Tempo and meter maps give the style its timing, then the events of each track
 * feed a `TrackImporter` that fills the style. Failures to open the document or read its timing
 * end the import with a `styledat_error`.
 */
#include "Durnival/data/formats/HostImport.h"

#include "Durnival/data/formats/TrackImporter.h"
#include "shared/BufferAccess.h"
#include "shared/HostDocument.h"

namespace {

constexpr int kMostTracks = 1024;

void ReadTiming(HostDocument& document, StyleDat& style) {
    com::Ptr<IMfxTempoMap> tempoMap;
    const bool hasTempo = SUCCEEDED(document.GetTempoMap(tempoMap.Out())) && tempoMap;
    style.timebase = hasTempo ? tempoMap->GetTicksPerQuarterNote() : 0;
    if (style.timebase < 1) throw styledat_error{"Error Opening File - GetTempoMapMFX"};

    com::Ptr<IMfxMeterMap> meterMap;
    int measure = 0;
    int code = 0;
    const bool hasMeter = SUCCEEDED(document.GetMeterMap(meterMap.Out())) && meterMap &&
                          SUCCEEDED(meterMap->GetMeterAt(0, &measure, &style.numerator, &code));
    // The host gives the denominator as a power of two: code 2 means 1 << 2 = 4. The bounds keep
    // the shift within an int; any other code leaves 0 to the check below.
    style.denominator = hasMeter && code >= 0 && code < std::numeric_limits<int>::digits ? 1 << code : 0;
    if (!style.HasUsableMeter()) throw styledat_error{"Error Opening File - GetMeterMapMFX"};
}

void ReadTrack(IMfxEventQueue* queue, TrackImporter& importer) {
    const BufferAccess buffers = BufferAccess::Open(queue, true);
    if (!buffers) throw styledat_error{"Error getting IMfxBufferFactory"};
    importer.TrackStart();
    ForEachInQueue<MfxEvent>(queue, [&](const MfxEvent& event) {
        // The two tests are independent, and lyrics are passed on as plain text too. A text whose
        // buffer can't be read is skipped.
        if (IsPatternEvent(event)) importer.currentTrack.events.push_back(event);
        if (event.type != MfxEventType::Text && event.type != MfxEventType::Lyric) return;
        if (const auto text = buffers.ReadText(event.buffer)) importer.Text(event.time, MetaType::Text, *text);
    });
}

}  // namespace

StyleDat ImportHostMidiFile(Bytes file, const HostContext& host) {
    const auto document = com::Ptr<HostDocument>::Adopt(static_cast<HostDocument*>(host.CreateDocument().Detach()));
    if (!document) throw styledat_error{"Error Creating MfxDocument"};
    // On the heap, since the document may keep a reference.
    const auto stream = com::Make<MemoryStream>(std::move(file));
    if (FAILED(document->Open(stream.Get()))) throw styledat_error{"Error opening file - MfxOpen"};

    StyleDat style;
    ReadTiming(*document, style);
    TrackImporter importer{style};
    for (int track = 0; track < kMostTracks; ++track) {
        com::Ptr<IMfxEventQueue> queue;
        // A number without a queue is passed over and doesn't end the loop, so tracks behind a gap
        // are still read.
        if (SUCCEEDED(document->GetTrackEvents(track, queue.Out())) && queue) ReadTrack(queue.Get(), importer);
    }
    importer.EndOfFile();
    return style;
}
