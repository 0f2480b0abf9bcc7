#pragma once
// BattlepassLayout: the operation's home tile and its window: level, reward, three quests, claim button.
#include "scene/SceneContext.h"

void BuildBattlepassArea(SceneContext& ctx);
