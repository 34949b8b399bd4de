// The parsers of ConversionTables.h.
#include <numeric>

#include "Durnival/data/ConversionTables.h"
#include "shared/Text.h"

namespace {

// How much of a line is read; what lies beyond is dropped without a report.
constexpr std::size_t kLineLimit = 1023;
constexpr std::size_t kNameLineLimit = 1999;

/// The lines that are no comments, empty ones included, each cut at `limit`.
std::vector<std::string_view> LinesOf(std::string_view text, std::size_t limit) {
    // The views point into `text`, which must outlive them.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        // The end is found before the line is cut, so the rest of an overlong line isn't taken for
        // a line of its own. The last line needs no line break.
        end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, std::min(end - start, limit));
        // Only a '#' in the first column makes a comment. Cutting at the carriage return lets
        // files with Windows line ends parse like the others.
        if (!line.starts_with('#')) lines.push_back(line.substr(0, line.find('\r')));
    }
    return lines;
}

/// The numbers in `count` words from `first` on. Whatever follows them is ignored.
template <std::size_t count>
std::optional<std::array<int, count>> NumbersOf(const std::vector<std::string_view>& words, std::size_t first) {
    // All or nothing: too few words, or one that doesn't parse as a number, give no result.
    if (words.size() < first + count) return std::nullopt;
    std::array<int, count> numbers;
    for (int& number : numbers) {
        const std::optional<int> parsed = ParseInt(words[first++]);
        if (!parsed) return std::nullopt;
        number = *parsed;
    }
    return numbers;
}

bool IsKey(int number) {
    return number >= 0 && number < kKeyCount;
}

std::vector<MegaVoiceVelocityRange> ParseVelocityRanges(std::string_view line) {
    std::vector<MegaVoiceVelocityRange> ranges;
    for (const std::string_view word : SplitWords(line)) {
        // The keyword itself is no range and drops out here, as does a malformed word, without a
        // report. "1:20:30:40" gives low 1, high 20 and the output range 30 to 40.
        if (const auto numbers = NumbersOf<4>(SplitWords(word, ":"), 0)) {
            const auto [low, high, outputLow, outputHigh] = *numbers;
            ranges.push_back({low, high, outputLow, outputHigh});
        }
    }
    return ranges;
}

std::vector<std::uint8_t> ParseGroupKeys(std::string_view line) {
    const std::vector<std::string_view> words = SplitWords(line, " ,\t");
    std::vector<std::uint8_t> keys;
    // Words 0 and 1 are the keyword and the group's name.
    for (std::size_t index = 2; index < words.size(); ++index) {
        // A word that is no number becomes -1 and fails the key test, so it is skipped just as a
        // number out of range is.
        if (const int key = ParseInt(words[index]).value_or(-1); IsKey(key)) keys.push_back(std::uint8_t(key));
    }
    return keys;
}

}  // namespace

DrumConversionTable::DrumConversionTable(std::array<int, 2> bankNumbers)
    : bank{std::max(bankNumbers[0], -1), std::max(bankNumbers[1], -1)} {
    // Each key starts out mapped to itself, so a block needs to list only the keys that change.
    std::iota(map.begin(), map.end(), 0);
}

ParsedTable<MegaVoiceEntry> ParseMegaVoiceConversion(std::string_view text) {
    ParsedTable<MegaVoiceEntry> table;
    for (const std::string_view line : LinesOf(text, kLineLimit)) {
        if (StartsWithIgnoringCase(line, "PATCH ")) {
            if (const auto numbers = NumbersOf<6>(SplitWords(line), 1)) {
                const auto [bank, program, gmBank, gmProgram, keyLow, keyHigh] = *numbers;
                table.entries.push_back({bank, program, gmBank, gmProgram, keyLow, keyHigh});
            } else {
                table.illegalLines.emplace_back(line);
            }
        } else if (StartsWithIgnoringCase(line, "VELOCITY ") && !table.entries.empty()) {
            // Belongs to the latest entry and replaces any ranges it already had. Before the first
            // entry such a line is ignored.
            table.entries.back().velocityRanges = ParseVelocityRanges(line);
        }
    }
    return table;
}

ParsedTable<DrumConversionTable> ParseDrumConversion(std::string_view text) {
    ParsedTable<DrumConversionTable> table;
    for (const std::string_view line : LinesOf(text, kLineLimit)) {
        const bool opensBlock = StartsWithIgnoringCase(line, "BANK ");
        // Whatever stands before the first block is skipped without a report.
        if (!opensBlock && table.entries.empty()) continue;

        // A block's header has its two numbers behind the keyword, while a key pair starts with
        // them.
        const auto numbers = NumbersOf<2>(SplitWords(line), opensBlock ? 1 : 0);
        if (numbers && opensBlock) {
            table.entries.emplace_back(*numbers);
        } else if (numbers && std::ranges::all_of(*numbers, IsKey)) {
            const auto [from, to] = *numbers;
            // Both numbers have passed the key test, which `from` needs as an index. "36 35" sends
            // key 36 to 35, and a later line for the same key wins.
            table.entries.back().map[from] = std::uint8_t(to);
        } else {
            table.illegalLines.emplace_back(line);
        }
    }
    return table;
}

ParsedTable<DrumGroupEntry> ParseNameConversion(std::string_view text) {
    ParsedTable<DrumGroupEntry> table;
    for (const std::string_view line : LinesOf(text, kNameLineLimit)) {
        if (!StartsWithIgnoringCase(line, "Group")) continue;
        if (const auto words = SplitWords(line); words.size() >= 2) {
            // A group without usable keys is entered all the same, with an empty list.
            table.entries.push_back({std::string{words[1]}, ParseGroupKeys(line)});
        } else {
            table.illegalLines.emplace_back(line);
        }
    }
    return table;
}
