#pragma once
// Image: a picture or a solid (rounded) rectangle with tint, fill method and fill amount.
#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/DrawList.h"

namespace engine {

class Button;

class Image : public Component {
public:
    Image() = default;
    explicit Image(Sprite s) : sprite(s) {}
    explicit Image(Color c) : color(c) {}

    Sprite sprite;  // empty: a solid rectangle of `color`
    Color color{255, 255, 255, 255};
    FillMethod fillMethod = FillMethod::None;
    bool preserveAspect = true;
    float cornerRadius = 0;

    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);  // clamped to [0, 1]

    // The colour drawn this frame: color, times a button's state tint when a button targets it.
    Color EffectiveColor() const;

    void Draw(DrawList& list, const Placement& where) override;
    void OnDestroy() override;

private:
    friend class Button;
    float _fillAmount = 1;
    Button* _stateSource = nullptr;
};

}  // namespace engine
