#pragma once
// Achievements: the achievements list, the badge that a reward is waiting and the one-time notice.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SingleInstance.h"
#include "progression/RewardSkin.h"
#include "ui/WindowBase.h"

class Achievements : public engine::Component, public engine::SingleInstance<Achievements> {
public:
    // Set by the scene.
    WindowBase* AchievementWindow = nullptr;  // where the drop view returns after a skin reward
    RewardSkin _giveRewardSkin;               // set by the scene
    engine::Template _rowTemplate;            // one row, carrying an AchievementViewer
    engine::GameObject* _checkMark = nullptr;
    engine::GameObject* _parent = nullptr;

    // Rebuilds the rows, one per achievement in load order.
    void Init();
    // Shows the badge while a reward waits, and the notice once per newly claimable level.
    void Notify();

    void Awake() override;
};
