/*
 * Answers the calls that a module makes to its host. Events that the module creates or clones
 * belong to `lent_` until releaseEvent, while sending one stores a separate copy, so a sent event
 * must still be released. Questions about tempo and meter go to `song`, whose bars and beats count
 * from 1 where the module's count from 0.
 */
#include "tests/host/windows/ModuleContext.h"

#include <ostream>

#include "shared/Text.h"

void PrintTo(const HostMidiEvent& event, std::ostream* out) {
    *out << Format("\n%d: %02X channel %d data %d %d %d length %d%s", event.time, event.status, event.channel,
                   event.data1, event.data2, event.data3, event.length, event.immediate ? " immediate" : "");
    for (const int byte : event.sysex) *out << Format(" %02X", byte);
}

namespace host {

HostMidiEvent HostNote(const MfxEvent& event) {
    const MfxEvent::Note note = event.note;
    return {event.time, kNoteOn, event.channel, note.key, note.velocity, note.releaseVelocity, Tick(note.duration)};
}

HostMidiEvent* ModuleContext::Lend(const HostMidiEvent& event) {
    const std::lock_guard lock{mutex_};
    // Counts down under the same lock as the map: with 2 set, the next two requests get null and
    // the third succeeds.
    if (failures > 0) {
        --failures;
        return nullptr;
    }
    auto copy = std::make_unique<HostMidiEvent>(event);
    HostMidiEvent* lent = copy.get();
    lent_[lent] = std::move(copy);
    return lent;
}

HostMidiEvent* ModuleContext::createEvent(int status, int data1, int data2, Tick length) {
    return Lend({.status = status, .data1 = data1, .data2 = data2, .length = length});
}

HostMidiEvent* ModuleContext::createSysex(const void* bytes, int length) {
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    return Lend({.status = kSystemMessage, .sysex = Bytes(first, first + length)});
}

void ModuleContext::releaseEvent(HostMidiEvent* event) {
    const std::lock_guard lock{mutex_};
    // Erasing frees the event. An unknown pointer, or one released before, is only counted.
    if (lent_.erase(event) == 0) ++strayReleases;
}

ModuleResult ModuleContext::sendTimed(HostMidiEvent* event) {
    sentTimed.push_back(*event);
    return kAccepted;
}

ModuleResult ModuleContext::sendLive(HostMidiEvent* event) {
    sentLive.push_back(*event);
    return kAccepted;
}

ModuleResult ModuleContext::tempoAt(int index, Tick* ticks, int* tempo) {
    // An empty optional equals no index, so every index then goes on to `song`.
    if (index == unreadableTempo) return kRefused;
    return SUCCEEDED(song.GetTempoAt(index, ticks, tempo)) ? kAccepted : kRefused;
}

ModuleResult ModuleContext::ticksToBars(Tick ticks, int* bar, int* beat, int* tick) {
    song.TicksToMBT(ticks, bar, beat, tick);
    // The start of the song is bar 1, beat 1 there and 0, 0 here; barsToTicks adds the 1 again.
    --*bar;
    --*beat;
    return kAccepted;
}

Tick ModuleContext::barsToTicks(int bar, int beat, int tick) {
    return song.MBTToTicks(bar + 1, beat + 1, tick);
}

ModuleResult ModuleContext::meterAt(int index, int* numerator, int* denominator) {
    int measure = 0;
    // The denominator as a power of two: 3 stands for 1 << 3 = 8.
    int code = 0;
    if (FAILED(song.GetMeterAt(index, &measure, numerator, &code))) return kRefused;
    *denominator = 1 << code;
    return kAccepted;
}

}  // namespace host
