#pragma once
// ContractLayout: the contract window: the counters, the selected and the eligible areas, the clear-all
// and confirm buttons, the result panel with its sale, and the contract's navigation button.
#include "scene/SceneContext.h"

class GameManager;

void BuildContractArea(SceneContext& ctx, GameManager& gameManager);
