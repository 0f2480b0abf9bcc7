#pragma once
// SaveCodec: the JSON text of a Save: compact, members in declaration order, floats that read back exactly.
#include <string>
#include <vector>

#include "data/JsonCursor.h"
#include "data/Save.h"

class SaveCodec {
public:
    static std::string ToText(const Save& save);
    // A new Save from the text: members missing (or null) keep the new player's values; a leading UTF-8
    // byte-order mark is passed over. A number outside its range (an enumeration value, a whole number
    // beyond 32 bits, a float beyond the float range) is held to the nearest valid value and listed in
    // `mends`. Throws DataError naming the file and member when the text is not JSON or a member has
    // the wrong type.
    static Save FromText(const std::string& text, const std::string& file,
                         std::vector<JsonCursor::Mend>* mends = nullptr);
};
