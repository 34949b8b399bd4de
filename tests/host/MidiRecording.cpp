/*
 * Turns events into timed channel messages, sorts them, and writes them as delta times and bytes
 * behind the two chunk headers. The track is built apart from the file because its length must
 * stand in front of it.
 */
#include "tests/host/MidiRecording.h"

#include <algorithm>

namespace host {
namespace {

void AppendMessages(const MfxEvent& event, LiveData& messages) {
    const auto add = [&](Tick time, int kind, int data1, int data2) {
        messages.push_back({time, std::uint8_t(kind | event.channel), std::uint8_t(data1), std::uint8_t(data2)});
    };
    if (event.IsNote()) {
        add(event.time, kNoteOn, event.note.key, event.note.velocity);
        // At least one tick, because at equal times the sort would put the release before its own
        // note-on.
        add(event.time + std::max(Tick(event.note.duration), 1), kNoteOff, event.note.key, event.note.releaseVelocity);
    } else if (event.type == MfxEventType::Control) {
        add(event.time, kControlChange, event.control.number, event.control.value);
    } else if (event.type == MfxEventType::Patch) {
        add(event.time, kProgramChange, event.patch.program, 0);
    } else if (event.type == MfxEventType::Wheel) {
        add(event.time, kPitchWheel, (event.wheel + kWheelCentre) % 128, (event.wheel + kWheelCentre) / 128);
    }
}

// Seven bits a byte, highest first; the recursion writes the upper ones with the top bit set to
// say that more follow. 480 becomes 83 60.
void AppendDelta(Bytes& track, std::uint32_t delta, int more = 0) {
    if (delta > 0x7F) AppendDelta(track, delta >> 7, 0x80);
    track.push_back((delta & 0x7F) | more);
}

void AppendBigEndian(Bytes& file, std::uint32_t value, int width) {
    while (width-- > 0) file.push_back(value >> 8 * width);
}

}  // namespace

Bytes RecordMidiFile(const Events& events, int ticksPerQuarter) {
    LiveData messages;
    for (const MfxEvent& event : events) AppendMessages(event, messages);
    // False sorts before true, so a key's release comes before a new note on the same key at the
    // same tick and does not cut it off.
    std::ranges::stable_sort(messages, {}, [](const MfxData& data) { return std::pair{data.time, data.IsNoteOn()}; });

    Bytes track;
    for (Tick now = 0; const MfxData& data : messages) {
        AppendDelta(track, data.time - std::exchange(now, data.time));
        track.push_back(data.status);
        track.push_back(data.data1);
        if (data.Kind() != kProgramChange) track.push_back(data.data2);
    }
    // Delta 0, then the end-of-track event that the format demands.
    AppendBigEndian(track, 0x00FF2F00, 4);

    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
    AppendBigEndian(file, ticksPerQuarter, 2);
    for (const char letter : {'M', 'T', 'r', 'k'}) file.push_back(letter);
    AppendBigEndian(file, track.size(), 4);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

}  // namespace host
