/*
 * Checks byte text and converts it to UTF-8. is_valid_utf8 walks a string one encoded character at
 * a time, and has_high_bytes tells whether any byte is outside ASCII. windows1252_to_utf8
 * re-encodes single-byte text, taking 0x80 to 0x9F from a table and treating every other byte as
 * the code point of the same value.
 */
#include "records/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace quorvel {

// Accepts only well-formed UTF-8 of one to four bytes per character; a stray continuation byte or
// a lead byte of 0xF8 or above fails at once.
bool is_valid_utf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, which must be inside the string; E2 82
        // alone has i = 0, extra = 2 and size 2, so it is refused.
        if (i + static_cast<std::size_t>(extra) >= bytes.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr std::array<std::uint32_t, 4> smallest = {0, 0x80, 0x800, 0x10000};
        // Example: C0 80 decodes to 0 with one extra byte, which is below 0x80, the least two-byte
        // value, so it fails.
        if (code < smallest[static_cast<std::size_t>(extra)]) return false; // overlong
        // Values past the Unicode range and the surrogate range are refused even when correctly
        // shaped.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

namespace {

// Writes at most three bytes, which is enough for every value windows1252_to_utf8 passes; for
// example, 0xE9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
void append_utf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// 0x80 to 0x9F of Windows-1252; the five unassigned bytes become the replacement character.
constexpr std::array<std::uint16_t, 32> windows1252_high = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

} // namespace

std::string windows1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes 0x80 to 0x9F index the table at b − 0x80; all others, ASCII included, keep their
        // own value as the code point.
        if (b >= 0x80 && b < 0xA0)
            append_utf8(out, windows1252_high[b - 0x80]);
        else
            append_utf8(out, b);
    }
    return out;
}

bool has_high_bytes(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace quorvel
