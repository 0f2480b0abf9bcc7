#pragma once
// GameScene: builds the whole game's scene (every window, widget and controller) into an engine.
#include "engine/Engine.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/Services.h"

void BuildGameScene(engine::Engine& engine, engine::Services& services);

// The built-in network's full-screen advert over everything, in the game's theme.
void AttachAdPanel(engine::Engine& engine, engine::LocalAdNetwork& ads);

// Tests only: clears the catalogue and the player state, so that the next game built in this process
// starts from nothing (each controller's Instance is cleared when its scene is freed).
void ResetGameForTests();
