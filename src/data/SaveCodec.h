#pragma once
// SaveCodec: the JSON text of a Save: compact, members in declaration order, floats that read back exactly.
#include <string>

#include "data/Save.h"

class SaveCodec {
public:
    static std::string ToText(const Save& save);
    // A new Save from the text: members missing (or null) keep the new player's values. Throws DataError
    // naming the file and member when the text is not JSON or a member has the wrong type or an unknown
    // enumeration value.
    static Save FromText(const std::string& text, const std::string& file);
};
