/*
 * Encodes events into the bytes of a format 1 MIDI file. Each event goes at once into the shared
 * buffer `data_`, while `items_` records its absolute time and its range there. `EndTrack` sorts
 * the items, turns times into deltas and appends a finished chunk to `chunks_`. `Write` ends the
 * open track before it puts the header in front, since the header needs the final track count.
 */
#include "Durnival/data/formats/MidiWriter.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "Durnival/data/StyleTrack.h"

namespace {

// The recursion emits the higher groups of seven bits first, with the top bit set on all but the
// last byte: 200 becomes 81 48.
void WriteVarLen(Bytes& out, std::uint32_t value, int more = 0) {
    if (value > 0x7F) WriteVarLen(out, value >> 7, 0x80);
    out.push_back((value & 0x7F) | more);
}

// The highest byte goes first, and bits beyond `width` bytes are lost: 6 in four bytes is 00 00 00
// 06.
void WriteBigEndian(Bytes& out, std::uint32_t value, int width) {
    while (width-- > 0) out.push_back(value >> 8 * width);
}

void WriteChunkHead(Bytes& out, std::string_view tag, std::uint32_t length) {
    for (const char letter : tag) out.push_back(letter);
    WriteBigEndian(out, length, 4);
}

}  // namespace

void MidiWriter::AddEvent(const MfxEvent& event) {
    const int channel = event.channel % kChannelCount;
    switch (event.type) {
    case MfxEventType::Note:
        AddMessage(event.time, kNoteOn | channel, event.note.key, event.note.velocity);
        // An end before the start marks a note as open. A note of no length still gets both
        // messages, and the stable sort keeps them in this order.
        if (EndOf(event) < event.time) return;
        return AddMessage(EndOf(event), kNoteOff | channel, event.note.key, event.note.releaseVelocity);
    case MfxEventType::KeyAft:
        return AddMessage(event.time, kKeyPressure | channel, event.keyAft.key, event.keyAft.pressure);
    case MfxEventType::Control:
        return AddMessage(event.time, kControlChange | channel, event.control.number, event.control.value);
    case MfxEventType::Patch:
        // The bank has to precede the program change, which picks from the bank selected last. A
        // negative bank sends no bank select.
        if (event.patch.bank >= 0) AddBank(event, kControlChange | channel);
        return AddMessage(event.time, kProgramChange | channel, event.patch.program);
    case MfxEventType::ChanAft:
        return AddMessage(event.time, kChannelPressure | channel, event.pressure);
    case MfxEventType::Wheel:
        // The centre is added because the event's value is relative to it. The low seven bits go
        // first, and `AddMessage` masks both parts.
        return AddMessage(event.time, kPitchWheel | channel, event.wheel + kWheelCentre,
                          (event.wheel + kWheelCentre) >> 7);
    case MfxEventType::RPN:
    case MfxEventType::NRPN:
        return AddParameter(event, kControlChange | channel);
    default:
        return;
    }
}

void MidiWriter::AddText(Tick time, MetaType type, std::string_view text) {
    InsertEvent(time, {kMetaEvent, int(type)});
    WriteVarLen(data_, text.size());
    data_.insert(data_.end(), text.begin(), text.end());
    // `InsertEvent` knew only the first two bytes, so the range is stretched over the length and
    // the text. Without this they would be missing from the track.
    items_.back().end = data_.size();
}

void MidiWriter::AddTempo(Tick time, int microsecondsPerQuarter) {
    // 600,000 is 0x0927C0 and goes out as 09 27 C0, as `InsertEvent` keeps the low byte of each
    // value.
    InsertEvent(time, {kMetaEvent, int(MetaType::Tempo), 3, microsecondsPerQuarter >> 16, microsecondsPerQuarter >> 8,
                       microsecondsPerQuarter});
}

void MidiWriter::AddTimeSignature(Tick time, int numerator, int denominator, int clocksPerClick,
                                  int thirtySecondsPerQuarter) {
    // The format wants the power of 2: 4 is halved to 2, which has 2 bits, and 8 to 4, which has
    // 3. 6 gives 2, like 4.
    const int halvings = int(std::bit_width(unsigned(denominator) / 2));
    InsertEvent(time, {kMetaEvent, int(MetaType::TimeSignature), 4, numerator, halvings, clocksPerClick,
                       thirtySecondsPerQuarter});
}

void MidiWriter::AddKeySignature(Tick time, int sharps, int mode) {
    InsertEvent(time, {kMetaEvent, int(MetaType::KeySignature), 2, sharps, mode});
}

void MidiWriter::EndTrack() {
    if (items_.empty()) return;
    // Stable, because the order within a tick carries meaning, as with a bank select before its
    // program change.
    std::ranges::stable_sort(items_, {}, &Item::time);
    // Goes in after the sort, when the last item has the latest time, and so needs no sorting
    // itself.
    InsertEvent(items_.back().time, {kMetaEvent, int(MetaType::EndOfTrack), 0});

    Bytes track;
    for (Tick now = 0; const Item& item : items_) {
        // `exchange` yields the previous time and stores this one: times 0, 100, 100 give deltas
        // 0, 100, 0. The sort keeps them from being negative.
        WriteVarLen(track, item.time - std::exchange(now, item.time));
        track.insert(track.end(), data_.data() + item.begin, data_.data() + item.end);
    }
    WriteChunkHead(chunks_, "MTrk", track.size());
    chunks_.insert(chunks_.end(), track.begin(), track.end());
    ++trackCount_;
    // With no items left, another `EndTrack` does nothing, so `Write` may follow one directly.
    items_.clear();
    data_.clear();
}

Bytes MidiWriter::Write(int division) {
    EndTrack();
    Bytes file;
    WriteChunkHead(file, "MThd", 6);
    for (const int word : {1, trackCount_, division}) WriteBigEndian(file, word, 2);
    file.insert(file.end(), chunks_.begin(), chunks_.end());
    return file;
}

void MidiWriter::InsertEvent(Tick time, std::initializer_list<int> bytes) {
    // The range is taken from the size of `data_` before the bytes are added, and so must come
    // first. Offsets stay valid when the buffer grows.
    items_.push_back({std::max(time, 0), data_.size(), data_.size() + bytes.size()});
    for (const int byte : bytes) data_.push_back(std::uint8_t(byte));
}

void MidiWriter::AddMessage(Tick time, int status, int data1, int data2) {
    // The masks keep the top bit clear, as a reader would take a byte that has it for a status.
    if (DataByteCount({.status = std::uint8_t(status)}) == 1) return InsertEvent(time, {status, data1 & 0x7F});
    InsertEvent(time, {status, data1 & 0x7F, data2 & 0x7F});
}

void MidiWriter::AddBank(const MfxEvent& event, int status) {
    const int bank = event.patch.bank;
    const BankSelect method = event.patch.method;
    if (method == BankSelect::Controller0) AddMessage(event.time, status, kBankMsb, bank);
    // Bank 130 is sent as 1 and 2, since 130 = 1 * 128 + 2. The mask in `AddMessage` drops the
    // upper bits of the second half.
    if (method == BankSelect::Both) AddMessage(event.time, status, kBankMsb, bank >> 7);
    if (method == BankSelect::Both || method == BankSelect::Controller32)
        AddMessage(event.time, status, kBankLsb, bank);
}

// The parameter is selected before its value is sent, because data entry applies to the parameter
// selected last. A value of 300 goes out as 2 and 44.
void MidiWriter::AddParameter(const MfxEvent& event, int status) {
    const bool registered = event.type == MfxEventType::RPN;
    AddMessage(event.time, status, registered ? kRpnLsb : kNrpnLsb, event.parameter.number);
    AddMessage(event.time, status, registered ? kRpnMsb : kNrpnMsb, event.parameter.number >> 7);
    AddMessage(event.time, status, kDataEntryMsb, event.parameter.value >> 7);
    AddMessage(event.time, status, kDataEntryLsb, event.parameter.value);
}
