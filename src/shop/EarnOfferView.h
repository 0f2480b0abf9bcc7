#pragma once
// EarnOfferView: money paid once a run for following one of the game's links.
#include <memory>

#include "engine/Image.h"
#include "engine/Label.h"
#include "shop/ShopOfferView.h"

namespace engine {
class Device;
}

class EarnOfferView : public ShopOfferView {
public:
    // Set by the scene.
    engine::Image* _linkIcon = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _rewardAmount = nullptr;
    engine::Label* _claimed = nullptr;
    engine::Device* _device = nullptr;  // reachability and the browser

    void Initialize(const ShopOffer& shopOffer, const ShopBlock& shopBlock) override;
    static void ClaimReward(const std::shared_ptr<OfferSave>& offer, const ShopBlock& shopBlock, int offerID,
                            engine::Device* device);
};
