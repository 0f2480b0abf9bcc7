#pragma once
// JsonLex: the pieces of JSON's grammar that both of the game's JSON readers share. A fault comes back as
// what is wrong, with `at` where the fault was found, for the reader to say where.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json {

// The escape whose letter stands at text[at] (just past the backslash), appended to `out` as UTF-8; `at`
// ends past it. Returns null, or what is wrong ("bad escape", "lone surrogate", ...).
const char* DecodeEscape(std::string_view text, std::size_t& at, std::string& out);

// Passes over the number that starts at text[at]; `whole` when it has no fraction and no exponent.
// Returns null, or "bad number".
const char* PassNumber(std::string_view text, std::size_t& at, bool& whole);

}  // namespace engine::json
