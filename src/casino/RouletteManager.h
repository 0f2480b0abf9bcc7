#pragma once
// RouletteManager: the money side of roulette: takes the stake, pays a win, books a loss, shows the
// three stake labels and feeds the casino profit counter.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Event.h"
#include "engine/Label.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

class RouletteManager : public engine::Component, public engine::SingleInstance<RouletteManager> {
public:
    static constexpr float ACTION_VALUE = 1.0f;
    static constexpr int MIN_EXP = 30, MAX_EXP = 44;
    static constexpr float GREEN_MULTIPLIER = 14, COLOUR_MULTIPLIER = 2;
    static constexpr int FILL_STEPS = 50;
    static constexpr double LABEL_HOLD = 1.5;  // seconds a result stays on its label

    std::map<std::string, int> _betColors{{"BlackCell", 0}, {"RedCell", 1}, {"GreenCell", 2}};
    std::array<engine::Label*, 3> _betTexts{};  // set by the screen layout
    // The labels' colours for a stake, a win and a loss; set by the screen layout.
    engine::Color stakeColor{255, 255, 255, 255};
    engine::Color winColor{51, 179, 73, 255};
    engine::Color lossColor{190, 45, 45, 255};

    void Awake() override;

    // What a won spin on `choice` pays back, the stake included.
    static double Payout(const std::string& choice, double stake) {
        return stake * (choice == "GreenCell" ? GREEN_MULTIPLIER : COLOUR_MULTIPLIER);
    }

private:
    void OnSpinStarted(const std::string& bet, const std::string& choice);
    void OnSpinFinished(const std::string& choice, const std::string& result,
                        const std::function<void()>& unlock);
    engine::Routine FillProfit(int index, float profit, std::function<void()> action);
    engine::Routine ResetTexts(std::function<void()> action);
    void SetLabel(int index, const std::string& text, engine::Color color);
    // Calls into the battlepass and the achievements, each at its place in the order of a win.
    void BattlepassAddThird(float netGain);
    void NotifyAchievements();
    void NotifyBattlepass();

    engine::Subscription _started;
    engine::Subscription _finished;
};
