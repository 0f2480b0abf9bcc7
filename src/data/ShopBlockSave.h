#pragma once
// ShopBlockSave: the saved offers of one market block, in the block's slot order.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/OfferSave.h"

class ShopBlockSave {
public:
    ShopBlockSave() = default;
    // Keeps the given list itself: the market and the save share the records.
    ShopBlockSave(std::int32_t shopBlockId, std::vector<std::shared_ptr<OfferSave>> offers);

    std::int32_t ShopBlockId = 0;
    std::vector<std::shared_ptr<OfferSave>> OffersValues;
};
