/*
 * Fills one daily reward slot from its saved record and pays it out. Initialize picks the look: a
 * claimed slot shows its countdown over a disabled button, an open one shows the reward and wires
 * the button to the free or the advert claim. Both claims are static and hold the shared record,
 * not the view, so they touch none of its widgets. A successful claim marks the record first and
 * redraws the market after.
 */
#include "shop/DailyRewardsView.h"

#include "ads/AdManager.h"
#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "shop/TimeManager.h"
#include "ui/Alert.h"

namespace {
// A widget the scene left unset is skipped.
void Show(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}
bool ClockHasDate() { return TimeManager::Instance && TimeManager::Instance->HasDate(); }
}  // namespace

void DailyRewardsView::Initialize(const ShopOffer& shopOffer, const ShopBlock& shopBlock) {
    const std::shared_ptr<OfferSave> offer = FindOffer(shopOffer, shopBlock);
    if (offer->IsClaimed) {
        Show(_moneyReward, false);
        Show(_weaponReward, false);
        Show(_description, false);
        Show(_adIcon, false);
        Show(_claimed, true);
        Show(_timer, true);
        FollowCountdown([this](const OfferSave& claimed) { StartTimer(claimed); }, *offer);
        DisableButton();
        return;
    }
    // The tap comes after this call has returned, so the lambdas keep the block's address; it
    // stays good because the market's block list is not resized after start-up.
    const ShopBlock* block = &shopBlock;
    const int id = shopOffer.Id;
    if (shopOffer.ClaimType == ClaimType::Free) {
        Show(_description, true);
        Show(_adIcon, false);
        WireButton([offer, block, id] { ClaimRewardForFree(offer, *block, id); });
    } else if (shopOffer.ClaimType == ClaimType::Ad) {
        Show(_description, false);
        Show(_adIcon, true);
        WireButton([offer, block, id] { ClaimRewardForAd(offer, *block, id); });
    } else {
        return;  // bought or linked offers have views of their own
    }
    if (offer->RewardType == RewardType::Skin) {
        Show(_moneyReward, false);
        Show(_weaponReward, true);
        // Value depends on the reward type: a skin's id here, an amount as text in the money
        // branch. A skin without a picture gets an empty sprite.
        const auto picture = Data::WeaponsSprites.find(offer->Value);
        if (_weaponReward)
            _weaponReward->sprite =
                picture != Data::WeaponsSprites.end() ? picture->second : engine::Sprite{};
    } else {
        Show(_moneyReward, true);
        if (_moneyReward) _moneyReward->SetText(offer->Value + "$");
        Show(_weaponReward, false);
    }
    Show(_claimed, false);
    Show(_timer, false);
}

void DailyRewardsView::StartTimer(const OfferSave& /*offerSave*/) { DrawCountdown(_timer); }

void DailyRewardsView::ClaimRewardForFree(const std::shared_ptr<OfferSave>& offerSave, const ShopBlock&,
                                          int) {
    // Refused before anything is paid or marked, so the offer can still be claimed later.
    if (!ClockHasDate()) {
        Alert::Show("Please try again later!");
        return;
    }
    if (offerSave->IsClaimed) return;  // a second tap before the redraw
    if (offerSave->RewardType == RewardType::Skin) {
        if (offerSave->Weapon && WeaponManager::Instance)
            WeaponManager::Instance->ShowWeaponOnTop(offerSave->Weapon);
    } else {
        float amount = 0;
        if (NumberText::TryParseNumber(offerSave->Value, amount)) {
            PlayerData::Pay(StatSource::Market, amount);
            PlayerData::InvokeAll();
        }
    }
    // Marked before the redraw, because Initialize chooses the claimed look from this flag.
    MarkClaimed(*offerSave);
    RedrawMarket();
}

void DailyRewardsView::ClaimRewardForAd(const std::shared_ptr<OfferSave>& offerSave,
                                        const ShopBlock& shopBlock, int) {
    if (!ClockHasDate()) {
        Alert::Show("Please try again later!");
        return;
    }
    if (offerSave->IsClaimed) return;
    AdManager* ads = AdManager::Instance;
    // The record is marked when the advert pays, not before: an advert closed early or never shown
    // leaves the offer to be claimed again.
    auto onPaid = [offerSave] {
        MarkClaimed(*offerSave);
        RedrawMarket();
    };
    // A pause while the earned advert still shows writes the offer claimed, so a copy read back after a
    // kill cannot be paid again.
    const ShopBlock* block = &shopBlock;
    // onPaidInto works on whichever save it is handed, so the offer is named there by block and
    // slot id instead of by the live record's pointer.
    const std::int32_t slot = offerSave->Id;
    auto onPaidInto = [block, slot](Save& record) { MarkClaimedIn(record, *block, slot); };
    // Stays false without an advert manager too, so one alert covers both cases.
    bool shown = false;
    if (ads) {
        if (offerSave->RewardType == RewardType::Skin)
            shown = ads->LoadAndShowRewarded(offerSave->Weapon, AdReward::MarketWeapon, onPaid, onPaidInto);
        else
            shown = ads->LoadAndShowRewarded(offerSave->Value, AdReward::MarketMoney, onPaid, onPaidInto);
    }
    if (!shown) Alert::Show("Please try again later!");
}
