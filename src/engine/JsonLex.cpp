/*
 * Reads JSON escapes and numbers from a text at a cursor the caller owns. An escape is decoded to
 * UTF-8 at once, while a number is only checked for its shape, so turning its characters into a
 * value stays with the caller. Nothing is remembered between calls; the cursor carries all
 * progress.
 */
#include "engine/JsonLex.h"

#include "engine/Utf8.h"

namespace engine::json {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length is checked first, so the loop can index freely. Each digit shifts the earlier ones up
// by four bits: "00e9" gives 0, 0, 14, then 14 * 16 + 9 = 233.
const char* Hex4(std::string_view text, std::size_t& at, unsigned int& code) {
    if (at + 4 > text.size()) return "short \\u escape";
    code = 0;
    for (int k = 0; k < 4; ++k) {
        const int digit = HexValue(text[at++]);
        if (digit < 0) return "bad \\u escape";
        code = code * 16 + static_cast<unsigned int>(digit);
    }
    return nullptr;
}

}  // namespace

// The caller must make sure that a character stands at text[at], as the switch reads it unchecked.
// `out` grows only on success.
const char* DecodeEscape(std::string_view text, std::size_t& at, std::string& out) {
    switch (text[at++]) {
        case '"':
            out += '"';
            return nullptr;
        case '\\':
            out += '\\';
            return nullptr;
        case '/':
            out += '/';
            return nullptr;
        case 'b':
            out += '\b';
            return nullptr;
        case 'f':
            out += '\f';
            return nullptr;
        case 'n':
            out += '\n';
            return nullptr;
        case 'r':
            out += '\r';
            return nullptr;
        case 't':
            out += '\t';
            return nullptr;
        case 'u':
            break;
        default:
            return "bad escape";
    }
    unsigned int code = 0;
    if (const char* fault = Hex4(text, at, code)) return fault;
    if (code >= 0xd800 && code <= 0xdbff) {
        if (at + 2 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return "lone surrogate";
        at += 2;
        unsigned int low = 0;
        if (const char* fault = Hex4(text, at, low)) return fault;
        if (low < 0xdc00 || low > 0xdfff) return "lone surrogate";
        code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
    } else if (code >= 0xdc00 && code <= 0xdfff) {
        return "lone surrogate";
    }
    utf8::Append(out, code);
    return nullptr;
}

const char* PassNumber(std::string_view text, std::size_t& at, bool& whole) {
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - from;
    };
    whole = true;
    if (at < text.size() && text[at] == '-') ++at;
    // A leading zero stands alone: "012" passes as "0" with the cursor on the 1, which the caller
    // then meets as stray text.
    if (at < text.size() && text[at] == '0') {
        ++at;
    } else if (digits() == 0) {
        return "bad number";
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        whole = false;
        if (digits() == 0) return "bad number";
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        whole = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return "bad number";
    }
    return nullptr;
}

}  // namespace engine::json
