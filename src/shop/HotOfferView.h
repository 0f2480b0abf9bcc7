#pragma once
// HotOfferView: a skin sold for money at a fifth off, after a confirmation.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "shop/ShopOfferView.h"

class HotOfferView : public ShopOfferView {
public:
    static constexpr float DISCOUNT = 0.2f;

    // Set by the scene.
    engine::GameObject* _sale = nullptr;
    engine::Image* _weaponReward = nullptr;
    engine::Label* _defaultPrice = nullptr;
    engine::Label* _newPrice = nullptr;
    engine::Label* _timer = nullptr;
    engine::Label* _claimed = nullptr;
    float _saleAmount = 0;
    engine::Label* _weaponName = nullptr;  // optional: what is for sale, by name

    void Initialize(const ShopOffer& shopOffer, const ShopBlock& shopBlock) override;
    // The purchase, once confirmed: `saleAmount` is the discount the view showed.
    static void ClaimReward(const std::shared_ptr<OfferSave>& reward, const ShopBlock& shopBlock, int offerID,
                            float saleAmount);
    void StartTimer(const OfferSave& offerSave);

    // The discount of a price: a fifth, rounded to one decimal (halves to even).
    static float SaleAmount(float price);
};
