#pragma once
// AdsLayout: the advert controller with its unit ids and pacing, and the advert break panel.
#include "scene/SceneContext.h"

void BuildAdsArea(SceneContext& ctx);
