/*
 * Keeps an attention clip repeating: each hook call waits, then triggers the clip again if its
 * object still looks claimable.
 */
#include "progression/BattlepassAnimationEvents.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "progression/BattlepassManager.h"

namespace {
constexpr double kPause = 1.5;

void Replay(engine::Component& self) {
    if (auto* animator = self.GetComponent<engine::Animator>()) animator->SetTrigger("Active");
}
}  // namespace

void BattlepassAnimationEvents::Delay() { StartRoutine(DelayRoutine()); }

void BattlepassAnimationEvents::RewardDelay() { StartRoutine(RewardDelayRoutine()); }

engine::Routine BattlepassAnimationEvents::DelayRoutine() {
    co_await engine::Wait(kPause);
    // Checked after the wait, so a claim made during the pause ends the repetition.
    const auto* button = GetComponent<engine::Button>();
    if (button && button->interactable) Replay(*this);
}

engine::Routine BattlepassAnimationEvents::RewardDelayRoutine() {
    co_await engine::Wait(kPause);
    const auto* image = GetComponent<engine::Image>();
    // The tint must equal Unlocked exactly. BattlepassManager sets it when the level completes and
    // SetInactive replaces it with Locked.
    if (image && image->color == BattlepassManager::Unlocked) Replay(*this);
}
