/*
 * Handles the two events Crash raises. A cash-out sets the shared IsCashout and Profit, pays the
 * player and updates the counters while the climb goes on; the finish event then plays the sound
 * and clears the shared state for the next game. A lost game has no cash-out, so Profit is still 0
 * when the finish arrives.
 */
#include "casino/CrashManager.h"

#include "casino/Crash.h"
#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/Random.h"
#include "progression/Achievements.h"
#include "progression/Battlepass.h"
#include "ui/AudioManager.h"

void CrashManager::Awake() {
    RegisterInstance(this);
    // A second instance must not subscribe, or one cash-out would be paid twice.
    if (Instance != this) return;
    // The events are class-wide: the subscriptions go with this screen (several games run in one process).
    _cashout = Crash::OnCashout.Subscribe([this](float amount) { OnCashout(amount); });
    _finish = Crash::OnCrashFinish.Subscribe([this] { OnCrashFinish(); });
}

void CrashManager::OnCashout(float amount) {
    Crash::IsCashout = true;
    // The stake was charged when the bet was placed, so Pay gets the whole amount and the profit
    // is only the difference: 75 paid on a stake of 50 counts as 25.
    const double gain =
        NumberText::Round(static_cast<double>(amount) - static_cast<double>(Crash::BetAmount), 2);
    Crash::Profit = static_cast<float>(gain);
    PlayerData::Pay(StatSource::Crash, amount);
    PlayerData::GainExp(engine::Random::Shared(), MIN_EXP, MAX_EXP);
    PlayerData::InvokeAll();
    PlayerData::Save.CasinoProfit =
        static_cast<float>(static_cast<double>(PlayerData::Save.CasinoProfit) + gain);
    if (_skipButton) _skipButton->SetActive(true);
    if (PlayerData::IsOperationRunning()) BattlepassAddThird(Crash::Profit);
}

void CrashManager::OnCrashFinish() {
    // The sound depends on Profit, so it must be chosen before the reset below.
    if (AudioManager::Instance)
        AudioManager::Instance->PlaySound(Crash::Profit > 0 ? Data::Config.WonSound : Data::Config.LostSound);
    Crash::IsSkiped = false;
    Crash::IsCashout = false;
    Crash::BetAmount = 0;
    Crash::Profit = 0;
    if (_skipButton) _skipButton->SetActive(false);
    if (_cashoutButton) _cashoutButton->SetActive(false);
    NotifyBattlepass();
    NotifyAchievements();
}

void CrashManager::BattlepassAddThird(float profit) {
    Battlepass::ReportThird(profit, ThirdQuestType::Crash);
}

void CrashManager::NotifyBattlepass() {
    if (Battlepass::Instance) Battlepass::Instance->Notify();
}

void CrashManager::NotifyAchievements() {
    if (Achievements::Instance) Achievements::Instance->Notify();
}
