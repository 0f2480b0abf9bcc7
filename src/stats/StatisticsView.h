#pragma once
// StatisticsView: the statistics tab of the profile: fills its charts from the recorded history.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/LineChart.h"
#include "engine/Slider.h"

class StatisticsView : public engine::Component {
public:
    struct Bar {
        engine::GameObject* root = nullptr;
        engine::Label* name = nullptr;
        engine::Slider* bar = nullptr;
        engine::Label* value = nullptr;
    };
    struct FlowBar {
        engine::Slider* won = nullptr;
        engine::Slider* lost = nullptr;
        engine::Label* value = nullptr;
    };

    struct BattleLine {
        engine::GameObject* root = nullptr;
        engine::Label* result = nullptr;  // "Won 12.50 $ for 4.00 $" or "Lost for 4.00 $"
        engine::Label* cases = nullptr;   // the cases in round order
        engine::Label* totals = nullptr;  // every player's total, the player's first
    };

    // Set by the scene.
    engine::LineChart* _balanceLine = nullptr;
    engine::Label* _balanceHigh = nullptr;   // the axis' top value
    engine::Label* _balanceLow = nullptr;    // the axis' bottom value
    engine::Label* _balanceSteps = nullptr;  // the time axis: how many changes of the balance
    std::vector<Bar> _rarityBars;            // one per rarity, Common first
    std::vector<Bar> _caseBars;              // the most opened cases, most first; the rest hidden
    std::vector<FlowBar> _flowBars;          // one per source
    std::vector<engine::Label*> _dearest;    // the ten dearest drops, dearest first
    engine::GameObject* _empty = nullptr;    // shown while nothing is recorded
    std::vector<BattleLine> _battles;        // the last battles, newest first
    engine::Label* _noBattles = nullptr;

    void Refresh();
    // Asks the recorder to forget the history, then shows the empty tab.
    void ResetStatistics();
};
