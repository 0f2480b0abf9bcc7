#pragma once
// BattlepassManager: the claim area of the battlepass window: claimable and locked looks, the bars' events.
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Event.h"
#include "engine/Image.h"

class BattlepassManager : public engine::Component {
public:
    static inline engine::Event<> OnExpChanged;     // asks the quest bars to animate
    static inline engine::Event<> OnLevelComplete;  // a level was claimed and the next one is current
    static constexpr engine::Color Locked{106, 106, 106, 255};
    static constexpr engine::Color Unlocked{255, 255, 255, 255};
    // The claim area wears its claimable look for the current level; false at every launch.
    static inline bool IsReadyToClaim = false;

    // Set by the scene.
    engine::Button* _claimButton = nullptr;
    engine::Image* _reward = nullptr;
    engine::Image* _lock = nullptr;

    static void ExpInvoke() { OnExpChanged.Invoke(); }
    static void LevelCompleteInvoke() { OnLevelComplete.Invoke(); }
    // Back to the locked look (bound in the layout to the claim).
    void SetInactive();
    // On every filled quest bar: the claimable look, once per level.
    void OnQuestCompleted();

    void Awake() override;
    void OnDestroy() override;
    ~BattlepassManager() override;

private:
    engine::Subscription _questCompleted;
};
