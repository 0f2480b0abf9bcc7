/*
 * Shows a discounted skin and sells it in two steps. The button only opens the market manager's
 * confirmation panel; ClaimReward runs from there and checks the date, the claim and the balance
 * itself, since they may have changed after the view was drawn. The discount is worked out once,
 * in Initialize, and the same figure goes into the question and the charge.
 */
#include "shop/HotOfferView.h"

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "shop/MarketManager.h"
#include "shop/TimeManager.h"
#include "ui/Alert.h"

namespace {
void Show(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}
void Show(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
}  // namespace

// A price of 123.4 gives 24.68, rounded to 24.7, which leaves 98.7 to pay.
float HotOfferView::SaleAmount(float price) {
    return static_cast<float>(NumberText::Round(price * DISCOUNT, 1));
}

void HotOfferView::Initialize(const ShopOffer& shopOffer, const ShopBlock& shopBlock) {
    const std::shared_ptr<OfferSave> offer = FindOffer(shopOffer, shopBlock);
    if (offer->IsClaimed) {
        Show(_sale, false);
        Show(_defaultPrice, false);
        Show(_newPrice, false);
        Show(_weaponReward, false);
        Show(_weaponName, false);
        Show(_claimed, true);
        Show(_timer, true);
        FollowCountdown([this](const OfferSave& claimed) { StartTimer(claimed); }, *offer);
        DisableButton();
        return;
    }
    // Without a skin record the price and the discount are both 0, and ClaimReward sells nothing.
    const float price = offer->Weapon ? offer->Weapon->Price : 0;
    _saleAmount = SaleAmount(price);
    Show(_sale, true);
    Show(_timer, false);
    Show(_claimed, false);
    Show(_weaponReward, true);
    Show(_weaponName, true);
    if (_weaponName && offer->Weapon && offer->Weapon->Weapon)
        _weaponName->SetText(offer->Weapon->Weapon->WeaponName + " | " + offer->Weapon->Weapon->SkinName);
    const auto picture = Data::WeaponsSprites.find(offer->Value);
    if (_weaponReward)
        _weaponReward->sprite = picture != Data::WeaponsSprites.end() ? picture->second : engine::Sprite{};
    Show(_defaultPrice, true);
    Show(_newPrice, true);
    // Both labels are rounded to whole numbers: a price of 123.4 reads 123 and its reduced 98.7
    // reads 99, while the charge stays 98.7.
    if (_defaultPrice) _defaultPrice->SetText(NumberText::Format(NumberText::Round(price, 0)) + "$");
    if (_newPrice) _newPrice->SetText(NumberText::Format(NumberText::Round(price - _saleAmount, 0)));

    const ShopBlock* block = &shopBlock;
    const int id = shopOffer.Id;
    // Copied to a local so that the callbacks carry the figure themselves and do not reach back
    // into the view.
    const float saleAmount = _saleAmount;
    // The question names the skin and what it costs, to the cent it is charged.
    std::string question = "Are you sure you want to purchase the item?";
    if (offer->Weapon && offer->Weapon->Weapon)
        question = "Buy " + offer->Weapon->Weapon->WeaponName + " | " + offer->Weapon->Weapon->SkinName +
                   " for " + NumberText::Money(price - saleAmount) + "?";
    WireButton([offer, block, id, saleAmount, question] {
        if (!MarketManager::Instance) return;
        MarketManager::Instance->ShowConfirmationPanel(
            question, [offer, block, id, saleAmount] { ClaimReward(offer, *block, id, saleAmount); });
    });
}

void HotOfferView::StartTimer(const OfferSave& /*offerSave*/) { DrawCountdown(_timer); }

void HotOfferView::ClaimReward(const std::shared_ptr<OfferSave>& reward, const ShopBlock&, int,
                               float saleAmount) {
    if (!TimeManager::Instance || !TimeManager::Instance->HasDate()) {
        Alert::Show("Please try again later!");
        return;
    }
    // An offer already bought, or one without a skin, ends here before any money moves.
    if (reward->IsClaimed || !reward->Weapon) return;
    const float cost = reward->Weapon->Price - saleAmount;
    if (PlayerData::Money() < cost) {
        Alert::Show("Not enough money!");
        return;
    }
    PlayerData::Charge(StatSource::Market, cost);
    MarkClaimed(*reward);
    PlayerData::WeaponsList.push_back(reward->Weapon);
    // Comes after the balance, the record and the inventory have all changed, so whatever it
    // notifies finds the purchase complete.
    PlayerData::InvokeAll();
    RedrawMarket();
}
