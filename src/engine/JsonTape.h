#pragma once
// JsonTape: a parsed JSON text as one array of values in the order written, each subtree contiguous, with
// texts and member names as spans of the (decoded in place) source text. For JsonReader and its parser.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// Unsigned: a whole number written without a sign; Integer: one written with a minus. Float: any number
// with a fraction or an exponent, or a whole one beyond 64 bits.
enum class Kind : std::uint8_t { Null, Bool, Unsigned, Integer, Float, String, Array, Object };

struct Span {
    std::uint32_t at = 0;
    std::uint32_t length = 0;
};

struct Node {
    Kind kind = Kind::Null;
    bool boolean = false;
    std::uint32_t parent = 0;  // the root is its own parent
    std::uint32_t end = 0;     // one past the last node of this subtree
    Span key;                  // a member: its name
    Span text;                 // a String
    union {
        std::uint64_t whole;
        std::int64_t integer;
        double real;
    } number{0};
};

struct Tape {
    std::string text;
    std::string file;
    std::vector<Node> nodes;

    std::string_view View(Span span) const { return std::string_view(text).substr(span.at, span.length); }
};

// Parses `tape.text` into `tape.nodes`; throws DataError naming `tape.file`, its line and column.
void Parse(Tape& tape);

}  // namespace engine::json
