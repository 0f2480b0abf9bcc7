/*
 * Passes one context to the rank, battlepass and achievement builders, in that order.
 */
#include "scene/ProgressionLayout.h"

#include "scene/AchievementsLayout.h"
#include "scene/BattlepassLayout.h"
#include "scene/RankLayout.h"

void BuildProgressionAreas(SceneContext& ctx) {
    BuildRankArea(ctx);
    BuildBattlepassArea(ctx);
    BuildAchievementsArea(ctx);
}
