/*
 * Audits one shown screen in two stages. A walk of the scene in draw order measures each visible
 * text, reports the ones that overflow or are too small, and collects controls and text areas with
 * their place in that order. Only after the walk is the topmost modal known, so the checks that
 * depend on it, texts running into controls and controls being covered, run over the collected
 * lists. The offscreen renderer serves the text measure alone; covering is asked of the engine's
 * own input hit test.
 */
#include "support/ScreenAudit.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <sstream>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/SceneWalker.h"
#include "engine/ScrollView.h"
#include "engine/Slider.h"

namespace {

using engine::GameObject;
using engine::RectF;

constexpr RectF kCanvas{0, 0, 1080, 1920};
constexpr float kSlack = 1;  // rounding of placements; a unit over is no fault

std::string Show(const RectF& r) {
    std::ostringstream out;
    out << "[" << std::lround(r.x) << ", " << std::lround(r.y) << ", " << std::lround(r.w) << ", "
        << std::lround(r.h) << "]";
    return out.str();
}

// The slack applies at each edge: against the canvas, an inner rectangle from x -1 to 1081 passes
// and one from -2 does not.
bool Inside(const RectF& inner, const RectF& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// The first component found decides, and a disabled one makes the object no control, so greyed-out
// buttons are not checked for position or cover.
bool IsControl(const GameObject& obj) {
    if (auto* b = obj.GetComponent<engine::Button>()) return b->interactable;
    if (auto* f = obj.GetComponent<engine::InputField>()) return f->interactable;
    if (auto* s = obj.GetComponent<engine::Slider>()) return s->interactable;
    return false;
}

const engine::ScrollView* ListAbove(const GameObject& obj) {
    for (const GameObject* o = obj.Parent(); o; o = o->Parent())
        if (auto* view = o->GetComponent<engine::ScrollView>()) return view;
    return nullptr;
}

// A shown object that blocks input over the whole canvas: what lies under it waits for it to close.
bool IsModal(const GameObject& obj, const RectF& rect) { return obj.blocksInput && Inside(kCanvas, rect); }

struct Control {
    GameObject* obj;
    RectF rect;
    RectF clip;
    bool underModal;
    int order;  // in draw order
};

// Where a text's ink lies: its measured extent placed in its box by its alignment, inside its clip.
struct Ink {
    const GameObject* obj;
    RectF rect;
    int order;
};

// A text 100 wide centred in a box at x 20 that is 300 wide lands at 20 + 100 = 120. One wider
// than its box gets a negative shift and sticks out on both sides.
RectF Placed(const engine::DrawText& text, float w, float h) {
    float x = text.rect.x, y = text.rect.y;
    if (text.hAlign == engine::HAlign::Center) x += (text.rect.w - w) / 2;
    if (text.hAlign == engine::HAlign::Right) x += text.rect.w - w;
    if (text.vAlign == engine::VAlign::Middle) y += (text.rect.h - h) / 2;
    if (text.vAlign == engine::VAlign::Bottom) y += text.rect.h - h;
    return {x, y, w, h};
}

}  // namespace

ScreenAudit::ScreenAudit() {
    TTF_Init();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    _sdl = SDL_CreateSoftwareRenderer(_surface);
    _renderer = std::make_unique<engine::sdl::SdlRenderer>(_sdl, _surface);
}

ScreenAudit::~ScreenAudit() {
    // The wrapper goes before the SDL renderer it was given, and that before the surface it draws
    // on.
    _renderer.reset();
    SDL_DestroyRenderer(_sdl);
    SDL_FreeSurface(_surface);
    TTF_Quit();
}

std::vector<std::string> ScreenAudit::Check(engine::Engine& engine) {
    std::vector<std::string> faults;
    std::vector<Control> controls;
    std::vector<Ink> inks;
    // With no modal, -1 is below each place in the order, so nothing counts as lying under one.
    int order = 0, topModal = -1;  // the topmost modal's place in draw order
    engine::SceneWalker::Walk(
        *engine.Root(),
        [&](const GameObject& obj, const engine::Placement& where, const RectF& clip) {
            const RectF rect = where.Rect();
            const int at = order++;
            // A later modal overwrites an earlier one, which leaves the topmost at the end of the
            // walk.
            if (IsModal(obj, rect)) topModal = at;
            if (IsControl(obj)) controls.push_back({const_cast<GameObject*>(&obj), rect, clip, false, at});
            auto* label = obj.GetComponent<engine::Label>();
            if (!label || !engine::SceneWalker::Overlaps(rect, clip) || where.alpha < 0.99f) return true;
            // Drawing into a throwaway list yields the label's own text command, so the measure
            // works on the box and text that the label itself would draw.
            engine::DrawList drawn;
            label->Draw(drawn, where);
            if (drawn.commands.empty()) return true;
            const auto& text = std::get<engine::DrawText>(drawn.commands.front());
            const auto extent = _renderer->Measure(text);
            const std::string quoted =
                std::string("\"").append(label->PlainText().substr(0, 60)).append("\"");
            if (extent.w > text.rect.w + kSlack || extent.h > text.rect.h + kSlack)
                faults.push_back(obj.Path() + ": text " + quoted + " is " +
                                 std::to_string(std::lround(extent.w)) + " x " +
                                 std::to_string(std::lround(extent.h)) + ", its box " + Show(text.rect));
            if (!label->decoration && extent.smallestSize > 0)
                inks.push_back(
                    {&obj, engine::SceneWalker::Intersect(Placed(text, extent.w, extent.h), clip), at});
            // Half a unit is allowed for rounding: 35.6 passes, 35.4 is reported as 35.
            if (!label->decoration && extent.smallestSize > 0 && extent.smallestSize < kReadingFloor - 0.5f)
                faults.push_back(obj.Path() + ": text " + quoted + " is drawn at " +
                                 std::to_string(std::lround(extent.smallestSize)) +
                                 ", under the reading size " +
                                 std::to_string(static_cast<int>(kReadingFloor)));
            return true;
        },
        [](const GameObject&, const engine::Placement&) {});

    // What is drawn before the topmost modal lies under it and waits for it.
    for (Control& control : controls) control.underModal = control.order < topModal;

    // A text runs into no control it is not part of: its words would be hidden or read as the control's.
    for (const Ink& ink : inks) {
        if (ink.order < topModal || ink.rect.w <= 0 || ink.rect.h <= 0) continue;
        for (const Control& control : controls) {
            // A button's own caption lies below it in the scene tree and is meant to overlap it.
            if (control.underModal || ink.obj->IsDescendantOf(control.obj)) continue;
            // Wholly under a control drawn over it, a text is a placeholder the control replaces (a
            // contract's numbered place under its pick).
            if (control.order > ink.order && Inside(ink.rect, control.rect)) continue;
            // Only the part of the control left by its clip counts, so a row scrolled out of its
            // list does not collide with text beyond the list's edge.
            const RectF meet = engine::SceneWalker::Intersect(
                ink.rect, engine::SceneWalker::Intersect(control.rect, control.clip));
            if (meet.w > 1 && meet.h > 1)
                faults.push_back(ink.obj->Path() + ": text at " + Show(ink.rect) + " runs into the control " +
                                 control.obj->Path() + " " + Show(control.rect));
        }
    }

    for (const Control& control : controls) {
        const GameObject& obj = *control.obj;
        const RectF& rect = control.rect;
        if (const engine::ScrollView* list = ListAbove(obj)) {
            // In a list: the viewport on the canvas, the control across it; along it scrolling reaches it.
            const RectF viewport = list->gameObject()->WorldRect();
            // Only the axis the list cannot scroll is tested: x for a vertical list, y for a
            // horizontal one. A list that scrolls both ways, or neither, passes.
            const bool across =
                list->vertical && !list->horizontal
                    ? rect.x >= viewport.x - kSlack && rect.x + rect.w <= viewport.x + viewport.w + kSlack
                : list->horizontal && !list->vertical
                    ? rect.y >= viewport.y - kSlack && rect.y + rect.h <= viewport.y + viewport.h + kSlack
                    : true;
            if (!Inside(viewport, kCanvas) || !across)
                faults.push_back(obj.Path() + ": control " + Show(rect) +
                                 " cannot be brought into view of its list " + list->gameObject()->Path() +
                                 " " + Show(viewport));
        } else if (!Inside(rect, kCanvas)) {
            faults.push_back(obj.Path() + ": control " + Show(rect) + " lies outside the canvas " +
                             Show(kCanvas));
        }
        // The position checks above also hold for controls under a modal; cover is expected there,
        // so it is tested for the rest alone.
        if (control.underModal) continue;
        const float cx = rect.x + rect.w * 0.5f, cy = rect.y + rect.h * 0.5f;
        if (!control.clip.Contains(cx, cy)) continue;  // scrolled away: the list brings it back
        if (!kCanvas.Contains(cx, cy)) continue;       // already named above
        GameObject* top = engine.Input().TopmostAt(cx, cy);
        // The hit must be the control's own object: a child that takes the input in its place is
        // reported too.
        if (top != &obj)
            faults.push_back(obj.Path() + ": control " + Show(rect) + " is covered at its centre by " +
                             (top ? top->Path() + " " + Show(top->WorldRect()) : std::string("nothing")));
    }
    return faults;
}
