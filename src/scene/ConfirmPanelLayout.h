#pragma once
// The question panel over everything (a dear sale, a restore), and the preferences the game reads.
#include "scene/SceneContext.h"

void BuildConfirmPanel(SceneContext& ctx);
