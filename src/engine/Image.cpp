/*
 * Turns the sprite, colour and fill settings into one draw command, tinted by the button that
 * targets the image. Button and image point at each other, so OnDestroy clears both ends.
 */
#include "engine/Image.h"

#include <algorithm>

#include "engine/Button.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN would poison the renderer's arithmetic: treat it as empty.
    _fillAmount = amount == amount ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

Color Image::EffectiveColor() const {
    if (!_stateSource) return color;
    const Color tint = _stateSource->CurrentTint();
    // Adding 127 rounds to the nearest value: 255 and 128 give 32767 / 255 = 128, so a white tint
    // changes nothing.
    auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {mul(color.r, tint.r), mul(color.g, tint.g), mul(color.b, tint.b), mul(color.a, tint.a)};
}

void Image::Draw(DrawList& list, const Placement& where) {
    Color tint = EffectiveColor();
    const float alpha = static_cast<float>(tint.a) * where.alpha;
    // Alpha is on the 0 to 255 scale here; what would round to 0 is not drawn.
    if (alpha <= 0.5f) return;
    tint.a = static_cast<std::uint8_t>(alpha + 0.5f);
    auto& image = std::get<DrawImage>(list.commands.emplace_back(std::in_place_type<DrawImage>));
    image.sprite = sprite;
    image.rect = where.Rect();
    image.tint = tint;
    image.rotationDegrees = where.rotation;
    image.fill = fillMethod;
    image.fillAmount = fillMethod == FillMethod::None ? 1.0f : _fillAmount;
    image.cornerRadius = cornerRadius * std::min(where.scale.x, where.scale.y);
    image.preserveAspect = preserveAspect;
}

void Image::OnDestroy() {
    if (_stateSource) _stateSource->_target = nullptr;
    _stateSource = nullptr;
}

}  // namespace engine
