#pragma once
// Occlusion: where a frame's visible drawing begins: at its last opaque, unclipped, plain fill that covers
// the whole canvas (a full-screen veil), since nothing drawn before it can show.
#include <cstddef>

#include "engine/DrawList.h"

namespace engine {

// The index of the last command that hides every command before it, or 0 when none does. Such a command is
// a solid rectangle (no picture, no rounding, no turn, no partial fill) of full opacity covering
// [0, width] x [0, height], drawn while no clip is pushed.
std::size_t FirstShownCommand(const DrawList& list, float width = 1080, float height = 1920);

}  // namespace engine
