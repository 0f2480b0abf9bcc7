#pragma once
// CasesLayout: the case areas: the case list on the home screen, the case window with its info screen
// and opening panel, the drop view, the special case window, and their controllers.
#include "cases/RarityLook.h"
#include "scene/SceneContext.h"

class WindowBase;

void BuildCaseAreas(SceneContext& ctx);

// The theme's rarity colours with the names the player reads beside them, for every skin view.
const RarityLook& CaseRarityLook();
