// The readers that meet bytes from outside, each with what the plug-ins go on to do with the result.
#pragma once

#include <span>

#include "shared/MemoryStream.h"

namespace fuzz {

/// An input is a file, and behind it these two bytes.
struct Choices {
    std::uint8_t reader = 0;  ///< the variant of the reader, and its options
    std::uint8_t host = 0;    ///< how the result is played: see `Stage`
};

Bytes MakeInput(Bytes file, Choices choices);

struct Target {
    /// False when the file is refused. A fault that no sanitizer reports is thrown.
    bool Run(std::span<const std::uint8_t> input) const;

    const char* name;
    bool (*readAndPlay)(const Bytes& file, Choices choices);
    std::vector<Bytes> (*seeds)();  ///< inputs that load
};

extern const std::array<Target, 9> kTargets;

// The values of `Choices::reader` that seeds need too.
inline constexpr int kMidiReaderCount = 5;  ///< the four `MidiImportType`s, then command text
inline constexpr int kMultipad = 1, kConvertToGm = 2, kFixMissing = 4;
inline constexpr std::array kTableExtensions{"meg", "drm", "nam"};

}  // namespace fuzz
