/*
 * Reads JSON by moving one position forward through a borrowed text, while a stack of frames
 * remembers which member or element of each open container is being read. The Begin calls push a
 * frame, and the Next call that meets the closing bracket pops it. The caller must read or skip
 * exactly one value after each Next call that returns true, since the following call expects a
 * separator or the end there. The frames also give errors and mends their path. Wrong syntax or a
 * wrong kind throws, while numbers out of range are held to a bound and recorded.
 */
#include "data/JsonCursor.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "data/SafeText.h"
#include "engine/JsonLex.h"
#include "engine/Utf8.h"

// The text is not copied: it must outlive the cursor and the member names handed out, which are
// views into it.
JsonCursor::JsonCursor(std::string_view text, std::string file) : _text(text), _file(std::move(file)) {}

// Joins the frames from the outermost inwards: key "Weapons", index 3 and key "WeaponQuality" give
// "Weapons[3].WeaponQuality". A container whose first entry has not been reached ends the path, so
// the error names the container itself.
std::string JsonCursor::Path() const {
    std::string path;
    for (const auto& frame : _frames) {
        if (frame.object) {
            if (frame.first) break;  // between members
            if (!path.empty()) path += '.';
            path += SafeText::Printable(frame.key);
        } else {
            if (frame.index < 0) break;
            path += '[' + std::to_string(frame.index) + ']';
        }
    }
    return path.empty() ? "(root)" : path;
}

// The innermost key wins and array indexes are passed over, so a number in the list "Ids" is
// reported under "Ids".
std::string JsonCursor::Member() const {
    std::string member;
    for (const auto& frame : _frames) {
        if (frame.object && frame.first) break;
        if (frame.object) member = SafeText::Printable(frame.key);
        if (!frame.object && frame.index < 0) break;
    }
    return member;
}

// The place comes from the frames as they stand now, so call this before moving on to the next key
// or element.
void JsonCursor::Mended(const std::string& from, const std::string& to) {
    _mends.push_back({Path(), Member(), from, to});
}

// For text that is sound JSON but not what the caller expected; it names the member. Syntax is for
// broken text and names the position instead.
void JsonCursor::Fail(const std::string& what) const {
    throw engine::DataError(_file + ": " + Path() + ": " + what);
}

// Lines and columns are counted only once an error occurs, so normal reading keeps no count. Both
// start at 1, and a column is a byte, not a character.
void JsonCursor::Syntax(const std::string& what) const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < _at && i < _text.size(); ++i) {
        if (_text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    throw engine::DataError(_file + ": not valid JSON (line " + std::to_string(line) + ", column " +
                            std::to_string(column) + ": " + what + ")");
}

void JsonCursor::SkipBlanks() {
    while (_at < _text.size()) {
        const char c = _text[_at];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
        ++_at;
    }
}

// On return the position stands on the character itself, not past it, so callers can test it and
// then step over it.
char JsonCursor::Current() {
    SkipBlanks();
    if (_at >= _text.size()) Syntax("unexpected end");
    return _text[_at];
}

// Judges by the first character alone and takes nothing. A 't' may still begin a misspelt word,
// which the reader of that kind finds out.
JsonCursor::Kind JsonCursor::Peek() {
    const char c = Current();
    switch (c) {
        case '{':
            return Kind::Object;
        case '[':
            return Kind::Array;
        case '"':
            return Kind::String;
        case 't':
        case 'f':
            return Kind::Bool;
        case 'n':
            return Kind::Null;
        default:
            if (c == '-' || (c >= '0' && c <= '9')) return Kind::Number;
            Syntax("unexpected '" + SafeText::Printable(std::string_view(&c, 1)) + "'");
    }
}

void JsonCursor::BeginObject() {
    if (Peek() != Kind::Object) Fail("expected an object");
    // At most 64 containers can be open at once, which also bounds the recursion in Skip.
    if (_frames.size() >= kMaxDepth) Syntax("nested too deep");
    ++_at;
    _frames.push_back({true, {}, -1, true});
}

bool JsonCursor::NextKey(std::string_view& key) {
    Frame& frame = _frames.back();
    char c = Current();
    if (c == '}') {
        ++_at;
        _frames.pop_back();
        return false;
    }
    // A comma is due before each member but the first. After it a quote must follow, so a trailing
    // comma as in {"a":1,} is an error.
    if (!frame.first) {
        if (c != ',') Syntax("expected ',' or '}'");
        ++_at;
        c = Current();
    }
    if (c != '"') Syntax("expected a member name");
    // Member names are taken as written; escapes in them are kept raw (names of ours never have any).
    const std::size_t start = ++_at;
    while (_at < _text.size() && _text[_at] != '"') _at += _text[_at] == '\\' ? 2 : 1;
    // A backslash steps over two bytes, so an escaped quote does not end the name. If the
    // backslash is the last byte, the position lands past the end, hence >= and not ==.
    if (_at >= _text.size()) Syntax("unterminated member name");
    key = _text.substr(start, _at - start);
    ++_at;
    if (Current() != ':') Syntax("expected ':'");
    ++_at;
    // Set before the value is read, so errors and mends in the value carry this name. It stays
    // until the next key replaces it.
    frame.key = key;
    frame.first = false;
    return true;
}

void JsonCursor::BeginArray() {
    if (Peek() != Kind::Array) Fail("expected an array");
    if (_frames.size() >= kMaxDepth) Syntax("nested too deep");
    ++_at;
    _frames.push_back({false, {}, -1, true});
}

bool JsonCursor::NextElement() {
    Frame& frame = _frames.back();
    const char c = Current();
    if (c == ']') {
        ++_at;
        _frames.pop_back();
        return false;
    }
    // A trailing comma as in [1,] passes here, and the read of the next value then fails on the
    // bracket.
    if (!frame.first) {
        if (c != ',') Syntax("expected ',' or ']'");
        ++_at;
    }
    frame.first = false;
    // The index starts at -1, so the first element becomes 0.
    ++frame.index;
    return true;
}

namespace {
// Where the run of plain text bytes (ASCII, no control character, quote or backslash) from `at` ends,
// eight bytes at a time: a save is mostly such runs (skin Ids, names, picture paths).
std::size_t PlainRunEnd(std::string_view text, std::size_t at) {
    // XOR with a repeated character turns each matching byte into zero, and hasZeroByte then
    // raises a high bit if there is one.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    const auto hasZeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
    while (at + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        // A high bit in the result means that some byte is not plain. Subtracting 0x20 raises it
        // for control characters (0x0A gives 0xEA, 'A' gives 0x21), and the word itself has it for
        // bytes from 0x80 up. A borrow can also mark a neighbour of such a byte, so the mask tells
        // only that the word holds one, not where.
        const std::uint64_t special = ((word - 0x20 * kOnes) & ~word) | word |
                                      hasZeroByte(word ^ ('"' * kOnes)) | hasZeroByte(word ^ ('\\' * kOnes));
        if (special & kHigh) break;
        at += 8;
    }
    // Finds the exact stop inside the word that broke the loop, or checks the last bytes when
    // fewer than eight are left.
    while (at < text.size()) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
        ++at;
    }
    return at;
}
}  // namespace

std::string JsonCursor::ReadString() {
    std::string out;
    ReadString(out);
    return out;
}

void JsonCursor::ReadString(std::string& out) {
    if (Peek() != Kind::String) Fail("expected a text");
    ++_at;
    out.clear();
    // Text from runStart up to the position is accepted but not yet copied. It is appended in one
    // piece at an escape or at the closing quote.
    std::size_t runStart = _at;
    const auto flush = [&] { out.append(_text.substr(runStart, _at - runStart)); };
    while (true) {
        _at = PlainRunEnd(_text, _at);
        if (_at >= _text.size()) Syntax("unterminated text");
        const auto c = static_cast<unsigned char>(_text[_at]);
        if (c == '"') break;
        if (c < 0x20) Syntax("control character in a text");
        if (c == '\\') {
            // The text before the backslash must go out first to keep the order. For ab\ncd, "ab"
            // is copied, the line break is decoded into out, and a new run starts at "cd".
            flush();
            if (++_at >= _text.size()) Syntax("unterminated text");
            if (const char* fault = engine::json::DecodeEscape(_text, _at, out)) Syntax(fault);
            runStart = _at;
            continue;
        }
        if (c >= 0x80) {
            // A whole, shortest UTF-8 sequence.
            char32_t code = 0;
            // The sequence is only checked here. Its bytes stay in the current run and are copied
            // with it.
            const std::size_t length = engine::utf8::Decode(_text, _at, code);
            if (length == 0) Syntax("bad UTF-8");
            _at += length;
            continue;
        }
        ++_at;
    }
    flush();
    ++_at;
}

// Returns the number as written and unconverted, so that a reader can both convert it and quote it
// in a mend.
std::string_view JsonCursor::NumberToken() {
    if (Peek() != Kind::Number) Fail("expected a number");
    const std::size_t start = _at;
    bool whole = true;
    if (const char* fault = engine::json::PassNumber(_text, _at, whole)) Syntax(fault);
    return _text.substr(start, _at - start);
}

namespace {
// A number as the player may be shown it: as written, shortened when long.
std::string Shown(std::string_view token) {
    constexpr std::size_t kLongest = 14;
    // Eleven characters and three dots make 14: "12345678901234567890" becomes "12345678901...".
    return token.size() <= kLongest ? std::string(token) : std::string(token.substr(0, kLongest - 3)) + "...";
}
}  // namespace

float JsonCursor::ReadFloat() {
    const std::string_view token = NumberToken();
    float value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    // The error code does not tell too small from too large, so the number is read again as a
    // double. 1e-60 fits there and is below 1, so it is tiny; 1e60 is not. 1e-400 fits neither
    // type, and its negative exponent decides.
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the float range: too small reads as zero, too large as the largest float.
        double wide = 0;
        const auto widened = std::from_chars(token.data(), token.data() + token.size(), wide);
        const bool tiny = widened.ec == std::errc() ? std::fabs(wide) < 1
                                                    : token.find("e-") != std::string_view::npos ||
                                                          token.find("E-") != std::string_view::npos;
        const bool negative = token.front() == '-';
        // The sign is kept and no mend is recorded, unlike for a number too large.
        if (tiny) return negative ? -0.0f : 0.0f;
        value = negative ? std::numeric_limits<float>::lowest() : std::numeric_limits<float>::max();
        Mended(Shown(token), negative ? "-3.4E+38" : "3.4E+38");
    }
    return value;
}

std::int32_t JsonCursor::ReadInt(std::int32_t min, std::int32_t max) {
    const std::string_view token = NumberToken();
    // Must come before the conversion, which would stop at the point and read "1.5" as 1 without
    // an error.
    if (token.find_first_of(".eE") != std::string_view::npos) Fail("expected a whole number");
    std::int64_t value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    // Beyond 64 bits only the sign matters: it is held to the nearer bound like any value outside.
    if (result.ec != std::errc()) value = token.front() == '-' ? INT64_MIN : INT64_MAX;
    // With the default bounds 3000000000 fits in 64 bits but not in the result, so it is held to
    // 2147483647 and recorded.
    if (value >= min && value <= max) return static_cast<std::int32_t>(value);
    const std::int32_t held = value < min ? min : max;
    Mended(Shown(token), std::to_string(held));
    return held;
}

bool JsonCursor::ReadBool() {
    if (Peek() != Kind::Bool) Fail("expected true or false");
    // Only the letters of the word are compared. In "truex" the x is left over and fails at the
    // next separator or in End.
    if (_text.substr(_at, 4) == "true") {
        _at += 4;
        return true;
    }
    if (_text.substr(_at, 5) == "false") {
        _at += 5;
        return false;
    }
    Syntax("bad literal");
}

// Goes through the same readers as wanted values, so broken JSON in a skipped member still fails
// the whole read.
void JsonCursor::Skip() {
    std::string_view key;
    switch (Peek()) {
        case Kind::Object:
            BeginObject();
            while (NextKey(key)) Skip();
            return;
        case Kind::Array:
            BeginArray();
            while (NextElement()) Skip();
            return;
        case Kind::String:
            ReadString();
            return;
        case Kind::Number:
            // Only the form is checked: a skipped number is not converted, so it cannot leave a
            // mend.
            NumberToken();
            return;
        case Kind::Bool:
            ReadBool();
            return;
        case Kind::Null:
            // Peek saw no more than the 'n', so the rest of the word is checked here.
            if (_text.substr(_at, 4) != "null") Syntax("bad literal");
            _at += 4;
            return;
    }
}

void JsonCursor::End() {
    // Current would not do here, since it treats the end of the text as an error.
    SkipBlanks();
    if (_at != _text.size()) Syntax("text after the end");
}
