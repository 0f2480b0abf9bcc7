#pragma once
// Button: a tappable rect (its object's world rect) with a click event and an interactable flag.
#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/WidgetEvent.h"

namespace engine {

class Image;

class Button : public Component {
public:
    WidgetEvent<> onClick;
    bool interactable = true;
    // Escape presses it while it is shown, interactable and not covered (a back or cancel button).
    bool cancel = false;
    // The keyboard's ring starts here when its window comes up (the screen's main action).
    bool keyboardFirst = false;

    // Tints the target image while pressed or not interactable. Defaults to the Image on the same
    // object (when one is there at Awake or Start); nullptr tints nothing.
    void SetTargetGraphic(Image* image);
    Image* TargetGraphic() const { return _target; }
    Color normalColor{255, 255, 255, 255};
    Color pressedColor{200, 200, 200, 255};
    Color disabledColor{200, 200, 200, 128};
    Color CurrentTint() const;
    bool IsPressed() const { return _pressed; }

    // Calls the listeners as a tap would, when interactable. Returns whether it clicked.
    bool Click();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool ReceivesPointer() const override { return true; }

private:
    friend class InputRouter;
    friend class Image;
    Image* _target = nullptr;
    bool _pressed = false;
    bool _targetChosen = false;
};

}  // namespace engine
