/*
 * Remembers the last list and output size, and compares the whole list only when the sizes match.
 */
#include "engine/RedrawCheck.h"

namespace engine {

bool RedrawCheck::NeedsDraw(const DrawList& list, int outputWidth, int outputHeight) {
    if (_valid && outputWidth == _width && outputHeight == _height && list == _shown) return false;
    _shown = list;
    _width = outputWidth;
    _height = outputHeight;
    _valid = true;
    return true;
}

}  // namespace engine
