/*
 * Formats, parses, splits and compares texts without keeping any state. Case folding covers the
 * ASCII letters alone, so bytes of other alphabets compare as they are. Both parsers skip leading
 * white space and one plus sign, then read as far as the number goes: "12abc" gives 12.
 */
#include "shared/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

/// Drops what may stand before a number and std::from_chars does not take.
std::string_view NumberStart(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    return text;
}

}  // namespace

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* format, std::va_list arguments) {
    // The first pass only measures, and it uses up its argument list, so it works on a copy. A
    // format error gives a negative length and thus an empty text.
    std::va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, again);
    va_end(again);
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    text = NumberStart(text);
    int value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc::invalid_argument) return std::nullopt;
    if (error == std::errc{}) return value;
    // Out of range, so the sign picks the limit: "-3000000000" gives -2147483648.
    return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

std::optional<double> ParseReal(std::string_view text) {
    text = NumberStart(text);
    double value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    // std::from_chars accepts "inf" and "nan", hence the second test. Unlike in `ParseInt`, a
    // number out of range gives nothing.
    if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> words;
    for (std::size_t end = 0, start; (start = text.find_first_not_of(separators, end)) != text.npos;) {
        end = std::min(text.find_first_of(separators, start), text.size());
        words.push_back(text.substr(start, end - start));
    }
    return words;
}

std::string_view TrimBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // If nothing is left, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower{text};
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix is compared whole and differs by its length.
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. Inserted text is not searched again, so
    // replacing "a" by "aa" ends.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}
