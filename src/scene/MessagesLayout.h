#pragma once
// MessagesLayout: the alert and notification panels, the Alert controller and the sound player's object.
#include "scene/SceneContext.h"

void BuildMessagePanels(SceneContext& ctx);
