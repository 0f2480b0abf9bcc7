#pragma once
// RedrawCheck: whether a frame must be drawn, or equals the picture already on screen and may be skipped.
#include "engine/DrawList.h"

namespace engine {

class RedrawCheck {
public:
    // True when `list` or the output size differs from what is on screen, or the screen was
    // invalidated; the frame then counts as shown.
    bool NeedsDraw(const DrawList& list, int outputWidth, int outputHeight);
    // The window system lost or changed the shown picture (exposed, resized, focus moved): the
    // next frame is drawn whatever it holds.
    void Invalidate() { _valid = false; }
    // The list last drawn (empty before the first).
    const DrawList& Shown() const { return _shown; }

private:
    DrawList _shown;
    int _width = 0, _height = 0;
    bool _valid = false;
};

}  // namespace engine
