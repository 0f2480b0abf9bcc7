#pragma once
// InputRouter: sends pointer, wheel and key input to the topmost widget under the pointer.
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/FocusNavigator.h"
#include "engine/InputEvent.h"
#include "engine/Placement.h"
#include "engine/Vec2.h"

namespace engine {

class Button;
class Component;
class GameObject;
class InputField;
class ScrollView;
class Slider;

class InputRouter {
public:
    explicit InputRouter(GameObject* root) : _root(root), _navigator(root) {}

    // Returns whether the event was taken: keys a focused field or a widget on top did not use
    // are left to the game.
    bool Handle(const InputEvent& event);

    // What a tap at (x, y) would reach: the topmost shown object that takes pointers or blocks
    // input, or nullptr when the tap falls on nothing.
    GameObject* TopmostAt(float x, float y) const;
    InputField* Focused() const { return _focused; }
    void SetFocus(InputField* field);  // ends editing of the field focused before
    // The button clicked by the last pointer up (nullptr when that release clicked nothing).
    Button* LastClicked() const { return _lastClicked; }

    // The keyboard focus over buttons (Tab, arrows, Enter and Space).
    FocusNavigator& Navigator() { return _navigator; }
    const FocusNavigator& Navigator() const { return _navigator; }

    // Drops every reference into obj's subtree (the object is being hidden or freed).
    void Forget(const GameObject* obj);

    struct Hit {
        GameObject* object;
        RectF rect;
    };
    // Shown objects that take pointers or block input and whose rect (inside every clip above
    // it) holds the point, in draw order (topmost last).
    std::vector<Hit> HitsAt(float x, float y) const;

    // The topmost shown, interactable cancel button that a tap on its centre would reach.
    Button* CancelButtonOnTop() const;
    // The topmost shown scroll view that a tap on its centre would reach (the list the keys scroll).
    ScrollView* ListOnTop() const;

private:
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);
    void Wheel(float x, float y, float amount);
    static ScrollView* ScrollViewAbove(GameObject* obj);
    bool Key(InputEvent::Type key);

    GameObject* _root;
    InputField* _focused = nullptr;
    Button* _pressedButton = nullptr;
    InputField* _pressedField = nullptr;
    Slider* _draggedSlider = nullptr;
    ScrollView* _scrollCandidate = nullptr;  // the scroll view a moving press would drag
    bool _dragging = false;
    float _downX = 0, _downY = 0;
    float _lastX = 0, _lastY = 0;
    Vec2 _dragStart;  // the scroll view's offset when the press began
    Button* _lastClicked = nullptr;
    FocusNavigator _navigator;
};

}  // namespace engine
