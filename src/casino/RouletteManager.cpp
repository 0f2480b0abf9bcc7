/*
 * Handles the money, labels and rewards at both ends of a roulette spin. Awake subscribes to two
 * class-wide Roulette events: the start handler checks and charges the stake, and the finish
 * handler settles a win or a loss. Roulette::BetAmount carries the stake from the first handler to
 * the second, so a finish relies on a start having run before it. The result labels are timed by
 * routines, which also call the spin's unlock callback.
 */
#include "casino/RouletteManager.h"

#include "casino/Casino.h"
#include "casino/Roulette.h"
#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/Random.h"
#include "progression/Achievements.h"
#include "progression/Battlepass.h"
#include "ui/AudioManager.h"

namespace {

void PlaySound(const engine::SoundClip& clip) {
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(clip);
}

}  // namespace

void RouletteManager::Awake() {
    RegisterInstance(this);
    // An instance that did not become the registered one must not subscribe, or each spin would be
    // charged and paid twice.
    if (Instance != this) return;
    // The events are class-wide: the subscriptions go with this screen (several games run in one process).
    _started = Roulette::OnSpinStarted.Subscribe(
        [this](const std::string& bet, const std::string& choice) { OnSpinStarted(bet, choice); });
    _finished = Roulette::OnSpinFinished.Subscribe(
        [this](const std::string& choice, const std::string& result, const std::function<void()>& unlock) {
            OnSpinFinished(choice, result, unlock);
        });
}

void RouletteManager::SetLabel(int index, const std::string& text, engine::Color color) {
    // An index of -1, used when the choice has no entry in _betColors, ends here.
    if (index < 0 || index >= static_cast<int>(_betTexts.size())) return;
    engine::Label* label = _betTexts[static_cast<std::size_t>(index)];
    if (!label) return;
    label->SetText(text);
    label->color = color;
}

void RouletteManager::OnSpinStarted(const std::string& bet, const std::string& choice) {
    float stake = 0;
    // Roulette::Spin has refused unreadable text already; should any slip through, nothing is taken.
    if (!NumberText::TryParseNumber(bet, stake) || !Casino::StakeAllowed(stake)) {
        Roulette::IsFailed = true;
        return;
    }
    const auto chosen = _betColors.find(choice);
    const int index = chosen == _betColors.end() ? -1 : chosen->second;
    for (int i = 0; i < static_cast<int>(_betTexts.size()); ++i)
        SetLabel(i, i == index ? NumberText::Money(stake) : "", stakeColor);
    Roulette::BetAmount = stake;
    PlayerData::Charge(StatSource::Roulette, stake);
    PlayerData::InvokeAll();
}

void RouletteManager::OnSpinFinished(const std::string& choice, const std::string& result,
                                     const std::function<void()>& unlock) {
    Roulette::IsScrolling = false;
    Roulette::LastDetected = -1;
    const auto chosen = _betColors.find(choice);
    const int index = chosen == _betColors.end() ? -1 : chosen->second;
    if (choice != result) {
        for (int i = 0; i < static_cast<int>(_betTexts.size()); ++i)
            SetLabel(i, i == index ? NumberText::Lost(Roulette::BetAmount) : "", lossColor);
        StartRoutine(ResetTexts(unlock));
        PlaySound(Data::Config.LostSound);
    } else {
        const double stake = static_cast<double>(Roulette::BetAmount);
        const double payout = Payout(choice, stake);
        // A stake of 10 on GreenCell gives a payout of 140 and a net gain of 130; on RedCell it
        // gives 20 and 10. The payout includes the stake because the start handler already took
        // it, while the quest and CasinoProfit count only the gain.
        const double netGain = NumberText::Round(payout - stake, 2);
        for (int i = 0; i < static_cast<int>(_betTexts.size()); ++i)
            if (i != index) SetLabel(i, "", stakeColor);
        // FillProfit counts up from Roulette::BetAmount, so it is started before that field is
        // zeroed below. The label shows one decimal, while the sum paid keeps two.
        StartRoutine(FillProfit(index, static_cast<float>(NumberText::Round(payout, 1)), unlock));
        PlayerData::GainExp(engine::Random::Shared(), MIN_EXP, MAX_EXP);
        if (PlayerData::IsOperationRunning()) BattlepassAddThird(static_cast<float>(netGain));
        PlayerData::Pay(StatSource::Roulette, NumberText::Round(payout, 2));
        PlayerData::Save.CasinoProfit =
            static_cast<float>(static_cast<double>(PlayerData::Save.CasinoProfit) + netGain);
        PlaySound(Data::Config.WonSound);
        // Both notifications come after quest progress, balance and CasinoProfit have been
        // updated.
        NotifyAchievements();
        NotifyBattlepass();
        Roulette::BetAmount = 0;
    }
    PlayerData::InvokeAll();
}

// Counts the label up from the stake to the payout, one step per fixed tick; from 10 to 140 the
// step is 2.6. The callback is taken by value so that the suspended coroutine holds its own copy.
engine::Routine RouletteManager::FillProfit(int index, float profit, std::function<void()> action) {
    float value = Roulette::BetAmount;
    const float step = (profit - value) / static_cast<float>(FILL_STEPS);
    while (value < profit) {
        value += step;
        co_await engine::NextFixedStep();
        SetLabel(index, NumberText::Won(NumberText::Round(static_cast<double>(value), 1)), winColor);
    }
    // Sets the exact payout, since repeated float additions can end slightly past it and the loop
    // does not run at all when profit is no higher than the stake.
    SetLabel(index, NumberText::Won(NumberText::Round(static_cast<double>(profit), 1)), winColor);
    // On a win the callback runs before the hold; after a loss ResetTexts runs it once the hold is
    // over.
    action();
    co_await engine::Wait(LABEL_HOLD);
    SetLabel(index, "", stakeColor);
}

engine::Routine RouletteManager::ResetTexts(std::function<void()> action) {
    co_await engine::Wait(LABEL_HOLD);
    for (int i = 0; i < static_cast<int>(_betTexts.size()); ++i) SetLabel(i, "", stakeColor);
    action();
}

void RouletteManager::BattlepassAddThird(float netGain) {
    Battlepass::ReportThird(netGain, ThirdQuestType::Roullette);
}

void RouletteManager::NotifyAchievements() {
    if (Achievements::Instance) Achievements::Instance->Notify();
}

void RouletteManager::NotifyBattlepass() {
    if (Battlepass::Instance) Battlepass::Instance->Notify();
}
