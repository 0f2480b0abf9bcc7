#pragma once
// InventoryLayout: the inventory window: sort tabs with markers, the scrolling list of owned skins, the
// details panel with the sale, the empty warning, and the inventory's navigation button.
#include "scene/SceneContext.h"

void BuildInventoryArea(SceneContext& ctx);
