#pragma once
// CrashLayout: the crash screen: the big multiplier over its rising curve, the result with the game's
// seed and hash, the last crash points, the stake row and the start, cash-out and skip buttons.
#include "scene/CasinoLayout.h"

// `home` is the area's back button, locked while a climb runs.
CasinoScreen BuildCrashScreen(SceneContext& ctx, engine::GameObject* area, WindowBase* menu,
                              engine::Button* home);
