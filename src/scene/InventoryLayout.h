#pragma once
// InventoryLayout: the inventory window: sort tabs with markers, the scrolling list of owned skins, the
// details panel with the sale, the count and value line, the bulk sale, the empty warning, and the
// inventory's navigation button.
#include "scene/SceneContext.h"

class GameManager;

// `gameManager` writes the save after a bulk sale.
void BuildInventoryArea(SceneContext& ctx, GameManager& gameManager);
