#pragma once
// The second look before a dear sale: a question card over everything, and the preferences it reads.
#include "scene/SceneContext.h"

void BuildSaleCheck(SceneContext& ctx);
