#pragma once
// CrashManager: the money side of crash: pays a cash-out, grants its experience, feeds the casino profit
// counter and plays the end sound.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/SingleInstance.h"

class CrashManager : public engine::Component, public engine::SingleInstance<CrashManager> {
public:
    static constexpr float ACTION_VALUE = 0.5f;
    static constexpr int MIN_EXP = 20, MAX_EXP = 29;

    // Set by the screen layout: the same two buttons as the game's.
    engine::GameObject* _skipButton = nullptr;
    engine::GameObject* _cashoutButton = nullptr;

    void Awake() override;

private:
    void OnCashout(float amount);
    void OnCrashFinish();
    // Calls into the battlepass and the achievements, each at its place in the order of a game.
    void BattlepassAddThird(float profit);
    void NotifyBattlepass();
    void NotifyAchievements();

    engine::Subscription _cashout;
    engine::Subscription _finish;
};
