#pragma once
#include "scene/SceneContext.h"

class DropList;

// The drop view of several drops: a list with Keep and Sell per drop, "Keep all" and "Sell all".
void BuildDropList(SceneContext& ctx, DropList& list);
