/*
 * Copies printable ASCII and decoded UTF-8 characters, and escapes anything else one byte at a
 * time, so decoding starts afresh right after a bad byte.
 */
#include "data/SafeText.h"

#include <cstdio>

#include "engine/Utf8.h"

namespace {

// A whole UTF-8 character beyond ASCII that is not a C1 control: its length, or 0.
std::size_t PrintableSequenceAt(std::string_view text, std::size_t i) {
    char32_t code = 0;
    const std::size_t length = engine::utf8::Decode(text, i, code);
    // U+0085 is valid UTF-8 (C2 85) yet a control, so it gets 0 and comes out as "\xC2\x85".
    return code >= 0x80 && code <= 0x9F ? 0 : length;
}

}  // namespace

std::string SafeText::Printable(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (const std::size_t length = c >= 0x80 ? PrintableSequenceAt(bytes, i) : 0) {
            out.append(bytes.substr(i, length));
            i += length;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        out += escaped;
        ++i;
    }
    return out;
}
