#pragma once
// The question panel over everything (a dear sale, a restore).
#include "scene/SceneContext.h"

void BuildConfirmPanel(SceneContext& ctx);
