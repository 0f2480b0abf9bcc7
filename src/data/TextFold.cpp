#include "data/TextFold.h"

#include <cstdint>

namespace {

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point at `i` and its length in bytes; 0 for a byte that does not start a well-formed one.
int Decode(std::string_view s, std::size_t i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
    const std::uint8_t b = byte(i);
    int length = 0;
    if (b < 0x80) {
        c = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        c = b & 0x1F;
        length = 2;
    } else if ((b & 0xF0) == 0xE0) {
        c = b & 0x0F;
        length = 3;
    } else if ((b & 0xF8) == 0xF0) {
        c = b & 0x07;
        length = 4;
    } else {
        return 0;
    }
    if (i + static_cast<std::size_t>(length) > s.size()) return 0;
    for (int k = 1; k < length; ++k) {
        const std::uint8_t next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) return 0;
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

// The simple fold of one code point (the full folds are handled by the caller).
char32_t FoldOne(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0xC0) return c == 0xB5 ? 0x3BC : c;  // micro sign -> Greek mu
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    if (c < 0x100) return c;
    if (c <= 0x17F) {
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149) return c;
        if (c == 0x178) return 0xFF;
        if (c == 0x17F) return 's';
        // Pairs start on an even code point except in the two runs that start on an odd one.
        const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddRun) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x370 && c <= 0x3FF) {
        if (c == 0x386) return 0x3AC;
        if (c >= 0x388 && c <= 0x38A) return c + 0x25;
        if (c == 0x38C) return 0x3CC;
        if (c == 0x38E || c == 0x38F) return c + 0x3F;
        if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 0x20;
        if (c == 0x3C2) return 0x3C3;
        return c;
    }
    if (c >= 0x400 && c <= 0x52F) {
        if (c <= 0x40F) return c + 0x50;
        if (c <= 0x42F) return c + 0x20;
        if (c < 0x460) return c;
        if (c == 0x4C0) return 0x4CF;
        const bool oddRun = c >= 0x4C1 && c <= 0x4CE;
        const bool paired = (c <= 0x481) || (c >= 0x48A && c <= 0x4BF) || oddRun || c >= 0x4D0;
        if (!paired) return c;
        if (oddRun) return (c % 2 == 1) ? c + 1 : c;
        return (c % 2 == 0) ? c + 1 : c;
    }
    return c;
}

}  // namespace

std::string TextFold::Fold(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {  // the common case, without decoding
            out += static_cast<char>(b >= 'A' && b <= 'Z' ? b + 0x20 : b);
            ++i;
            continue;
        }
        char32_t c = 0;
        const int length = Decode(utf8, i, c);
        if (length == 0) {
            out += utf8[i++];
            continue;
        }
        i += static_cast<std::size_t>(length);
        if (c == 0xDF || c == 0x1E9E) {  // sharp s
            out += "ss";
        } else if (c == 0x130) {  // capital I with dot: i and the combining dot
            out += 'i';
            Append(out, 0x307);
        } else if (c == 0x149) {
            Append(out, 0x2BC);
            out += 'n';
        } else {
            Append(out, FoldOne(c));
        }
    }
    return out;
}

bool TextFold::Contains(std::string_view text, std::string_view foldedNeedle) {
    if (foldedNeedle.empty()) return true;
    return Fold(text).find(foldedNeedle) != std::string::npos;
}
