#pragma once
// SafeText: bytes from a file or the system made fit for a message: valid UTF-8, controls shown escaped.
#include <string>
#include <string_view>

class SafeText {
public:
    // Whole UTF-8 characters are kept; every other byte and every control character becomes "\xNN".
    static std::string Printable(std::string_view bytes);
};
