#pragma once
// AchievementsLayout: the achievements window with one row per achievement, and the waiting-reward badge.
#include "scene/SceneContext.h"

void BuildAchievementsArea(SceneContext& ctx);
