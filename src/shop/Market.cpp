/*
 * Opens or redraws the market window by rebuilding each block's view from scratch. The views read
 * the offers, so those are restored or generated first; a refusal leaves the window as it was.
 */
#include "shop/Market.h"

#include "data/DateText.h"
#include "data/PlayerData.h"
#include "engine/services/Device.h"
#include "shop/MarketData.h"
#include "shop/MarketManager.h"
#include "shop/ShopBlockView.h"
#include "shop/TimeManager.h"
#include "ui/Alert.h"
#include "ui/UIManager.h"

void Market::Initialize() {
    const bool online = _device && _device->IsInternetReachable();
    if (!online || !TimeManager::Instance || !TimeManager::Instance->HasDate()) {
        Alert::Show("Please check the internet connection!");
        return;
    }
    MarketData::Initialize();  // a tap on the very first frame comes before start-up
    // The stamp still reads never when no offers were made under a known date.
    if (PlayerData::Save.LastOffersDay == DateText::NeverText() && MarketManager::Instance)
        MarketManager::Instance->GenerateNewOffers();

    _blocksParent->DestroyChildren();
    for (const ShopBlock& block : _shopBlocks) {
        auto* view = _blockTemplate(_blocksParent)->GetComponent<ShopBlockView>();
        if (view) view->Initialize(block);
    }
    if (UIManager::Instance) UIManager::Instance->ChangeWindow(_window);
}
