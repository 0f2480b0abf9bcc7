#pragma once
// Slider: a value between min and max, clamped on every set, dragged horizontally, shown by a fill.
#include "engine/Component.h"
#include "engine/WidgetEvent.h"

namespace engine {

class Image;

class Slider : public Component {
public:
    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    // Sets both ends (swapped when given the wrong way round) and clamps the value into them.
    void SetRange(float min, float max);
    float value() const { return _value; }
    // Clamps into [min, max]; raises onValueChanged when the stored value changes.
    void SetValue(float value);
    // Same without the event (restoring a saved setting).
    void SetValueWithoutNotify(float value);
    // (value - min) / (max - min); 0 when the range is empty.
    float NormalizedValue() const;
    bool wholeNumbers = false;  // values are rounded to whole numbers
    bool interactable = true;
    WidgetEvent<float> onValueChanged;

    // The image whose horizontal fill amount follows the normalised value; nullptr for none.
    void SetFillImage(Image* image);
    Image* FillImage() const { return _fill; }

    // Sets the value from a pointer at canvas x over the slider's world rect (input routing).
    void DragTo(float canvasX);

    bool ReceivesPointer() const override { return true; }

private:
    float Clamp(float value) const;
    void SyncFill();
    float _min = 0, _max = 1, _value = 0;
    Image* _fill = nullptr;
};

}  // namespace engine
