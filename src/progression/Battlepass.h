#pragma once
// Battlepass: the operation's home tile and window content, and the notice of a passed level.
#include <functional>

#include "data/ThirdQuestType.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SingleInstance.h"
#include "progression/RewardSkin.h"
#include "ui/WindowBase.h"

class Battlepass : public engine::Component, public engine::SingleInstance<Battlepass> {
public:
    static inline engine::Event<> OnQuestCompleted;  // a quest bar has filled

    // Set by the scene.
    WindowBase* BPWindow = nullptr;  // also where the drop view returns after a claim
    RewardSkin _giveRewardSkin;      // set by the scene
    engine::Label* _currentLevel = nullptr;
    engine::Label* _firstTitle = nullptr;
    engine::Label* _secondTitle = nullptr;
    engine::Label* _thirdTitle = nullptr;
    engine::Label* _firstDescription = nullptr;
    engine::Label* _secondDescription = nullptr;
    engine::Label* _thirdDescription = nullptr;
    engine::Label* _operationCompleted = nullptr;
    engine::Image* _reward = nullptr;
    engine::Image* _lock = nullptr;
    engine::Image* _checkmark = nullptr;
    engine::Button* _claimButton = nullptr;
    engine::Label* _bpLevel = nullptr;
    engine::Label* _questsCounter = nullptr;
    engine::Label* _rankRequired = nullptr;
    engine::Image* _homeLock = nullptr;
    engine::Button* _openButton = nullptr;
    // What the layout binds to the claim button; it stays first when Init replaces the code's listener.
    std::function<void()> _claimLayoutBinding;

    // Refreshes the home tile.
    void HomeInit();
    // Fills the window with the current level and arms the claim button.
    void Init();
    // Announces a completed level once (the flag is saved, so also once across restarts).
    void Notify();
    static void QuestCompleteInvoke() { OnQuestCompleted.Invoke(); }

    // The third-quest hook of the current level for a roulette win, a crash cash-out or a contract;
    // does nothing unless the operation runs. Battlepass.Notify() stays the caller's next step.
    static void ReportThird(ThirdQuestValue obj, ThirdQuestType questType);

    void Awake() override;
};
