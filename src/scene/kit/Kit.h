#pragma once
// Kit: the layout kit's small builders for the layout code: objects placed by their top-left corner, panels,
// labels, pictures, buttons and windows with their opening and closing animations.
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Slider.h"
#include "engine/Vec2.h"
#include "scene/kit/Canvas.h"
#include "scene/kit/Theme.h"

namespace kit {

// Sizes and places obj inside its parent by its top-left corner.
void Place(engine::GameObject* obj, Box box);
engine::GameObject* MakeObject(engine::GameObject* parent, const std::string& name, Box box);
// The index-th cell of a grid filled row by row from (0, 0): cells of width x height, `gap` apart.
Box GridCell(int index, int columns, float width, float height, float gap);
// A solid, optionally rounded, rectangle.
engine::Image* MakePanel(engine::GameObject* parent, const std::string& name, Box box, engine::Color color,
                         float radius = 0);
engine::Image* MakeImage(engine::GameObject* parent, const std::string& name, Box box, engine::Sprite sprite);
engine::Label* MakeLabel(engine::GameObject* parent, const std::string& name, Box box,
                         const std::string& text, float size = theme::Body, engine::Color color = theme::Text,
                         bool bold = false, engine::HAlign align = engine::HAlign::Center);

// Makes the label shrink a text too large for its box, to no less than `floor` of its sizes, and end
// what still overflows in an ellipsis (names, amounts). Returns the label.
engine::Label* ShrinkToFit(engine::Label* label, float floor = 0.6f);

// One row of a long list: a rounded panel "Row<index>" placed `pitch` below the one before it (index: the
// parent's children so far), tappable as a whole. Its widgets come when it first nears the viewport.
engine::Button* MakeListRow(engine::GameObject* parent, float width, float height, float pitch,
                            engine::Color color);

// What a skin row of a list (the contract's, the upgrader picker's) shows of the skin, left to right in
// a row of theme::RowMin: a rarity stripe, the picture from `left`, and `textWidth` of names and rarity
// beside it. Each list adds what else it shows (price, chance) right of them.
struct SkinRowParts {
    engine::Image* stripe = nullptr;
    engine::Image* picture = nullptr;
    engine::Label* weaponName = nullptr;
    engine::Label* skinName = nullptr;
    engine::Image* rarityIcon = nullptr;
    engine::Label* rarityName = nullptr;
};
SkinRowParts MakeSkinRowParts(engine::GameObject* row, float left, float textWidth);

// A bar across the canvas (a screen's top bar, the home navigation): a surface band `height` high at `top`
// with a thin edge on the side that faces the screen's content.
enum class EdgeSide { Bottom, Top };
engine::GameObject* MakeBar(engine::GameObject* parent, const std::string& name, float top, float height,
                            EdgeSide edge);

// A strip across the screen (case opening, roulette): the band with its edges and, inside a view scaled
// by `scale`, the strip object that moves; returns the strip.
engine::GameObject* MakeStripBand(engine::GameObject* parent, float top, float height, float scale,
                                  engine::Color color);

// A skin's tile: an edge-coloured frame (its viewer colours it by rarity), the face inside it and a deep
// stage `stageHeight` high at its top for the picture. Returns the frame.
engine::Image* MakeSkinTile(engine::GameObject* parent, const std::string& name, Box box, float stageHeight);

enum class ButtonStyle { Primary, Secondary, Ghost };
// A rounded button with a centred caption in a child "Label" (what tap-text reads).
engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, Box box,
                           const std::string& caption, ButtonStyle style = ButtonStyle::Primary,
                           float textSize = theme::Body);
// Two buttons side by side filling `row`, `gap` apart, captioned at the heading size.
struct ButtonSpec {
    std::string name, caption;
    ButtonStyle style = ButtonStyle::Primary;
};
struct ButtonPair {
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
};
ButtonPair MakeButtonPair(engine::GameObject* parent, Box row, float gap, const ButtonSpec& left,
                          const ButtonSpec& right);
// The caption label of a button made by MakeButton.
engine::Label* CaptionOf(engine::Button* button);

// A bar that shows a value (not dragged): a rounded track and a fill from the left in `fill`.
engine::Slider* MakeValueBar(engine::GameObject* parent, const std::string& name, Box box,
                             engine::Color fill);

// Adds "Open" (entry: fade in with a slight rise, 0.25 s) and "Close" (the reverse, 0.2 s, hiding at
// the end) to obj's Animator.
void AddWindowAnimations(engine::GameObject* obj);
// Adds an "Open" entry clip that slides obj in from `from` (offset), holds, and hides it after `hold` s.
void AddSlideInAndHide(engine::GameObject* obj, engine::Vec2 from, float hold);

// Runs `call` each time obj is shown, as an event at the start of its "Open" clip (none: nothing).
void OnOpen(engine::GameObject* obj, std::function<void()> call);

// A full-area window object of kind W: hidden, blocking input below it, with the window animations.
template <typename W>
W* MakeWindow(engine::GameObject* parent, const std::string& name, Box box) {
    engine::GameObject* obj = MakeObject(parent, name, box);
    obj->blocksInput = true;
    AddWindowAnimations(obj);
    W* window = obj->AddComponent<W>();
    obj->SetActive(false);
    return window;
}

}  // namespace kit
