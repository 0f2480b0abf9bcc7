#pragma once
// RouletteLayout: the roulette screen: the strip of coloured cells under the gold marker, the colour
// buttons with their odds and stake labels, the stake row.
#include "scene/CasinoLayout.h"

// `home` is the area's back button, locked while a spin runs.
CasinoScreen BuildRouletteScreen(SceneContext& ctx, engine::GameObject* area, WindowBase* menu,
                                 engine::Button* home);
