#pragma once
// ProgressionLayout: the rank, the battlepass operation and the achievements, each in its own layout.
#include "scene/SceneContext.h"

void BuildProgressionAreas(SceneContext& ctx);
