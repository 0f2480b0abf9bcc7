#pragma once
// CasesLayout: the case areas: the case list on the home screen, the case window with its info screen
// and opening panel, the drop view, the special case window, and their controllers.
#include "scene/SceneContext.h"

class WindowBase;

void BuildCaseAreas(SceneContext& ctx);
