// What the arranger's stored records have in common.
#pragma once

#include <vector>

#include "shared/NoteValues.h"
#include "shared/Streams.h"

/// Of filter states, arrangement files and preset files. The older one knew no phrases, arpeggios or live input.
inline constexpr int kRecordVersion = 3;
inline constexpr int kOldRecordVersion = 2;

constexpr bool IsKnownRecordVersion(int version) {
    return version == kRecordVersion || version == kOldRecordVersion;
}

/// A count, then that many items. The list grows with what the stream really holds.
template <class ReadItem>
auto ReadList(StreamRef stream, ReadItem readItem, int limit = std::numeric_limits<int>::max()) {
    std::vector<decltype(readItem())> items;
    for (int left = std::min(rI(stream), limit); left > 0; --left) items.push_back(readItem());
    return items;
}

template <class Item, class WriteItem>
void WriteList(StreamRef stream, const std::vector<Item>& items, WriteItem writeItem) {
    wI(stream, int(items.size()));
    for (const Item& item : items) writeItem(item);
}

// A damaged value gives way to a harmless one, so that the rest of the project is not lost over it.

template <class T>
constexpr T UpToOr(int value, T last, T fallback) {
    return value >= 0 && value <= int(last) ? T(value) : fallback;
}

constexpr std::uint8_t CheckedDataByte(std::uint8_t value) {
    return std::min<std::uint8_t>(value, 127);
}

constexpr std::uint8_t CheckedChannel(int channel, std::uint8_t fallback = 0) {
    return UpToOr<std::uint8_t>(channel, kChannelCount - 1, fallback);
}

constexpr QuantizeIndex CheckedQuantize(int index) {
    return UpToOr<QuantizeIndex>(index, NoteValueTable.size() - 1, 0);
}
