#pragma once
// Market: the market window's content: the rows of offers, rebuilt whenever the market opens or changes.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "shop/ShopBlock.h"

namespace engine {
class Device;
}
class WindowBase;

class Market : public engine::Component {
public:
    // Set by the scene.
    engine::Template _blockTemplate;  // one ShopBlockView
    engine::GameObject* _blocksParent = nullptr;
    std::vector<ShopBlock> _shopBlocks;  // display order; never resized after start-up (offers point at them)
    engine::Device* _device = nullptr;
    WindowBase* _window = nullptr;  // the market window this content lives on

    // Opens or redraws the market window; refused offline or while the day clock has no date.
    void Initialize();
    const std::vector<ShopBlock>& GetBlocks() const { return _shopBlocks; }
};
