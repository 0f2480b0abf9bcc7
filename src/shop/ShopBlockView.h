#pragma once
// ShopBlockView: one titled row of the market with a view for each of its offers.
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "shop/ShopBlock.h"

class ShopBlockView : public engine::Component {
public:
    // Set by the scene.
    engine::Label* _blockTitle = nullptr;
    engine::GameObject* _offersParent = nullptr;
    // The offer view templates by the name a block gives in OfferTemplate.
    std::map<std::string, engine::Template> _offerTemplates;
    // Sizes the row for its block before the offer views are made (the scene's measure of a row).
    std::function<void(const ShopBlock&)> _arrange;

    void Initialize(const ShopBlock& shopBlock);
};
