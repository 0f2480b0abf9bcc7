/*
 * Pairs each market block with its saved offers and holds the link list. Initialize does its work
 * once, and only when the manager and its market exist; a call before that changes nothing, so a
 * later one can still succeed.
 */
#include "shop/MarketData.h"

#include "data/CatalogueReader.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "shop/Market.h"
#include "shop/MarketManager.h"

void MarketData::Initialize() {
    MarketManager* manager = MarketManager::Instance;
    if (_initialized || !manager || !manager->Market) return;
    _initialized = true;
    Links = CatalogueReader::LoadLinks();
    if (PlayerData::Save.ShopBlocks.empty()) {
        // Set before generating, because link offers take their amounts from this list.
        for (auto& link : Links.Links) link.Reward = Data::Config.MarketLinkReward;
        manager->GenerateNewOffers();
        return;
    }
    // Matched back by position; the link rewards keep their authored values on this path.
    MarketOffers.clear();
    const auto& blocks = manager->Market->GetBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i)
        for (const auto& saved : PlayerData::Save.ShopBlocks)
            if (saved && saved->ShopBlockId == static_cast<int>(i)) {
                // The first record with this id wins; a block without one gets no entry.
                MarketOffers.emplace_back(&blocks[i], saved);
                break;
            }
}

std::shared_ptr<ShopBlockSave> MarketData::OffersOf(const ShopBlock* block) {
    for (const auto& [key, offers] : MarketOffers)
        if (key == block) return offers;
    return nullptr;
}

void MarketData::Reset() {
    MarketOffers.clear();
    Links = {};
    _initialized = false;
}
