/*
 * Decides which object receives an input event. A pointer press takes the last hit in scene order
 * and remembers a button, field, slider or scroll view; movement may turn the press into a scroll,
 * and the release clicks or focuses only on the same object. Keys go to the field being edited
 * first, otherwise to the focus ring, a cancel button or a list. These targets are raw pointers
 * kept between events, so Forget has to run when a subtree is hidden or destroyed. Handlers may
 * change the scene, so press state is cleared before they are called.
 */
#include "engine/InputRouter.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/SceneWalker.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"

namespace engine {

namespace {
// The flag alone is enough, so a plain panel without components can shield what lies below it.
bool TakesPointer(const GameObject& obj) {
    if (obj.blocksInput) return true;
    for (int i = 0; i < obj.ComponentCount(); ++i)
        if (obj.GetComponentAt(i)->ReceivesPointer()) return true;
    return false;
}

bool Alive(const Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }
}  // namespace

std::vector<InputRouter::Hit> InputRouter::HitsAt(float x, float y) const {
    std::vector<Hit> hits;
    SceneWalker::Walk(
        *_root,
        [&](const GameObject& obj, const Placement& where, const RectF& clip) {
            // Outside its clip nothing of an object or its children can be touched.
            if (!clip.Contains(x, y)) return false;
            if (TakesPointer(obj)) {
                const RectF rect = where.Rect();
                // Missing an object's own rectangle does not end the walk below it, since a child
                // may stick out of its parent and still be hit.
                if (rect.Contains(x, y)) hits.push_back({const_cast<GameObject*>(&obj), rect});
            }
            return true;
        },
        [](const GameObject&, const Placement&) {});
    return hits;
}

GameObject* InputRouter::TopmostAt(float x, float y) const {
    auto hits = HitsAt(x, y);
    // Later hits lie on top, so the last one wins.
    return hits.empty() ? nullptr : hits.back().object;
}

// The search starts at obj itself, so a press on a list's own background finds that list. With
// nested lists the innermost comes first.
ScrollView* InputRouter::ScrollViewAbove(GameObject* obj) {
    for (GameObject* o = obj; o; o = o->Parent())
        if (auto* view = o->GetComponent<ScrollView>(); view && o->ActiveInHierarchy()) return view;
    return nullptr;
}

Button* InputRouter::CancelButtonOnTop() const {
    std::vector<Button*> found;
    SceneWalker::Walk(
        *_root,
        [&](const GameObject& obj, const Placement&, const RectF&) {
            if (auto* button = obj.GetComponent<Button>(); button && button->cancel && button->interactable)
                found.push_back(button);
            return true;
        },
        [](const GameObject&, const Placement&) {});
    // Tried from the top down, and a button counts only if it is the topmost target at its own
    // centre. One covered by a dialog there is passed over, so Escape cannot press it from behind.
    // For x 100 and width 40 the test point is at x 120.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const RectF rect = (*it)->gameObject()->WorldRect();
        if (TopmostAt(rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f) == (*it)->gameObject()) return *it;
    }
    return nullptr;
}

ScrollView* InputRouter::ListOnTop() const {
    std::vector<ScrollView*> found;
    SceneWalker::Walk(
        *_root,
        [&](const GameObject& obj, const Placement&, const RectF&) {
            if (auto* view = obj.GetComponent<ScrollView>()) found.push_back(view);
            return true;
        },
        [](const GameObject&, const Placement&) {});
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        const RectF rect = (*it)->gameObject()->WorldRect();
        GameObject* top = TopmostAt(rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f);
        // The object at the centre may be a row or a button inside the list, so its enclosing list
        // is compared, not the object.
        if (top && ScrollViewAbove(top) == *it) return *it;
    }
    return nullptr;
}

bool InputRouter::Key(InputEvent::Type key) {
    using T = InputEvent::Type;
    if (_focused) {
        // Keys go to the field being edited; Space arrives again as the blank it types.
        if (key == T::Enter) _focused->Submit();
        if (key == T::Escape) _focused->Cancel();
        // The other keys are consumed as well, so paging does not move a list while a field is
        // edited.
        return true;
    }
    if (key == T::Escape) {
        Button* button = CancelButtonOnTop();
        if (!button) return false;
        // Recorded before the handler runs: if the handler destroys the button, Forget clears this
        // pointer again.
        _lastClicked = button;
        button->onClick.Invoke();
        return true;
    }
    if (key == T::PageUp || key == T::PageDown || key == T::Home || key == T::End) {
        ScrollView* view = ListOnTop();
        if (!view) return false;
        if (key == T::PageUp) view->PageBy(-1);
        if (key == T::PageDown) view->PageBy(1);
        if (key == T::Home) view->ScrollToStart();
        if (key == T::End) view->ScrollToEnd();
        return true;
    }
    return false;
}

bool InputRouter::Handle(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            _navigator.Hide();
            PointerDown(event.x, event.y);
            break;
        case InputEvent::Type::PointerMove:
            PointerMove(event.x, event.y);
            break;
        case InputEvent::Type::PointerUp:
            PointerUp(event.x, event.y);
            break;
        case InputEvent::Type::Wheel:
            Wheel(event.x, event.y, event.wheelY);
            break;
        case InputEvent::Type::Text:
            if (_focused) _focused->Type(event.text);
            break;
        case InputEvent::Type::Backspace:
            if (_focused) _focused->Backspace();
            break;
        case InputEvent::Type::Enter:
        case InputEvent::Type::Space:
            // With the focus ring shown and no field edited, the key presses the focused button.
            if (!_focused && _navigator.Focused()) {
                _navigator.Activate();
                break;
            }
            // With no field being edited, Key has no use for Enter or Space and returns false,
            // which leaves them to the caller.
            return Key(event.type);
        case InputEvent::Type::Press:
            // A controller shows the ring before its first press reaches anything; left to the game
            // then, so a running strip still hears it.
            if (!_focused && _navigator.Focused()) {
                _navigator.Activate();
                break;
            }
            if (!_focused) _navigator.Show();
            return false;
        case InputEvent::Type::Hurry:
            if (!_focused) _navigator.Show();
            return false;
        case InputEvent::Type::Escape:
        case InputEvent::Type::PageUp:
        case InputEvent::Type::PageDown:
        case InputEvent::Type::Home:
        case InputEvent::Type::End:
            return Key(event.type);
        // While a field takes typing, Space is its text and Tab leaves it for the buttons.
        case InputEvent::Type::Tab:
        case InputEvent::Type::BackTab:
            // Ending the edit first lets its onEndEdit handler run before the ring moves.
            if (_focused) SetFocus(nullptr);
            if (event.type == InputEvent::Type::Tab)
                _navigator.Next();
            else
                _navigator.Previous();
            break;
        case InputEvent::Type::Up:
        case InputEvent::Type::Down:
        case InputEvent::Type::Left:
        case InputEvent::Type::Right:
            if (!_focused) {
                // The canvas has y growing downwards, so up is -1.
                const Vec2 d = event.type == InputEvent::Type::Up     ? Vec2{0, -1}
                               : event.type == InputEvent::Type::Down ? Vec2{0, 1}
                               : event.type == InputEvent::Type::Left ? Vec2{-1, 0}
                                                                      : Vec2{1, 0};
                _navigator.Move(d);
            }
            break;
        default:
            break;
    }
    return true;
}

void InputRouter::SetFocus(InputField* field) {
    InputField* previous = _focused;
    if (previous == field) return;
    // Switched before EndEdit, so the old field sees that it is no longer the current one and does
    // not call back to clear the new focus.
    _focused = field;
    if (previous) previous->EndEdit();
    // The EndEdit handler may have moved the focus elsewhere; that later choice stands.
    if (field && _focused == field) field->Focus();
}

void InputRouter::PointerDown(float x, float y) {
    // Drops whatever an earlier press left behind, in case its release never arrived.
    if (_pressedButton) _pressedButton->_pressed = false;
    _pressedButton = nullptr;
    _pressedField = nullptr;
    _draggedSlider = nullptr;
    _scrollCandidate = nullptr;
    _dragging = false;
    _downX = _lastX = x;
    _downY = _lastY = y;

    GameObject* top = TopmostAt(x, y);
    // A press anywhere but on the focused field ends its editing first (its handler may change
    // the scene, so the target is looked up again afterwards).
    if (_focused && (!top || top != _focused->gameObject())) {
        SetFocus(nullptr);
        top = TopmostAt(x, y);
    }
    if (!top) return;

    // The first matching component decides. A disabled button or field still takes the press, so
    // nothing beneath it reacts, yet its list can be dragged from there. A slider sets no scroll
    // candidate, so dragging it does not move the list around it.
    if (auto* button = top->GetComponent<Button>()) {
        if (button->interactable) {
            _pressedButton = button;
            button->_pressed = true;
        }
        _scrollCandidate = ScrollViewAbove(top);
    } else if (auto* field = top->GetComponent<InputField>()) {
        if (field->interactable) _pressedField = field;
        _scrollCandidate = ScrollViewAbove(top);
    } else if (auto* slider = top->GetComponent<Slider>()) {
        if (slider->interactable) {
            _draggedSlider = slider;
            slider->DragTo(x);
        }
    } else if (auto* view = top->GetComponent<ScrollView>()) {
        _scrollCandidate = view;
    }
    if (_scrollCandidate) {
        _scrollCandidate->StopGlide();  // a finger on a gliding list catches it
        // Moves are measured from this offset and the press point, not from one event to the next,
        // so rounding does not add up. It is read after the glide has stopped.
        _dragStart = _scrollCandidate->ScrollOffset();
    }
}

void InputRouter::PointerMove(float x, float y) {
    _lastX = x;
    _lastY = y;
    if (_draggedSlider) {
        if (Alive(_draggedSlider)) _draggedSlider->DragTo(x);
        return;
    }
    if (!_scrollCandidate || !Alive(_scrollCandidate)) return;
    if (!_dragging) {
        // For a view that scrolls both ways the distances are added: 3 across and 4 down count as
        // 7 against the threshold.
        const float along = (_scrollCandidate->vertical ? std::fabs(y - _downY) : 0.0f) +
                            (_scrollCandidate->horizontal ? std::fabs(x - _downX) : 0.0f);
        if (along <= _scrollCandidate->dragThreshold) return;
        // Past the threshold the press becomes a scroll: the button under it no longer clicks.
        _dragging = true;
        _scrollCandidate->BeginDrag();
        if (_pressedButton) _pressedButton->_pressed = false;
        _pressedButton = nullptr;
        _pressedField = nullptr;
    }
    Vec2 offset = _dragStart;
    // Content follows the finger: pressing at y 300 and moving to 260 adds 40 to the offset.
    if (_scrollCandidate->vertical) offset.y += _downY - y;
    if (_scrollCandidate->horizontal) offset.x += _downX - x;
    _scrollCandidate->SetScrollOffset(offset);
}

void InputRouter::PointerUp(float x, float y) {
    // Cleared on every release, so after this call it is set only if this release clicked
    // something.
    _lastClicked = nullptr;
    if (_draggedSlider) {
        if (Alive(_draggedSlider)) _draggedSlider->DragTo(x);
        _draggedSlider = nullptr;
    }
    // Copied and cleared before any handler runs, because a click may hide or destroy the button
    // or change the scene under the pointer.
    Button* button = _pressedButton;
    InputField* field = _pressedField;
    if (button) button->_pressed = false;
    _pressedButton = nullptr;
    _pressedField = nullptr;
    if (_dragging && Alive(_scrollCandidate)) _scrollCandidate->EndDrag();
    _scrollCandidate = nullptr;
    _dragging = false;

    // A click needs the release on the object that took the press.
    if (button && Alive(button) && button->interactable && TopmostAt(x, y) == button->gameObject()) {
        _lastClicked = button;
        button->onClick.Invoke();
    } else if (field && Alive(field) && field->interactable && TopmostAt(x, y) == field->gameObject()) {
        SetFocus(field);
    }
}

void InputRouter::Wheel(float x, float y, float amount) {
    GameObject* top = TopmostAt(x, y);
    if (!top) return;
    ScrollView* view = ScrollViewAbove(top);
    if (!view) return;
    view->StopGlide();
    // A positive amount moves towards the start, so the offset must shrink: amount 2 with a step
    // of 40 gives -80. A view that scrolls both ways uses it vertically.
    const float delta = -amount * view->WheelStep();
    if (view->vertical)
        view->ScrollBy({0, delta});
    else if (view->horizontal)
        view->ScrollBy({delta, 0});
}

// Drops the pointers into obj's subtree without raising events. Each is tested separately, as they
// can belong to different objects: destroying a pressed row clears its button but lets the
// surrounding list go on scrolling.
void InputRouter::Forget(const GameObject* obj) {
    _navigator.Forget(obj);
    auto under = [obj](const Component* c) { return c && c->gameObject()->IsDescendantOf(obj); };
    if (under(_pressedButton)) {
        _pressedButton->_pressed = false;
        _pressedButton = nullptr;
    }
    if (under(_pressedField)) _pressedField = nullptr;
    if (under(_draggedSlider)) _draggedSlider = nullptr;
    if (under(_scrollCandidate)) {
        _scrollCandidate = nullptr;
        _dragging = false;
    }
    // EndEdit is not called here; the field resets its own flag in OnDisable.
    if (under(_focused)) _focused = nullptr;
    if (under(_lastClicked)) _lastClicked = nullptr;
}

}  // namespace engine
