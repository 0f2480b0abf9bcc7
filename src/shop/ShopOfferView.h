#pragma once
// ShopOfferView: the base of the three offer views, with what they share: the record of their slot,
// the claim stamp and the countdown to the next local midnight.
#include <cstdint>
#include <memory>
#include <string>

#include "data/DateText.h"
#include "data/OfferSave.h"
#include "data/Save.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Label.h"
#include "shop/ShopBlock.h"

class ShopOfferView : public engine::Component {
public:
    engine::Button* _button = nullptr;  // set by the scene: the view's one button

    virtual void Initialize(const ShopOffer& shopOffer, const ShopBlock& shopBlock) = 0;

    // "HH:MM:SS" from `now` to the next local midnight (00:00:00 exactly at midnight).
    static std::string CountdownText(DateText::LocalSeconds now);
    // The block's saved record of the slot; an empty unclaimed stand-in when there is none.
    static std::shared_ptr<OfferSave> FindOffer(const ShopOffer& shopOffer, const ShopBlock& shopBlock);
    // Claimed now, by the day clock's date.
    static void MarkClaimed(OfferSave& offer);
    // The same for the record of this block's slot in a copy of the save record (whose offers are copies).
    static void MarkClaimedIn(Save& record, const ShopBlock& shopBlock, std::int32_t offerId);
    // Redraws the market (every claim ends with it).
    static void RedrawMarket();

    void OnDestroy() override;
    ~ShopOfferView() override;

protected:
    // Runs `startTimer` now and on every tick of the day clock, until the view goes.
    void FollowCountdown(std::function<void(const OfferSave&)> startTimer, const OfferSave& offer);
    // Writes the countdown to midnight after the day clock's date into `timer`.
    static void DrawCountdown(engine::Label* timer);
    // Replaces the button's handlers by `claim` followed by the tap sound.
    void WireButton(std::function<void()> claim);
    // A claimed offer has nothing to tap: its button goes.
    void DisableButton();

private:
    void StopFollowing();
    engine::Subscription _marketTime;
};
