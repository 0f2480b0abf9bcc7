#pragma once
// DailyRewardsView: a daily reward (money or a skin) claimed for free or for a rewarded advert.
#include <memory>

#include "engine/Image.h"
#include "engine/Label.h"
#include "shop/ShopOfferView.h"

class DailyRewardsView : public ShopOfferView {
public:
    // Set by the scene.
    engine::Label* _moneyReward = nullptr;
    engine::Label* _timer = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _claimed = nullptr;
    engine::Image* _adIcon = nullptr;
    engine::Image* _weaponReward = nullptr;

    void Initialize(const ShopOffer& shopOffer, const ShopBlock& shopBlock) override;
    static void ClaimRewardForFree(const std::shared_ptr<OfferSave>& offerSave, const ShopBlock& shopBlock,
                                   int offerID);
    // Claimed only once the advert pays; without an advert to show the offer stays as it was.
    static void ClaimRewardForAd(const std::shared_ptr<OfferSave>& offerSave, const ShopBlock& shopBlock,
                                 int offerID);
    void StartTimer(const OfferSave& offerSave);
};
