#pragma once
// UpgraderLayout: the upgrader window (the base and target slots, the chance circle with its arrow, the
// upgrade button, the history), the skin picker window on top of it, and the upgrader's navigation button.
#include "scene/SceneContext.h"

void BuildUpgraderArea(SceneContext& ctx);
