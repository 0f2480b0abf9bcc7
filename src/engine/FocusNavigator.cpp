/*
 * Moves a keyboard focus ring over the buttons that can be reached at the moment. Each move
 * collects the candidates afresh from the scene tree, narrows them to the topmost window and looks
 * for the focused button among them, so no list goes stale between calls. Hiding the ring keeps
 * the remembered button. Settle runs once a frame to place the ring again after a window change or
 * a lost focus, and Forget must be called before a focused object is freed.
 */
#include "engine/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/ScrollView.h"

namespace engine {

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not meet.
bool Meets(const RectF& a, const RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Vec2 Centre(const RectF& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

struct Layer {
    int first, last;  // preorder indexes of the object and of the last object below it
};

// Numbers the active objects in preorder, which turns "lies below" into a range test. With the
// root at 0 and a window at 1 holding buttons 2 and 3, the window's layer is {1, 3}, and a button
// at 4 is outside it.
struct Walk {
    std::vector<FocusNavigator::Candidate> buttons;
    std::vector<int> buttonOrder;  // preorder index of each button
    std::vector<Layer> layers;     // objects that block input, in preorder
    std::vector<RectF> clips;      // the viewports of the scroll views above the object being walked
    int index = 0;

    void Visit(GameObject* obj) {
        if (!obj->ActiveInHierarchy()) return;
        const int mine = index++;
        // Kept as an index because the recursion may grow the vector and move its entries.
        const std::size_t layer = layers.size();
        if (obj->blocksInput) layers.push_back({mine, mine});
        const RectF rect = obj->WorldRect();
        if (auto* button = obj->GetComponent<Button>();
            button && button->interactable && rect.w > 0 && rect.h > 0 && Meets(rect, {0, 0, 1080, 1920})) {
            // Overlapping each viewport above it is enough, so a button that is partly scrolled
            // out still counts.
            const bool inView =
                std::all_of(clips.begin(), clips.end(), [&](const RectF& clip) { return Meets(rect, clip); });
            if (inView) {
                buttons.push_back({button, rect});
                buttonOrder.push_back(mine);
            }
        }
        const bool clips_ = obj->GetComponent<ScrollView>() != nullptr;
        // Pushed after the object's own test, so a viewport limits what is below it and not
        // itself.
        if (clips_) clips.push_back(rect);
        for (int i = 0; i < obj->ChildCount(); ++i) Visit(obj->GetChild(i));
        if (clips_) clips.pop_back();
        if (obj->blocksInput) layers[layer].last = index - 1;
    }
};

ScrollView* ScrollViewAbove(GameObject* obj) {
    for (GameObject* up = obj ? obj->Parent() : nullptr; up; up = up->Parent())
        if (auto* scroll = up->GetComponent<ScrollView>()) return scroll;
    return nullptr;
}

}  // namespace

std::vector<FocusNavigator::Candidate> FocusNavigator::Candidates() const {
    Walk walk;
    walk.Visit(_root);
    // The topmost window: the last blocking object, in draw order, that holds a reachable button.
    const Layer* top = nullptr;
    // Searched from the last layer back, so a blocking object without a reachable button gives way
    // to an earlier one. The strict lower bound leaves out a button on the blocking object itself.
    // With no layer found, the whole scene is open.
    for (auto it = walk.layers.rbegin(); it != walk.layers.rend() && !top; ++it)
        for (int order : walk.buttonOrder)
            if (order > it->first && order <= it->last) {
                top = &*it;
                break;
            }
    std::vector<Candidate> reachable;
    for (std::size_t i = 0; i < walk.buttons.size(); ++i)
        if (!top || (walk.buttonOrder[i] > top->first && walk.buttonOrder[i] <= top->last))
            reachable.push_back(walk.buttons[i]);
    // Reading order; buttons on one line (tops within a few pixels) from left to right.
    std::stable_sort(reachable.begin(), reachable.end(), [](const Candidate& a, const Candidate& b) {
        if (std::fabs(a.rect.y - b.rect.y) > 8) return a.rect.y < b.rect.y;
        return a.rect.x < b.rect.x;
    });
    return reachable;
}

// Returns -1 when nothing is focused, or when the focused button is hidden, disabled, out of view
// or behind another window.
int FocusNavigator::IndexOf(const std::vector<Candidate>& candidates) const {
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].button == _focused) return static_cast<int>(i);
    return -1;
}

Button* FocusNavigator::FirstOf(const std::vector<Candidate>& candidates) {
    for (const Candidate& c : candidates)
        if (c.button->keyboardFirst) return c.button;
    return candidates.empty() ? nullptr : candidates.front().button;
}

void FocusNavigator::Settle() {
    // The tree is walked only when the shown ring has no button or the windows changed. While the
    // ring is hidden the change stays noted, and the first Settle after it shows deals with it.
    if (!_shown || (_focused && !_layersChanged)) return;
    _layersChanged = false;
    const auto candidates = Candidates();
    if (IndexOf(candidates) < 0) _focused = FirstOf(candidates);
}

void FocusNavigator::Step(int direction) {
    const auto candidates = Candidates();
    if (candidates.empty()) {
        _focused = nullptr;
        // Shown with nothing focused, so Settle picks a button as soon as one can be reached.
        _shown = true;
        return;
    }
    const int count = static_cast<int>(candidates.size());
    const int at = IndexOf(candidates);
    // The first Tab (or one after the window changed) starts at the main action, Shift+Tab at the last.
    if (at < 0) {
        _focused = direction > 0 ? FirstOf(candidates) : candidates.back().button;
    } else {
        // Adding count keeps the index from going negative: of 5 buttons, one back from 0 gives
        // (-1 + 5) % 5 = 4, and one on from 4 gives 0.
        _focused = candidates[static_cast<std::size_t>(((at + direction) % count + count) % count)].button;
    }
    _shown = true;
}

void FocusNavigator::Move(Vec2 direction) {
    auto candidates = Candidates();
    const int at = IndexOf(candidates);
    // With the ring hidden, an arrow just brings it up on the first button, whereas Step goes on
    // from the remembered one.
    if (at < 0 || !_shown) {
        _shown = true;
        _focused = FirstOf(candidates);
        return;
    }
    const auto nearest = [&](const std::vector<Candidate>& from) -> Button* {
        // The focused button must be in the list, or the index -1 would turn into a huge one. Both
        // callers check this first.
        const Vec2 origin = Centre(from[static_cast<std::size_t>(IndexOf(from))].rect);
        Button* best = nullptr;
        float bestScore = std::numeric_limits<float>::max();
        for (const Candidate& c : from) {
            if (c.button == _focused) continue;
            const Vec2 d = Centre(c.rect) - origin;
            const float along = d.x * direction.x + d.y * direction.y;
            // Leaves out buttons behind the focused one or level with it.
            if (along <= 1) continue;
            const float across = std::fabs(d.x * direction.y - d.y * direction.x);
            // Sideways distance counts double. Going down, a button 100 below and 60 aside scores
            // 220 and loses to one 200 straight below. On a tie the earlier in reading order wins.
            const float score = along + 2 * across;
            if (score < bestScore) {
                bestScore = score;
                best = c.button;
            }
        }
        return best;
    };
    if (Button* found = nearest(candidates)) {
        _focused = found;
        return;
    }
    // At the edge of a list's viewport: bring the next row in, then step onto it.
    if (ScrollTowards(direction)) {
        // Scrolling moves the rectangles, so they are collected again. If the focused button has
        // left the view, the focus stays where it is.
        candidates = Candidates();
        if (IndexOf(candidates) >= 0)
            if (Button* found = nearest(candidates)) _focused = found;
    }
}

bool FocusNavigator::ScrollTowards(Vec2 direction) {
    ScrollView* scroll = ScrollViewAbove(_focused ? _focused->gameObject() : nullptr);
    if (!scroll) return false;
    const RectF rect = _focused->gameObject()->WorldRect();
    const Vec2 before = scroll->ScrollOffset();
    // Scrolls by the focused button's own width or height. An unchanged offset returns false,
    // which spares Move a second search of the same layout.
    scroll->ScrollBy({direction.x * rect.w, direction.y * rect.h});
    return scroll->ScrollOffset() != before;
}

void FocusNavigator::Show() {
    const auto candidates = Candidates();
    if (IndexOf(candidates) < 0) _focused = FirstOf(candidates);
    _shown = true;
}

bool FocusNavigator::Activate() {
    if (!_shown || !_focused) return false;
    return _focused->Click();
}

void FocusNavigator::Forget(const GameObject* obj) {
    if (obj->blocksInput) _layersChanged = true;  // a window went away
    if (!_focused) return;
    // Climbs from the focused button through its parents, so the links inside a detached subtree
    // must still be intact.
    for (const GameObject* up = _focused->gameObject(); up; up = up->Parent())
        if (up == obj) {
            _focused = nullptr;
            return;
        }
}

void FocusNavigator::Draw(DrawList& list) const {
    if (!_shown || !_focused || !_focused->gameObject()->ActiveInHierarchy()) return;
    const RectF r = _focused->gameObject()->WorldRect();
    const float w = ringWidth, gap = 4;
    // With a gap of 4 and a width of 6, a 300 x 80 button at (100, 200) gets an outer box of 320 x
    // 100 at (90, 190).
    const RectF outer{r.x - gap - w, r.y - gap - w, r.w + 2 * (gap + w), r.h + 2 * (gap + w)};
    const auto bar = [&](RectF box) {
        DrawImage image;
        image.rect = box;
        image.tint = ringColor;
        list.commands.emplace_back(image);
    };
    bar({outer.x, outer.y, outer.w, w});
    bar({outer.x, outer.y + outer.h - w, outer.w, w});
    // The side bars fit between the top and bottom ones, 88 high in that example, so the corners
    // are not painted twice, which would show in a translucent colour.
    bar({outer.x, outer.y + w, w, outer.h - 2 * w});
    bar({outer.x + outer.w - w, outer.y + w, w, outer.h - 2 * w});
}

}  // namespace engine
