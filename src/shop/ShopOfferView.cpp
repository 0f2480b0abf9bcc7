/*
 * Does the work that offer views have in common: finding a slot's saved state, stamping claims,
 * wiring the button and counting down to midnight. The time comes from TimeManager, and the
 * countdown hangs on one subscription to its ticks, which the view drops when it goes.
 */
#include "shop/ShopOfferView.h"

#include <chrono>
#include <cstdio>

#include "data/Data.h"
#include "shop/Market.h"
#include "shop/MarketData.h"
#include "shop/MarketManager.h"
#include "shop/TimeManager.h"
#include "ui/AudioManager.h"

std::string ShopOfferView::CountdownText(DateText::LocalSeconds now) {
    // Flooring to the day and adding one gives the coming midnight: at 21:30:15 the text is
    // 02:29:45.
    const auto midnight = std::chrono::floor<std::chrono::days>(now) + std::chrono::days{1};
    const auto left = midnight - now;
    const std::chrono::hh_mm_ss parts{left};
    // A whole day left (exactly midnight) reads as zero hours, as a clock's hours component does.
    const long hours = static_cast<long>(parts.hours().count()) % 24;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", hours, static_cast<long>(parts.minutes().count()),
                  static_cast<long>(parts.seconds().count()));
    return text;
}

std::shared_ptr<OfferSave> ShopOfferView::FindOffer(const ShopOffer& shopOffer, const ShopBlock& shopBlock) {
    if (const auto saved = MarketData::OffersOf(&shopBlock))
        for (const auto& offer : saved->OffersValues)
            if (offer && offer->Id == shopOffer.Id) return offer;
    // This record belongs to no saved block, so changes to it do not reach MarketData.
    return std::make_shared<OfferSave>();
}

void ShopOfferView::MarkClaimed(OfferSave& offer) {
    offer.IsClaimed = true;
    const auto* clock = TimeManager::Instance;
    offer.ClaimTime = clock ? DateText::Format(clock->CurrentDate()) : DateText::NeverText();
}

// The copy holds other objects than the live market, so block and offer are matched by their ids.
// Without a live save for the block nothing is stamped.
void ShopOfferView::MarkClaimedIn(Save& record, const ShopBlock& shopBlock, std::int32_t offerId) {
    const auto live = MarketData::OffersOf(&shopBlock);
    if (!live) return;
    for (const auto& block : record.ShopBlocks)
        if (block && block->ShopBlockId == live->ShopBlockId)
            for (const auto& offer : block->OffersValues)
                if (offer && offer->Id == offerId) MarkClaimed(*offer);
}

void ShopOfferView::RedrawMarket() {
    if (MarketManager::Instance && MarketManager::Instance->Market)
        MarketManager::Instance->Market->Initialize();
}

void ShopOfferView::DrawCountdown(engine::Label* timer) {
    if (timer && TimeManager::Instance) timer->SetText(CountdownText(TimeManager::Instance->CurrentDate()));
}

void ShopOfferView::FollowCountdown(std::function<void(const OfferSave&)> startTimer,
                                    const OfferSave& offer) {
    startTimer(offer);
    auto* clock = TimeManager::Instance;
    if (!clock) return;
    StopFollowing();
    // OnMarketTime hands out each claimed offer of the market in turn, not just this view's, so
    // the handler may run several times a tick with different offers.
    _marketTime = clock->OnMarketTime.Subscribe(std::move(startTimer));
}

void ShopOfferView::WireButton(std::function<void()> claim) {
    if (!_button) return;
    _button->gameObject()->SetActive(true);
    // Old handlers go first; otherwise a view initialized twice would run its claim twice on one
    // tap.
    _button->onClick.RemoveAllListeners();
    _button->onClick.AddListener(std::move(claim));
    _button->onClick.AddListener([] {
        if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.SympleClick);
    });
}

void ShopOfferView::DisableButton() {
    if (!_button) return;
    _button->onClick.RemoveAllListeners();
    _button->gameObject()->SetActive(false);
}

void ShopOfferView::StopFollowing() { _marketTime.Drop(); }

void ShopOfferView::OnDestroy() { StopFollowing(); }

ShopOfferView::~ShopOfferView() { StopFollowing(); }
