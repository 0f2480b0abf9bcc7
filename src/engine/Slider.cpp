/*
 * Holds a number within a range and mirrors it to an optional fill image. Range changes and drags
 * go through SetValue, which clamps, stores, refreshes the fill and then raises the event, and
 * does none of the last three when the clamped value is unchanged.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace engine {

float Slider::Clamp(float value) const {
    if (value != value) value = _min;  // NaN
    value = std::clamp(value, _min, _max);
    // Rounding may step past a fractional end, so the result is held to the whole numbers inside:
    // with a maximum of 2.6, 2.6 rounds to 3 and comes back as 2.
    if (wholeNumbers) value = std::clamp(std::round(value), std::ceil(_min), std::floor(_max));
    return value;
}

void Slider::SetRange(float min, float max) {
    if (min > max) std::swap(min, max);
    _min = min;
    _max = max;
    SetValue(_value);
    // SetValue returns early when the value survives the new range, yet its share may differ: 5
    // fills half of 0 to 10 but a quarter of 0 to 20.
    SyncFill();
}

void Slider::SetValue(float value) {
    const float clamped = Clamp(value);
    if (clamped == _value) return;
    _value = clamped;
    SyncFill();
    onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = Clamp(value);
    SyncFill();
}

float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.0f; }

void Slider::SetFillImage(Image* image) {
    _fill = image;
    if (_fill && _fill->fillMethod == FillMethod::None) _fill->fillMethod = FillMethod::Horizontal;
    SyncFill();
}

void Slider::SyncFill() {
    if (_fill) _fill->SetFillAmount(NormalizedValue());
}

void Slider::DragTo(float canvasX) {
    if (!interactable) return;
    const RectF rect = gameObject()->WorldRect();
    if (rect.w <= 0) return;
    const float t = std::clamp((canvasX - rect.x) / rect.w, 0.0f, 1.0f);
    SetValue(_min + (_max - _min) * t);
}

}  // namespace engine
