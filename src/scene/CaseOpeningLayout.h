#pragma once
// CaseOpeningLayout: the opening panel: the strip of cells under the gold marker, its left edge and the tick
// checker.
#include "scene/SceneContext.h"

class CaseOpen;
class WindowBase;

void BuildOpeningPanel(SceneContext& ctx, CaseOpen& opener);
