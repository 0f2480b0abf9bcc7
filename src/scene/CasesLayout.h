#pragma once
// CasesLayout: the case areas: the case list on the home screen, the case window with its info screen
// and opening panel, the drop view, the special case window, and their controllers.
#include "cases/RarityLook.h"
#include "scene/SceneContext.h"

class WindowBase;

void BuildCaseAreas(SceneContext& ctx);

// Makes the window's "Close" clip end by hiding it only if it is no longer the current window: one
// chosen again while it was still closing (a quick tap on the drop view) fades back in instead.
void KeepShownWhenReopened(WindowBase* window);

// The theme's rarity colours with the names the player reads beside them, for every skin view.
const RarityLook& CaseRarityLook();
