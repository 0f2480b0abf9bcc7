#pragma once
// SettingsLayout: the settings window: the sound and music switches, the next-track button, the grid of
// background thumbnails, and the settings' navigation button.
#include "scene/SceneContext.h"

void BuildSettingsArea(SceneContext& ctx);
