/*
 * Encodes and decodes form data byte by byte: ASCII letters and digits stand for themselves, a
 * space becomes a plus sign, and other bytes become a percent sign with two hex digits.
 */
#include "shared/UrlCoding.h"

#include <charconv>

#include "shared/MemoryStream.h"
#include "shared/Text.h"

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    // Unsigned, since a negative char would be widened with its sign and print more than two
    // digits.
    for (const unsigned char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            encoded += char(c);
        } else {
            encoded += c == ' ' ? "+" : Format("%%%02x", c);
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both characters must be hex digits. Otherwise the percent sign is kept as it stands, as
        // in "100%" or "%zz".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += char(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

void UrlDecodeFile(IStream& source, StreamRef target) {
    const Bytes encoded = ReadToEnd(source);
    const std::string decoded = UrlDecode(std::string{encoded.begin(), encoded.end()});
    target.WriteBytes(decoded.data(), decoded.size(), "UrlDecodeFile");
}
