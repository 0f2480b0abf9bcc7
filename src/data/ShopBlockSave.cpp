#include "data/ShopBlockSave.h"

#include "shop/ShopBlock.h"

ShopBlockSave::ShopBlockSave(const ShopBlock& shopBlock, std::vector<std::shared_ptr<OfferSave>> offers)
    : ShopBlockId(shopBlock.Id), OffersValues(std::move(offers)) {}
