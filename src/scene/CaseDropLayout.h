#pragma once
// CaseDropLayout: the drop view: the received skin on its rarity burst, its lines, price, badge, keep and
// sell.
#include "scene/SceneContext.h"

class WeaponManager;
class WindowBase;

void BuildDropView(SceneContext& ctx, WeaponManager& manager);
