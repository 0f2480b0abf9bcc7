#pragma once
// ComingAreasLayout: the windows of the areas still to be built, empty but present, so that the window
// manager knows every kind; their navigation buttons are shown disabled.
#include "scene/SceneContext.h"

void BuildComingAreas(SceneContext& ctx);
