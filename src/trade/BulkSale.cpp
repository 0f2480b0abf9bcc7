/*
 * Turns a price step and three ticks into a filter, and asks the inventory which of its listed
 * skins fit it. Opening, stepping and toggling end in Refresh, which works out the preview and the
 * button states afresh from that filter. Sell gathers the skins once more, freezes that list, and
 * hands it to Inventory::SellAll after a confirmation, or at once without a question panel.
 */
#include "trade/BulkSale.h"

#include <algorithm>

#include "data/GameManager.h"
#include "data/NumberText.h"
#include "ui/ConfirmPanel.h"

namespace {

std::string Skins(std::size_t count) { return std::to_string(count) + (count == 1 ? " skin" : " skins"); }

void SetShown(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace

// _choice carries just the ticks; the price limit is filled into a copy here, so _step stays its
// one source.
Inventory::BulkChoice BulkSale::Choice() const {
    Inventory::BulkChoice choice = _choice;
    choice.below = Below();
    return choice;
}

std::string BulkSale::Question(std::size_t count, double value) {
    return "Sell " + Skins(count) + " for " + NumberText::Money(value) + "?";
}

void BulkSale::Open() {
    SetShown(panel, true);
    Refresh();
}

void BulkSale::Close() { SetShown(panel, false); }

bool BulkSale::IsOpen() const { return panel && panel->ActiveInHierarchy(); }

void BulkSale::Step(int by) {
    // Keeps the index that Below() reads inside kSteps: from step 3, by = -5 gives -2, which is
    // held at 0, the 0.1 limit.
    _step = std::clamp(_step + by, 0, static_cast<int>(kSteps.size()) - 1);
    Refresh();
}

void BulkSale::Toggle(Tick tick) {
    switch (tick) {
        case Tick::StatTrak:
            _choice.statTrak = !_choice.statTrak;
            break;
        case Tick::Rarest:
            _choice.rarest = !_choice.rarest;
            break;
        case Tick::BestDrop:
            _choice.bestDrop = !_choice.bestDrop;
            break;
    }
    Refresh();
}

bool BulkSale::IsTicked(Tick tick) const {
    switch (tick) {
        case Tick::StatTrak:
            return _choice.statTrak;
        case Tick::Rarest:
            return _choice.rarest;
        case Tick::BestDrop:
            return _choice.bestDrop;
    }
    return false;
}

void BulkSale::Refresh() {
    if (!inventory) return;
    const auto skins = inventory->BulkSaleSkins(Choice());
    double value = 0;
    for (const auto& skin : skins) value += skin->Price;
    const std::string below = NumberText::Money(Below());
    if (threshold) threshold->SetText(below);
    if (sellCaption) sellCaption->SetText("Sell all shown below " + below);
    if (preview)
        preview->SetText(skins.empty() ? "No shown skin is priced below " + below + "."
                                       : Skins(skins.size()) + " for " + NumberText::Money(value));
    if (sellButton) sellButton->interactable = !skins.empty();
    if (lower) lower->interactable = _step > 0;
    // On the last step, 9, the test is 10 < 10, so the button goes dead there.
    if (higher) higher->interactable = _step + 1 < static_cast<int>(kSteps.size());
    // The loop index is cast to Tick, so ticks must keep the enum's order: 0 StatTrak, 1 Rarest, 2
    // BestDrop.
    if (ShowTick)
        for (int i = 0; i < 3; ++i)
            if (ticks[static_cast<std::size_t>(i)])
                ShowTick(static_cast<Tick>(i), ticks[static_cast<std::size_t>(i)],
                         IsTicked(static_cast<Tick>(i)));
}

void BulkSale::Sell() {
    if (!inventory) return;
    // The very skins the question names are the ones sold, even if the list changes before the answer.
    auto skins = inventory->BulkSaleSkins(Choice());
    if (skins.empty()) return;
    double value = 0;
    for (const auto& skin : skins) value += skin->Price;
    // Built before the lambda, which moves skins away and leaves nothing here to count.
    const std::string question = Question(skins.size(), value);
    auto sell = [this, skins = std::move(skins)] {
        double paid = 0;
        // SellAll passes over skins no longer owned, so one sold while the question was open is
        // not paid for again.
        inventory->SellAll(skins, paid);
        Close();
    };
    ConfirmPanel* confirm = ConfirmPanel::Instance;
    if (confirm && confirm->_panel)
        confirm->Ask(question, "Sell", std::move(sell));
    else
        sell();
}
