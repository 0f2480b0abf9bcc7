#pragma once
// GameScene: builds the whole game's scene (every window, widget and controller) into an engine.
#include "engine/Engine.h"
#include "engine/services/Services.h"

void BuildGameScene(engine::Engine& engine, engine::Services& services);
