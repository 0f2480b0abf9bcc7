#pragma once
// DropViewReward: the progression's reward skins bound to the case area: a new instance of the skin shown
// in the drop view.
#include "progression/RewardSkin.h"

RewardSkin DropViewReward();
