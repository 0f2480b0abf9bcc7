#pragma once
// CaseListLayout: the free and paid tabs and the grid of case tiles in the home window's content area.
#include "scene/SceneContext.h"

class CasesPanel;
class WindowBase;

void BuildCaseList(SceneContext& ctx, CasesPanel& panel);
