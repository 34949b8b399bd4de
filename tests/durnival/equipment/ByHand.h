/*
 * Turns a readable text into the bytes of a stream, so that tests can write down a binary format
 * by hand.
 */
#pragma once

#include <cctype>
#include <string_view>

#include "shared/MemoryStream.h"

/// Bytes written out: pairs of hexadecimal digits, #12 for a 32-bit number, and 'texts' behind their length.
inline Bytes ByHand(std::string_view text) {
    Bytes bytes;
    while (!text.empty()) {
        // Blanks and other characters without a meaning are skipped one at a time.
        std::size_t used = 1;
        if (text[0] == '\'') {
            const std::string_view quoted = text.substr(1, text.find('\'', 1) - 1);
            // The length is a single byte, so a text can have 255 characters at most.
            bytes.push_back(quoted.size());
            bytes.insert(bytes.end(), quoted.begin(), quoted.end());
            used = quoted.size() + 2;
        } else if (text[0] == '#') {
            const int number = std::stoi(std::string{text.substr(1, 12)}, &used);
            // Lowest byte first: #258 gives 02 01 00 00.
            for (const int shift : {0, 8, 16, 24}) bytes.push_back(number >> shift);
            // stoi did not count the '#'.
            ++used;
        } else if (std::isxdigit(text[0])) {
            bytes.push_back(std::stoi(std::string{text.substr(0, used = 2)}, nullptr, 16));
        }
        text.remove_prefix(used);
    }
    return bytes;
}
