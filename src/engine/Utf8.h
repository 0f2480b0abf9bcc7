#pragma once
// Utf8: the one strict reading and writing of UTF-8 code points (save text, messages, names, search).
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The length (1 to 4) of the whole, shortest-form sequence at text[i], with its code point in `code`;
// 0 for anything else (a stray or overlong byte, a cut sequence, a surrogate, beyond U+10FFFF).
std::size_t Decode(std::string_view text, std::size_t i, char32_t& code);
void Append(std::string& out, char32_t code);

}  // namespace engine::utf8
