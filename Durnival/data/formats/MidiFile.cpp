/*
 * Walks through a MIDI file from front to back and reports its contents to a listener. `MidiFile`
 * holds the unread rest of the bytes, and each read takes some off its front. A `TrackReader`
 * works on that same position, so the next track is looked for wherever the last one stopped. It
 * adds up delta times and keeps the running status for one track. Reads end in `Take`, which
 * throws rather than run past the end.
 */
#include "Durnival/data/formats/MidiFile.h"

#include <array>
#include <vector>

#include "platform/Failure.h"

namespace {

using ByteSpan = std::span<const std::uint8_t>;

constexpr std::uint8_t kStatusBit = 0x80;
constexpr std::uint8_t kDataBits = 0x7F;
constexpr std::uint8_t kEndOfExclusive = 0xF7;
/// Bytes for the wire, in packets of their own, which no style has a use for.
constexpr std::uint8_t kEscape = 0xF7;
constexpr int kSmpteDivision = 0x8000;

// A meta event whose data has one valid length. `ReadMeta` checks it first, so `ReportMeta` may
// index the data of these types without a test of its own.
struct FixedMeta {
    MetaType type;
    std::size_t length;
    const char* failure;
};

constexpr std::array kFixedMetas{
    FixedMeta{MetaType::SequenceNumber, 2, "SeqNum Length != 2"},
    FixedMeta{MetaType::EndOfTrack, 0, "META_EOT not null length"},
    FixedMeta{MetaType::Tempo, 3, "META_TEMPO != 3"},
    FixedMeta{MetaType::SmpteOffset, 5, "META_SMPTE != 5"},
    FixedMeta{MetaType::TimeSignature, 4, "META_TIMESIG != 4"},
    FixedMeta{MetaType::KeySignature, 2, "META_Keysig != 2"},
};

// The bytes 07 A1 20 give 0x07A120, or 500,000. More than four bytes would push the first ones
// out.
std::uint32_t BigEndian(ByteSpan bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

/// Reads the events of one track. The last of them may reach beyond the length that the track claims.
class TrackReader {
public:
    // With 1000 bytes left and a length of 300, 700 lie behind the track. The difference is signed
    // because the claimed length may exceed the file.
    TrackReader(MidiFile& file, std::uint32_t length, MidiListener& listener)
        : file_(file), listener_(listener), bytesBehind_(std::int64_t(file.BytesLeft()) - length) {}

    // The claimed length ends the loop, not the end-of-track event: bytes behind that event are
    // still read unless `SkipRest` disposes of them.
    void Read() {
        while (Remaining() > 0) ReadEvent();
    }

private:
    // Negative once an event has reached beyond the claimed length, which ends the loop in `Read`.
    std::int64_t Remaining() const { return std::int64_t(file_.BytesLeft()) - bytesBehind_; }

    // Each byte adds seven bits, and a set top bit announces another: 81 48 gives 1 * 128 + 72 =
    // 200. The limit is tested at each byte, so the value cannot overflow. Lengths are read this
    // way too.
    Tick ReadVarLen() {
        for (std::int64_t value = 0;;) {
            if (Remaining() < 1) throw Failure{"Tklen"};
            const std::uint8_t byte = file_.ReadByte();
            value = value << 7 | (byte & kDataBits);
            if (value > kLastTick) throw Failure{"Delta Time"};
            if (!(byte & kStatusBit)) return Tick(value);
        }
    }

    /// Some programs let a value overflow into the eighth bit.
    std::uint8_t ReadData() { return std::min(file_.ReadByte(), kDataBits); }

    void ReadEvent() {
        const Tick delta = ReadVarLen();
        // Compared by subtraction, as the sum itself could overflow.
        if (delta > kLastTick - time_) throw Failure{"Delta Time"};
        time_ += delta;

        if (Remaining() < 1) throw Failure{"tklen"};
        const std::uint8_t first = file_.ReadByte();
        // These kinds of event leave `runningStatus_` alone, so a data byte after them continues
        // the last channel message.
        if (first == kMetaEvent) return ReadMeta();
        if (first == kSystemMessage) return ReadSystemExclusive();
        if (first == kEscape) return file_.SkipBytes(ReadVarLen());
        if (first > kSystemMessage) throw Failure{"Meta Error"};

        if (first & kStatusBit) runningStatus_ = first;
        if (!runningStatus_) throw Failure{"Unkown Event"};
        // Without a status byte, `first` is already the first data byte. After 90 3C 64, an event
        // 40 64 is another note-on, for key 64.
        MfxData message{time_, runningStatus_, first & kStatusBit ? ReadData() : first, 0};
        if (DataByteCount(message) == 2) message.data2 = ReadData();
        listener_.Message(message);
    }

    void ReadSystemExclusive() {
        const ByteSpan data = file_.ReadBytes(ReadVarLen());
        if (data.empty() || data.back() != kEndOfExclusive) throw Failure{"Incomplete SysX"};
        // Filled with 0xF0 so that the first byte, which was consumed as the status, is in place.
        // The rest is overwritten.
        std::vector<std::uint8_t> whole(1 + data.size(), kSystemMessage);
        std::ranges::copy(data, whole.begin() + 1);
        listener_.SystemExclusive(time_, whole);
    }

    void ReadMeta() {
        const auto type = MetaType(file_.ReadByte());
        const std::size_t length = ReadVarLen();
        for (const FixedMeta& fixed : kFixedMetas) {
            if (type == fixed.type && length != fixed.length) throw Failure{fixed.failure};
        }
        if (type >= MetaType::Text && type <= MetaType::CuePoint) {
            const std::string_view text = file_.ReadText(length);
            return listener_.Text(time_, type, text.substr(0, text.find('\0')));
        }
        ReportMeta(type, file_.ReadBytes(length));
        if (type == MetaType::EndOfTrack) SkipRest();
    }

    void ReportMeta(MetaType type, ByteSpan data) {
        switch (type) {
        case MetaType::SequenceNumber:
            return listener_.SequenceNumber(time_, int(BigEndian(data)));
        case MetaType::ChannelPrefix:
            // The table sets no length for this type, so the data may be empty.
            if (!data.empty()) listener_.ChannelPrefix(time_, data[0]);
            return;
        case MetaType::EndOfTrack:
            return listener_.EndOfTrack(time_);
        case MetaType::Tempo:
            // A tempo of 0 would divide by zero and is passed over. 500,000 microseconds give 120
            // beats per minute.
            if (BigEndian(data) > 0) listener_.Tempo(time_, 60e6 / BigEndian(data));
            return;
        case MetaType::SmpteOffset:
            return listener_.SmpteOffset(time_, data.first<5>());
        case MetaType::TimeSignature:
            // The file holds the power of 2: 3 stands for eighths. Shifts of 31 or more do not fit
            // an int.
            if (data[1] >= std::numeric_limits<int>::digits) throw Failure{"Meter"};
            return listener_.TimeSignature(time_, data[0], 1 << data[1]);
        case MetaType::KeySignature:
            // The byte is signed: 0xFD is -3, three flats.
            return listener_.KeySignature(time_, std::int8_t(data[0]), data[1]);
        case MetaType::SequencerSpecific:
            return;
        default:
            return listener_.OtherMeta(time_, type, data);
        }
    }

    /// Zeros behind the end of a track would pass for messages under the running status. A track that claims more
    /// bytes than the file holds ends here.
    void SkipRest() {
        // Moves the track's end to the current position, so that nothing remains and `Read` stops.
        if (bytesBehind_ < 0) bytesBehind_ = std::int64_t(file_.BytesLeft());
        if (Remaining() < 1) return;
        // Reads from a copy, so the position stays put until the rest proves to be all zeros.
        // Otherwise it is read as events.
        const ByteSpan rest = MidiFile{file_}.ReadBytes(Remaining());
        if (std::ranges::all_of(rest, [](std::uint8_t byte) { return byte == 0; })) file_.SkipBytes(rest.size());
    }

    MidiFile& file_;
    MidiListener& listener_;
    std::int64_t bytesBehind_;  ///< negative when the track claims more than the file holds
    Tick time_ = 0;
    // 0 until the track's first status byte. A data byte before that is refused.
    std::uint8_t runningStatus_ = 0;
};

}  // namespace

void MidiFile::Read(MidiListener& listener) {
    if (ReadTag() != "MThd") throw Failure{"MThd"};
    if (ReadLong() != 6) throw Failure{"Header Len"};
    if (ReadShort() > 2) throw Failure{"Format"};
    const int trackCount = ReadShort();
    const int division = ReadShort();
    if (division == 0 || division & kSmpteDivision) throw Failure{"Division"};
    listener.Header(division);

    for (int track = 0; track < trackCount; ++track) {
        listener.TrackStart();
        // Tracks must follow one another directly: a chunk of another kind between them is
        // refused.
        if (ReadTag() != "MTrk") throw Failure{"MTrk"};
        const std::uint32_t length = ReadLong();
        TrackReader{*this, length, listener}.Read();
        listener.TrackEnd();
    }
}

// The view points into the file's bytes and lives no longer than they do.
std::string_view MidiFile::ReadText(std::size_t count) {
    return {reinterpret_cast<const char*>(ReadBytes(count).data()), count};
}

std::uint16_t MidiFile::ReadShort() {
    return BigEndian(Take(2, "EOF - read short"));
}

std::uint32_t MidiFile::ReadLong() {
    return BigEndian(Take(4, "EOF - read long"));
}

ByteSpan MidiFile::Take(std::size_t count, const char* failure) {
    // Tested before anything is taken, so a failed read leaves the position unchanged.
    if (count > rest_.size()) throw Failure{failure};
    const ByteSpan taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
}
