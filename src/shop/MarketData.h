#pragma once
// MarketData: the static holder of the day's offers (each block with its saved offers) and the link list.
#include <memory>
#include <utility>
#include <vector>

#include "data/LinksConfig.h"
#include "data/ShopBlockSave.h"
#include "shop/ShopBlock.h"

class MarketData {
public:
    using Entry = std::pair<const ShopBlock*, std::shared_ptr<ShopBlockSave>>;

    // Block -> its saved offers, in insertion order; the records are shared with the save.
    static inline std::vector<Entry> MarketOffers;
    static inline LinksConfig Links;

    // Start-up: loads the links, then restores the saved offers or, for a new save, generates them.
    // Once a game: the market may ask for it first when it is opened before start-up has run.
    static void Initialize();
    // The saved offers of a block; nullptr when it has none.
    static std::shared_ptr<ShopBlockSave> OffersOf(const ShopBlock* block);

    // Tests only: empty, as at process start.
    static void Reset();

private:
    static inline bool _initialized = false;
};
