#pragma once
// CaseViewLayout: the case window: top bar, the info screen with the open and advert buttons and the skin
// tiles.
#include "scene/SceneContext.h"

class CaseOpen;
class CasesPanel;
class WindowBase;

// A skin tile in the rarity's colour, placed in the grid by its index among the grid's tiles.
engine::GameObject* MakeCaseSkinTile(engine::GameObject* grid);

// The info screen is also the panel the opener hides while the strip runs.
WindowBase* BuildCaseViewWindow(SceneContext& ctx, CasesPanel& panel, CaseOpen& opener);
