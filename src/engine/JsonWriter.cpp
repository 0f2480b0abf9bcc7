/*
 * Builds compact JSON by appending to one string as the calls arrive, with no tree in between.
 * Keys and values first pass through BeforeValue, which decides from _first and _afterKey whether
 * a comma is due. The caller must pair each Begin with its End and, inside an object, give a key
 * before every value.
 */
#include "engine/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "engine/Utf8.h"

namespace engine {

// For {"a":1,"b":2}, the key a clears the container's first flag, the value 1 only uses up
// _afterKey, and the key b then finds the flag cleared and writes the comma. Outside any container
// _first is empty, so nothing is written.
void JsonWriter::BeforeValue() {
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (!_first.empty()) {
        if (!_first.back()) _text += ',';
        _first.back() = false;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    _text += '{';
    _first.push_back(true);
}

void JsonWriter::EndObject() {
    _text += '}';
    // Brings the parent's flag back on top. It is already false, because this container was itself
    // counted as an element when it began. A container must be open here.
    _first.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    _text += '[';
    _first.push_back(true);
}

void JsonWriter::EndArray() {
    _text += ']';
    _first.pop_back();
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    Quoted(name);
    _text += ':';
    _afterKey = true;
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    Quoted(value);
}

void JsonWriter::Quoted(std::string_view value) {
    static const char kHex[] = "0123456789abcdef";
    _text += '"';
    std::size_t i = 0;
    while (i < value.size()) {
        // Plain characters go over in one run.
        std::size_t run = i;
        while (run < value.size()) {
            const auto c = static_cast<unsigned char>(value[run]);
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
            ++run;
        }
        _text.append(value.data() + i, run - i);
        i = run;
        if (i == value.size()) break;
        const auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            char32_t code = 0;
            const std::size_t length = utf8::Decode(value, i, code);
            if (length == 0) {
                _text += "\xef\xbf\xbd";
                // Skips one byte only, so a good character right after a bad byte is kept.
                ++i;
            } else {
                _text.append(value.data() + i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                _text += "\\\"";
                break;
            case '\\':
                _text += "\\\\";
                break;
            case '\n':
                _text += "\\n";
                break;
            case '\r':
                _text += "\\r";
                break;
            case '\t':
                _text += "\\t";
                break;
            case '\b':
                _text += "\\b";
                break;
            case '\f':
                _text += "\\f";
                break;
            default:
                _text += "\\u00";
                _text += kHex[c >> 4];
                _text += kHex[c & 0xf];
        }
        ++i;
    }
    _text += '"';
}

void JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest value, -9223372036854775808, takes 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    _text.append(buffer, result.ptr);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    _text += value ? "true" : "false";
}

namespace {
// The shortest text that reads back to the same value; null for one JSON cannot hold.
template <class Number>
void AppendNumber(std::string& text, Number value) {
    if (!std::isfinite(value)) {
        text += "null";
        return;
    }
    char buffer[32];
    // The overload follows Number: 0.1f gives 0.1, where widening it to double first would give
    // 0.10000000149011612.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, result.ptr);
}
}  // namespace

void JsonWriter::Float(float value) {
    BeforeValue();
    AppendNumber(_text, value);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    AppendNumber(_text, value);
}

}  // namespace engine
