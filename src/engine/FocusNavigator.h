#pragma once
// FocusNavigator: keyboard play over buttons: a visible focus ring that Tab and Shift+Tab move through the
// buttons of the topmost window (the last shown object that blocks input and holds a button), arrows move
// to the nearest button that way (scrolling a list when its next row is out of view), Enter or Space
// presses it (a controller's pad, stick and A do the same). A pointer press hides the ring until the
// keyboard or a controller is used again.
#include <vector>

#include "engine/DrawList.h"
#include "engine/Vec2.h"

namespace engine {

class Button;
class GameObject;

class FocusNavigator {
public:
    explicit FocusNavigator(GameObject* root) : _root(root) {}

    void Next() { Step(+1); }
    void Previous() { Step(-1); }
    // One of the four arrow directions: (0, 1) is down.
    void Move(Vec2 direction);
    // Presses the focused button; false when the ring is hidden or nothing is focused.
    bool Activate();
    void Hide() { _shown = false; }
    // Shows the ring, on the window's first button (its main action when it names one) when none is
    // focused yet.
    void Show();
    // A window came up or went away: while the keyboard is in use the ring moves to the new top
    // window's first button (its main action when it names one) at the next Settle.
    void LayersChanged() { _layersChanged = true; }
    // Once a frame, after the frame's work: keeps the ring on a reachable button while it is shown.
    void Settle();

    Button* Focused() const { return _shown ? _focused : nullptr; }
    // The ring around the focused button, over everything.
    void Draw(DrawList& list) const;
    // Drops the focus when it lies in obj's subtree (hidden or freed).
    void Forget(const GameObject* obj);

    Color ringColor{245, 184, 46, 255};
    float ringWidth = 6;

    struct Candidate {
        Button* button;
        RectF rect;
    };
    // The buttons the keyboard can reach now, in reading order (top to bottom, then left to right).
    std::vector<Candidate> Candidates() const;

private:
    void Step(int direction);
    int IndexOf(const std::vector<Candidate>& candidates) const;
    bool ScrollTowards(Vec2 direction);

    GameObject* _root;
    // The window's main action when it names one, else its first button in reading order.
    static Button* FirstOf(const std::vector<Candidate>& candidates);

    Button* _focused = nullptr;
    bool _shown = false;
    bool _layersChanged = false;
};

}  // namespace engine
