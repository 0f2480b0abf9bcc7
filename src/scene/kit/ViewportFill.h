#pragma once
// ViewportFill: gives the rows of a scroll view their widgets only when they come near the viewport, so
// that a list of thousands of skins is cheap to build and rebuild.
#include <cstddef>
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"

class ViewportFill : public engine::Component {
public:
    // `fill` is called for each row near the view; it returns at once for a row already filled.
    ViewportFill(engine::ScrollView* scroll, std::function<void(engine::GameObject* row)> fill)
        : _scroll(scroll), _fill(std::move(fill)) {}

    void Update(float dt) override;

private:
    static constexpr std::size_t kSpare = 3;  // rows beyond each edge, so a scroll never shows an empty one
    engine::ScrollView* _scroll;
    std::function<void(engine::GameObject*)> _fill;
};
