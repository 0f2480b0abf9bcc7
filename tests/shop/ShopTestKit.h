#pragma once
// ShopTestKit: paths of the market in the booted game and helpers to reach its offers and records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/PlayerData.h"
#include "engine/ScrollView.h"
#include "shop/Market.h"
#include "shop/MarketData.h"
#include "shop/MarketManager.h"
#include "shop/TimeManager.h"
#include "support/TestGame.h"
#include "ui/UIManager.h"

namespace shopkit {

inline const std::string kMarketNav = "Game/Windows/HomeWindow/Navigation/MarketNav";
inline const std::string kMarket = "Game/Windows/MarketWindow";
inline const std::string kRows = kMarket + "/Rows/Content";
inline const std::string kConfirm = kMarket + "/ConfirmationPanel";
inline const std::string kDrop = "Game/Overlay/DropViewWindow";
inline const std::string kAlert = "Game/Messages/AlertPanel";
inline const std::string kAlertText = kAlert + "/Face/Text";
constexpr int kDailyBlock = 0, kHotBlock = 1, kEarnBlock = 2;
// The authored daily slots.
constexpr int kFreeMoney = 0, kFreeSkin = 1, kAdMoney = 2, kAdSkin = 3;

inline std::string OfferPath(int block, int offer) {
    return kRows + "/Block" + std::to_string(block) + "/Offers/Offer" + std::to_string(offer);
}

// The saved record of a slot in today's offers.
inline std::shared_ptr<OfferSave> Record(int block, int offer) {
    const auto& blocks = MarketManager::Instance->Market->GetBlocks();
    const auto saved = MarketData::OffersOf(&blocks.at(static_cast<std::size_t>(block)));
    if (!saved) return nullptr;
    return saved->OffersValues.at(static_cast<std::size_t>(offer));
}

inline bool MarketIsCurrent() {
    return UIManager::Instance->GetCurrent() == MarketManager::Instance->Market->_window;
}

// Scrolls the market so that the top of a row stands at the top of the view.
inline void ScrollToBlock(TestGame& game, int block) {
    auto* scroll = game.Find(kMarket + "/Rows")->GetComponent<engine::ScrollView>();
    const engine::GameObject* row = game.Find(kRows + "/Block" + std::to_string(block));
    scroll->SetScrollOffset(
        {0, row->LocalPosition().y - row->Size().y / 2 + scroll->gameObject()->Size().y / 2});
}

// Taps the market's button as a player does.
inline void OpenMarket(TestGame& game) {
    game.Tap(kMarketNav);
    game.Advance(0.5);
}

// The game booted on a known local time.
inline TestGame::Options At(const std::string& now) {
    TestGame::Options options;
    options.now = now;
    return options;
}

}  // namespace shopkit
