#include "data/TextFold.h"

#include <cstdint>

#include "engine/Utf8.h"

namespace {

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
        const std::size_t length = engine::utf8::Decode(utf8, i, c);
        if (length == 0) {
            out += utf8[i++];
            continue;
        }
        i += length;
        if (c == 0xDF || c == 0x1E9E) {  // sharp s
            out += "ss";
        } else if (c == 0x130) {  // capital I with dot: i and the combining dot
            out += 'i';
            engine::utf8::Append(out, 0x307);
        } else if (c == 0x149) {
            engine::utf8::Append(out, 0x2BC);
            out += 'n';
        } else {
            engine::utf8::Append(out, FoldOne(c));
        }
    }
    return out;
}

bool TextFold::Contains(std::string_view text, std::string_view foldedNeedle) {
    if (foldedNeedle.empty()) return true;
    return Fold(text).find(foldedNeedle) != std::string::npos;
}
