#pragma once
// MarketLayout: the market window (rows of daily rewards, hot offers and earn offers, the purchase
// confirmation), the day clock and the market's navigation button.
#include "scene/SceneContext.h"

void BuildMarketArea(SceneContext& ctx);
