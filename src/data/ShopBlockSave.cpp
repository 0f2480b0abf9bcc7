/*
 * Takes over the caller's list by move; the offers stay shared.
 */
#include "data/ShopBlockSave.h"

ShopBlockSave::ShopBlockSave(std::int32_t shopBlockId, std::vector<std::shared_ptr<OfferSave>> offers)
    : ShopBlockId(shopBlockId), OffersValues(std::move(offers)) {}
