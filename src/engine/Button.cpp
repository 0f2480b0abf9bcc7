/*
 * Turns clicks into onClick calls and links the button with the image it tints; the image's
 * _stateSource points back to the button while linked.
 */
#include "engine/Button.h"

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace engine {

void Button::SetTargetGraphic(Image* image) {
    // Set even when the image is unchanged, so an explicit nullptr also stops Awake and Start from
    // picking one.
    _targetChosen = true;
    if (_target == image) return;
    // Another button may have claimed the image since; its link must stay.
    if (_target && _target->_stateSource == this) _target->_stateSource = nullptr;
    _target = image;
    if (_target) _target->_stateSource = this;
}

Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    return _pressed ? pressedColor : normalColor;
}

bool Button::Click() {
    if (!interactable || !gameObject()->ActiveInHierarchy()) return false;
    onClick.Invoke();
    return true;
}

void Button::Awake() {
    if (!_targetChosen)
        if (auto* image = GetComponent<Image>()) SetTargetGraphic(image);
}

void Button::Start() {
    // The layout may add the image after the button.
    if (!_targetChosen)
        if (auto* image = GetComponent<Image>()) SetTargetGraphic(image);
}

// A button hidden in mid-press would otherwise reappear pressed.
void Button::OnDisable() { _pressed = false; }

void Button::OnDestroy() {
    if (_target && _target->_stateSource == this) _target->_stateSource = nullptr;
    _target = nullptr;
}

}  // namespace engine
