/*
 * Writes texts and channel events to a COM stream as little-endian bytes and reads them back. All
 * transfers end in `WriteBytes` or `ReadBytes`, which turn a short one into a `Failure`, so
 * callers check no results. An event is a header of fixed size, then a payload whose layout
 * follows from the type byte in that header. No marker separates the fields, so writer and reader
 * must agree on their order and widths.
 */
#include "shared/Streams.h"

#include <algorithm>

namespace {

// The length prefix holds the length's own bytes, lowest first, and goes on while the last one has its top bit set.
constexpr int kPrefixBytes = 4;
constexpr std::uint32_t kMore = 0x80;
// The least length that padding can produce: 256 to 383 all become 384. `rS` strips NULs from this
// length on, so a shorter text keeps those it ends with.
constexpr std::uint32_t kShortestPaddedLength = 0x180;

/// The least length from `length` on in which every byte below the highest has its top bit set.
std::uint32_t ExpressibleLength(std::uint32_t length) {
    // From the higher bytes down, since raising a byte clears those below it, which then need
    // their own top bit: 0x10000 becomes 0x18000, then 0x18080. The highest byte in use stays as
    // it is.
    for (int shift = 8 * (kPrefixBytes - 2); shift >= 0; shift -= 8) {
        if (length >> shift > 0xFF && !(length >> shift & kMore))
            length = ((length >> shift & ~0xFFu) | kMore) << shift;
    }
    return length;
}

// `ReadPayload` must take the same fields in the same order, or whatever follows in the stream is
// misread. A note takes 7 bytes, a patch 4.
void WritePayload(StreamRef stream, const MfxEvent& event) {
    switch (event.type) {
    case MfxEventType::Note:
        wBYTE(stream, event.note.key);
        wBYTE(stream, event.note.velocity);
        wBYTE(stream, event.note.releaseVelocity);
        return wDWORD(stream, event.note.duration);
    case MfxEventType::KeyAft:
    case MfxEventType::Control:
        wBYTE(stream, event.control.number);
        return wBYTE(stream, event.control.value);
    case MfxEventType::Patch:
        wBYTE(stream, event.patch.program);
        wBYTE(stream, std::uint8_t(event.patch.method));
        return wShort(stream, event.patch.bank);
    case MfxEventType::ChanAft:
        return wBYTE(stream, event.pressure);
    case MfxEventType::Wheel:
        return wShort(stream, event.wheel);
    case MfxEventType::RPN:
    case MfxEventType::NRPN:
        wWORD(stream, event.parameter.number);
        return wWORD(stream, event.parameter.value);
    default:
        throw Failure{"Write Error: wEvent"};
    }
}

void ReadPayload(StreamRef stream, MfxEvent& event) {
    switch (event.type) {
    case MfxEventType::Note:
        // Inside braces the reads run from left to right. As arguments in parentheses they could
        // run in any order and swap fields.
        event.note = {rBYTE(stream), rBYTE(stream), rBYTE(stream), rDWORD(stream)};
        return;
    case MfxEventType::KeyAft:
    case MfxEventType::Control:
        event.control = {rBYTE(stream), rBYTE(stream)};
        return;
    case MfxEventType::Patch:
        event.patch = {rBYTE(stream), BankSelect(rBYTE(stream)), rShort(stream)};
        return;
    case MfxEventType::ChanAft:
        event.pressure = rBYTE(stream);
        return;
    case MfxEventType::Wheel:
        event.wheel = rShort(stream);
        return;
    case MfxEventType::RPN:
    case MfxEventType::NRPN:
        // The value was stored as 16 raw bits, and the cast restores its sign: 0xFFFF becomes -1.
        event.parameter = {rWORD(stream), std::int16_t(rWORD(stream))};
        return;
    default:
        throw Failure{"Load Error: rEvent"};
    }
}

}  // namespace

// Takes no reference on the stream, so the caller must keep it alive while the `StreamRef` or a
// copy is in use.
StreamRef::StreamRef(IStream* stream) : stream_(stream) {
    if (!stream) throw Failure{"Error: NULL-Stream"};
}

void StreamRef::WriteBytes(const void* data, std::size_t size, const char* primitive) const {
    ULONG written = 0;
    if (stream_->Write(data, size, &written) != S_OK || written != size) {
        throw Failure{std::string{"Write Error: "} + primitive};
    }
}

void StreamRef::ReadBytes(void* data, std::size_t size, const char* primitive) const {
    ULONG read = 0;
    // A read at the end of the stream can succeed with fewer bytes, so the count is tested too.
    if (stream_->Read(data, size, &read) != S_OK || read != size)
        throw Failure{std::string{"Load Error: "} + primitive};
}

void wS(StreamRef stream, std::string_view text) {
    std::string padded{text};
    padded.resize(ExpressibleLength(text.size()));
    // 384 is 0x180 and goes out as 0x80, 0x01. 200 is 0xC8, whose top bit promises another byte,
    // so a zero follows it.
    for (int i = 0; i < kPrefixBytes; ++i) {
        const std::uint8_t byte = padded.size() >> 8 * i;
        wBYTE(stream, byte);
        if (!(byte & kMore)) break;
    }
    if (!padded.empty()) stream.WriteBytes(padded.data(), padded.size(), "wS");
}

std::string rS(StreamRef stream, const char* primitive) {
    std::uint32_t length = 0;
    for (int i = 0; i < kPrefixBytes; ++i) {
        const std::uint32_t byte = rBYTE(stream);
        length |= byte << 8 * i;
        if (!(byte & kMore)) break;
    }
    if (std::int32_t(length) < 0) return {};

    // In pieces, so that a damaged prefix cannot make us allocate more than the stream holds.
    constexpr std::size_t kPiece = 4096;
    std::string text;
    while (text.size() < length) {
        const std::size_t start = text.size();
        text.resize(std::min<std::size_t>(length, start + kPiece));
        stream.ReadBytes(text.data() + start, text.size() - start, primitive);
    }
    // In a text of nothing but NULs the search gives npos, and npos + 1 is 0, so all of it is
    // erased.
    if (length >= kShortestPaddedLength) text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

void wEvent(StreamRef stream, const MfxEvent& event) {
    try {
        wLONG(stream, event.time);
        wBYTE(stream, event.port);
        wBYTE(stream, event.channel);
        wBYTE(stream, std::uint8_t(event.type));
        WritePayload(stream, event);
    } catch (const Failure& inner) {
        throw Failure{"Write Error: wEvent / " + inner.text};
    }
}

MfxEvent rEvent(StreamRef stream) {
    try {
        MfxEvent event{rLONG(stream), rBYTE(stream), rBYTE(stream), MfxEventType(rBYTE(stream)), {}};
        ReadPayload(stream, event);
        return event;
    } catch (const Failure& inner) {
        throw Failure{"Write Error: rEvent / " + inner.text};
    }
}
