#pragma once
// FiniteDraw: finds draw commands with a coordinate or size that is not a finite number, which no
// backend can draw (SDL's own arithmetic would overflow on them).
#include <cstddef>

#include "engine/DrawList.h"

namespace engine {

bool IsFinite(const DrawCommand& command);
bool AllFinite(const DrawList& list);
// Drops every draw command that is not finite; a clip that is not finite clips everything instead, so
// its closing pop still matches. Returns how many commands were changed.
std::size_t DropNonFinite(DrawList& list);

}  // namespace engine
