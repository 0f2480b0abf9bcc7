#pragma once
// The player's preferences for the whole scene: the less-motion switch and the high-contrast palette.
#include "scene/SceneContext.h"

void BuildPreferences(SceneContext& ctx);
