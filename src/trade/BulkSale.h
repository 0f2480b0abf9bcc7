#pragma once
// BulkSale: the inventory's "Sell all shown below X $": the price chosen from steps, what is left out
// unless ticked in (StatTrak, Immortal and up, the best drop), a preview, and one confirmation for the lot.
#include <array>
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "trade/Inventory.h"

class BulkSale : public engine::Component {
public:
    static constexpr std::array<float, 10> kSteps = {0.1f, 0.25f, 0.5f, 1, 2, 5, 10, 25, 50, 100};
    static constexpr int kDefaultStep = 3;  // 1 $
    enum class Tick { StatTrak, Rarest, BestDrop };

    // Set by the scene.
    Inventory* inventory = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Label* threshold = nullptr;  // "1 $"
    engine::Label* preview = nullptr;    // "12 skins for 3.4 $"
    engine::Button* sellButton = nullptr;
    engine::Label* sellCaption = nullptr;  // "Sell all shown below 1 $"
    engine::Button* lower = nullptr;
    engine::Button* higher = nullptr;
    std::array<engine::Button*, 3> ticks{};  // in Tick order
    // Optional: the layout's look of a tick (ticked or not).
    std::function<void(Tick, engine::Button*, bool ticked)> ShowTick;

    void Open();
    void Close();
    bool IsOpen() const;
    // One step up (+1) or down (-1), held within the steps.
    void Step(int by);
    void Toggle(Tick tick);
    bool IsTicked(Tick tick) const;
    // Asks once ("Sell 12 skins for 3.4 $?") and sells on yes; without a question panel it sells at once.
    void Sell();

    float Below() const { return kSteps[static_cast<std::size_t>(_step)]; }
    Inventory::BulkChoice Choice() const;
    // "Sell 12 skins for 3.4 $?"
    static std::string Question(std::size_t count, double value);

private:
    void Refresh();

    int _step = kDefaultStep;
    Inventory::BulkChoice _choice;
};
