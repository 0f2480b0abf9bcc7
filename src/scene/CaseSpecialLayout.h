#pragma once
// CaseSpecialLayout: the special case window: the case, its open button and the sponsor link.
#include "scene/SceneContext.h"

class SpecialCaseController;
class WindowBase;

WindowBase* BuildSpecialCaseWindow(SceneContext& ctx, SpecialCaseController& controller);
