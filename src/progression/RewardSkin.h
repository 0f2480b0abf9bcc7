#pragma once
// RewardSkin: how a reward skin reaches the player: a new instance of it shown in the drop view, which
// returns to the given window. The scene binds it to the case area's drop view.
#include <functional>

#include "data/Weapon.h"
#include "ui/WindowBase.h"

using RewardSkin = std::function<void(const WeaponPtr& skin, WindowBase* returnTo)>;
