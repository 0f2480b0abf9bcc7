#pragma once
#include "scene/SceneContext.h"

class MultiOpen;

// The panel of several strips stacked, over everything while they run.
void BuildMultiOpenPanel(SceneContext& ctx, MultiOpen& multi);
