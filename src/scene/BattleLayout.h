#pragma once
#include "scene/SceneContext.h"

class CaseBattle;

// The battle builder on the case list's "Battles" tab, inside `area` (its top-left at `top`); returns it.
engine::GameObject* BuildBattleBuilder(engine::GameObject* area, float top, CaseBattle& battle);
// The battle itself: every player's strip side by side, over everything while it runs.
void BuildBattlePanel(SceneContext& ctx, CaseBattle& battle);
