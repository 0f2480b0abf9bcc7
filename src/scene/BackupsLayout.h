#pragma once
// The backups window: the save's daily copies and restoring one.
#include "data/GameManager.h"
#include "scene/SceneContext.h"

void BuildBackupsArea(SceneContext& ctx, GameManager& gameManager);
