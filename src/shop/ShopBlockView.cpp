/*
 * Fills one market row: sizing first, then the title, then a view for each offer slot; a template
 * name missing from the map leaves the row without offers.
 */
#include "shop/ShopBlockView.h"

#include "shop/ShopOfferView.h"

void ShopBlockView::Initialize(const ShopBlock& shopBlock) {
    if (_arrange) _arrange(shopBlock);
    if (_blockTitle) _blockTitle->SetText(shopBlock.Title);
    const auto found = _offerTemplates.find(shopBlock.OfferTemplate);
    if (found == _offerTemplates.end()) return;
    for (const ShopOffer& slot : shopBlock.Offers) {
        auto* view = found->second(_offersParent)->GetComponent<ShopOfferView>();
        if (view) view->Initialize(slot, shopBlock);
    }
}
