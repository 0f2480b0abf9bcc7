#pragma once
// BattlepassAnimationEvents: hooks of the claim button's and reward's animations that replay their
// attention clip while the level is claimable.
#include "engine/Component.h"
#include "engine/Routine.h"

class BattlepassAnimationEvents : public engine::Component {
public:
    // 1.5 s later, "Active" again if the button on this object is interactable.
    void Delay();
    // 1.5 s later, "Active" again if the image on this object is tinted Unlocked.
    void RewardDelay();

private:
    engine::Routine DelayRoutine();
    engine::Routine RewardDelayRoutine();
};
