#pragma once
// HomeLayout: the home window with its header (avatar, rank badge, balance) and navigation bar.
#include "scene/SceneContext.h"

void BuildHomeWindow(SceneContext& ctx);
