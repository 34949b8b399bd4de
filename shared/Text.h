// Small operations on texts. Parsing and case do not depend on the host's locale.
#pragma once

#include <System.h>

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// As printf, without a limit on the length.
std::string Format(const char* format, ...) PRINTF_LIKE(1);
std::string FormatList(const char* format, std::va_list arguments);

/// A pointer as a number for "%x".
inline unsigned AddressOf(const void* pointer) {
    return unsigned(reinterpret_cast<std::uintptr_t>(pointer));
}

/// The decimal number at the start of the text, after any white space. One that is too large saturates.
std::optional<int> ParseInt(std::string_view text);
/// Likewise; nothing for a number that is not finite.
std::optional<double> ParseReal(std::string_view text);

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

/// The pieces between the separators, without empty ones. They point into `text`.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = kWhiteSpace);

std::string_view TrimBlanks(std::string_view text);

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
