// The JSON text parsed in place: one pass, no copy of a text that has no escapes, escapes decoded over
// the text they were written in (a decoded text is never longer).
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/DataError.h"
#include "engine/JsonLex.h"
#include "engine/JsonTape.h"
#include "engine/Utf8.h"

namespace engine::json {

namespace {

// Far deeper than any file of ours; a hostile one cannot exhaust the stack.
constexpr int kMaxDepth = 256;

std::string Shown(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) return std::string(1, c);
    static const char kHex[] = "0123456789ABCDEF";
    return std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0x0f];
}

class Parser {
public:
    explicit Parser(Tape& tape) : _tape(tape), _text(tape.text) {}

    void Run() {
        if (_text.substr(0, 3) == "\xEF\xBB\xBF") _at = 3;
        if (_text.size() > std::numeric_limits<std::uint32_t>::max()) Syntax("text too long");
        _tape.nodes.clear();
        _tape.nodes.reserve(_text.size() / 32 + 1);
        Value(0, {}, 0);
        SkipBlanks();
        if (_at != _text.size()) Syntax("text after the end");
    }

private:
    [[noreturn]] void Syntax(const std::string& what) const {
        throw DataError(_tape.file + ": not valid JSON (line " + std::to_string(_line) + ", column " +
                        std::to_string(_at - _lineStart + 1) + ": " + what + ")");
    }

    void SkipBlanks() {
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
            if (c == '\n') {
                ++_line;
                _lineStart = _at + 1;
            }
            ++_at;
        }
    }

    char Current() {
        SkipBlanks();
        if (_at >= _text.size()) Syntax("unexpected end");
        return _text[_at];
    }

    void Value(std::uint32_t parent, Span key, int depth) {
        const auto index = static_cast<std::uint32_t>(_tape.nodes.size());
        Node node;
        node.parent = parent;
        node.key = key;
        const char c = Current();
        if (c == '{' || c == '[') {
            if (depth >= kMaxDepth) Syntax("nested too deep");
            node.kind = c == '{' ? Kind::Object : Kind::Array;
            _tape.nodes.push_back(node);
            ++_at;
            if (c == '{')
                Members(index, depth + 1);
            else
                Elements(index, depth + 1);
        } else {
            if (c == '"') {
                node.kind = Kind::String;
                node.text = String();
            } else if (c == 't' || c == 'f' || c == 'n') {
                Literal(node);
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                Number(node);
            } else {
                Syntax("unexpected '" + Shown(c) + "'");
            }
            _tape.nodes.push_back(node);
        }
        _tape.nodes[index].end = static_cast<std::uint32_t>(_tape.nodes.size());
    }

    void Members(std::uint32_t object, int depth) {
        if (Current() == '}') {
            ++_at;
            return;
        }
        while (true) {
            if (Current() != '"') Syntax("expected a member name");
            const Span key = String();
            if (Current() != ':') Syntax("expected ':'");
            ++_at;
            Value(object, key, depth);
            const char c = Current();
            ++_at;
            if (c == '}') return;
            if (c != ',') {
                --_at;
                Syntax("expected ',' or '}'");
            }
        }
    }

    void Elements(std::uint32_t array, int depth) {
        if (Current() == ']') {
            ++_at;
            return;
        }
        while (true) {
            Value(array, {}, depth);
            const char c = Current();
            ++_at;
            if (c == ']') return;
            if (c != ',') {
                --_at;
                Syntax("expected ',' or ']'");
            }
        }
    }

    void Literal(Node& node) {
        const auto take = [&](std::string_view word) {
            if (_text.substr(_at, word.size()) != word) return false;
            _at += word.size();
            return true;
        };
        if (take("true")) {
            node.kind = Kind::Bool;
            node.boolean = true;
        } else if (take("false")) {
            node.kind = Kind::Bool;
        } else if (!take("null")) {
            Syntax("bad literal");
        }
    }

    // The text at the cursor, its escapes written back over it; the span of what it reads as.
    Span String() {
        const std::size_t start = ++_at;
        std::size_t out = start;  // where the decoded text has got to; equal to _at until an escape
        const auto put = [&](char c) { _tape.text[out++] = c; };
        while (true) {
            if (_at >= _text.size()) Syntax("unterminated text");
            const auto c = static_cast<unsigned char>(_text[_at]);
            if (c == '"') break;
            if (c < 0x20) Syntax("control character in a text");
            if (c == '\\') {
                if (++_at >= _text.size()) Syntax("unterminated text");
                _escaped.clear();  // at most four bytes: no allocation
                if (const char* fault = DecodeEscape(_text, _at, _escaped)) Syntax(fault);
                for (const char b : _escaped) put(b);
                continue;
            }
            std::size_t length = 1;
            if (c >= 0x80) {
                // A whole, shortest UTF-8 sequence.
                char32_t code = 0;
                length = utf8::Decode(_text, _at, code);
                if (length == 0) Syntax("bad UTF-8");
            }
            if (out != _at)
                for (std::size_t k = 0; k < length; ++k) _tape.text[out + k] = _text[_at + k];
            out += length;
            _at += length;
        }
        ++_at;
        return {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(out - start)};
    }

    void Number(Node& node) {
        const std::size_t start = _at;
        const bool negative = _text[_at] == '-';
        bool whole = true;
        if (const char* fault = PassNumber(_text, _at, whole)) Syntax(fault);
        const char* first = _text.data() + start;
        const char* last = _text.data() + _at;
        if (whole && !negative && std::from_chars(first, last, node.number.whole).ec == std::errc()) {
            node.kind = Kind::Unsigned;
            return;
        }
        if (whole && negative && std::from_chars(first, last, node.number.integer).ec == std::errc()) {
            node.kind = Kind::Integer;
            return;
        }
        // A fraction, an exponent, or a whole number beyond 64 bits.
        node.kind = Kind::Float;
        if (std::from_chars(first, last, node.number.real).ec == std::errc()) return;
        // Out of range: too small reads as (nearly) zero, too large is refused.
        const double value = std::strtod(std::string(first, last).c_str(), nullptr);
        if (!std::isfinite(value)) {
            _at = start;
            Syntax("number beyond the range of a double");
        }
        node.number.real = value;
    }

    Tape& _tape;
    std::string_view _text;
    std::size_t _at = 0;
    std::string _escaped;
    // Lines are counted as the blanks are passed: a line break anywhere else is no JSON (and one that an
    // escape wrote into the text is no line of it).
    std::size_t _line = 1;
    std::size_t _lineStart = 0;
};

}  // namespace

void Parse(Tape& tape) { Parser(tape).Run(); }

}  // namespace engine::json
