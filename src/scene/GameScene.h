#pragma once
// GameScene: builds the whole game's scene (every window, widget and controller) into an engine.
#include "engine/Engine.h"
#include "engine/services/Services.h"

void BuildGameScene(engine::Engine& engine, engine::Services& services);

// Tests only: clears the catalogue, the player state and every controller's Instance, so that the
// next game built in this process starts from nothing.
void ResetGameForTests();
