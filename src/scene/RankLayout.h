#pragma once
// RankLayout: the home screen's experience bar and the rank-up window with its badge animation.
#include "scene/SceneContext.h"

void BuildRankArea(SceneContext& ctx);
