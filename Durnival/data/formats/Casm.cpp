/*
 * Finds the CASM section and reads its nested chunks: CASM holds CSEG chunks, and each of these
 * starts with an Sdec of section names, followed by the channel records. Each level counts its
 * declared length down by the header and contents of every chunk read. An unexpected tag throws,
 * so the caller never gets a partial list.
 */
#include "Durnival/data/formats/Casm.h"

#include <algorithm>

#include "platform/Failure.h"

namespace {

constexpr std::int64_t kChunkHeaderSize = 8;
// The sum of what ReadCtab reads: 1 + 8 + 1 + 1 + 2 + 5 + 8 single bytes.
constexpr std::size_t kCtabSize = 26;
constexpr std::size_t kVoiceNameSize = 8;
constexpr std::size_t kLongestSdec = 1023;

std::string ReadName(MidiFile& file, std::size_t size) {
    const std::string_view text = file.ReadText(size);
    return std::string{text.substr(0, text.find('\0'))};
}

/// Returns the length of the chunk's contents.
std::uint32_t OpenChunk(MidiFile& file, const char* tag) {
    if (file.ReadTag() != tag) throw Failure{tag};
    return file.ReadLong();
}

/// Style editors leave padding, or chunks of their own, between the tracks and the section.
void SkipToCasm(MidiFile& file) {
    // The search reads through a copy, so `file` stays in place until the offset is known.
    const std::size_t offset = MidiFile{file}.ReadText(file.BytesLeft()).find("CASM");
    if (offset == std::string_view::npos) throw Failure{"CASM"};
    file.SkipBytes(offset);
}

CtabRecord ReadCtab(std::span<const std::uint8_t> contents) {
    std::array<std::uint8_t, kCtabSize> padded{};
    std::copy_n(contents.begin(), std::min(contents.size(), kCtabSize), padded.begin());
    MidiFile in{padded};
    // Braced initializers are evaluated from left to right, so the order of these lines is the
    // byte order in the file.
    return {.sourceChannel = in.ReadByte(),
            .voiceName = ReadName(in, kVoiceNameSize),
            .destinationChannel = in.ReadByte(),
            .editable = in.ReadByte(),
            .noteMute = in.ReadShort(),
            .chordMute = {in.ReadByte(), in.ReadByte(), in.ReadByte(), in.ReadByte(), in.ReadByte()},
            .sourceChordRoot = in.ReadByte(),
            .sourceChordType = in.ReadByte(),
            .transpositionRule = in.ReadByte(),
            .transpositionTable = in.ReadByte(),
            .highKey = in.ReadByte(),
            .noteLow = in.ReadByte(),
            .noteHigh = in.ReadByte(),
            .retriggerRule = in.ReadByte()};
}

CasmSegment ReadCseg(MidiFile& file, std::int64_t remaining) {
    const std::uint32_t sdecLength = OpenChunk(file, "Sdec");
    if (sdecLength > kLongestSdec) throw Failure{"Sdec"};
    CasmSegment segment{ReadName(file, sdecLength)};
    // A segment of 48 bytes with the names "Main A" has 48 - 14 = 34 left, just enough for one
    // full Ctab.
    remaining -= kChunkHeaderSize + sdecLength;

    while (remaining > 0) {
        const std::string tag{file.ReadTag()};
        const std::uint32_t length = file.ReadLong();
        if (tag != "Ctab" && tag != "Cntt") throw Failure{"Unknown CSEG chunk '" + tag + "'"};
        // Taking the whole chunk puts `file` at the next one, whatever the record's size. A Cntt
        // is passed over this way.
        const auto contents = file.ReadBytes(length);
        if (tag == "Ctab") segment.records.push_back(ReadCtab(contents));
        remaining -= kChunkHeaderSize + length;
    }
    return segment;
}

}  // namespace

std::vector<CasmSegment> ReadCasm(MidiFile& file) {
    SkipToCasm(file);
    std::vector<CasmSegment> segments;
    for (std::int64_t remaining = OpenChunk(file, "CASM"); remaining > 0;) {
        const std::uint32_t length = OpenChunk(file, "CSEG");
        segments.push_back(ReadCseg(file, length));
        remaining -= kChunkHeaderSize + length;
    }
    return segments;
}
