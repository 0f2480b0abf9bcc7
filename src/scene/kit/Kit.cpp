/*
 * Creates the objects and components that layouts are made of, turning boxes measured from a
 * parent's top-left corner into the engine's centre-based positions. Nearly all builders go
 * through MakeObject and Place, so a parent must have its final size before children are added.
 * Larger pieces such as buttons, tiles, bars and list rows are stacked from panels and labels
 * under fixed child names, which later lookups depend on. The animation helpers share the clip
 * name "Open": one adds it, and OnOpen then extends it.
 */
#include "scene/kit/Kit.h"

#include <algorithm>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/Engine.h"

namespace kit {

// Layouts are computed from the kit's constants while the engine has its own canvas size; if the
// two ever differ, the build stops here.
static_assert(CanvasWidth == engine::Engine::kCanvasWidth && CanvasHeight == engine::Engine::kCanvasHeight);

using engine::GameObject;

// The parent's size is read once, so resizing the parent later does not move obj. An object
// without a parent is placed as if on the full canvas.
void Place(GameObject* obj, Box box) {
    const engine::Vec2 parentSize =
        obj->Parent() ? obj->Parent()->Size() : engine::Vec2{CanvasWidth, CanvasHeight};
    obj->SetSize(box.w, box.h);
    // From the top-left corner to the centre, measured from the parent's centre: a box at x = 48,
    // 984 wide, in a parent of 1080 gives 48 + 492 - 540 = 0, exactly in the middle.
    obj->SetLocalPosition(box.x + box.w * 0.5f - parentSize.x * 0.5f,
                          box.y + box.h * 0.5f - parentSize.y * 0.5f);
}

GameObject* MakeObject(GameObject* parent, const std::string& name, Box box) {
    GameObject* obj = GameObject::Create(name, parent);
    Place(obj, box);
    return obj;
}

// The integer division picks the row and the remainder the column: index 5 in 4 columns is column
// 1 of row 1. `columns` must not be zero.
Box GridCell(int index, int columns, float width, float height, float gap) {
    return {(index % columns) * (width + gap), (index / columns) * (height + gap), width, height};
}

engine::Image* MakePanel(GameObject* parent, const std::string& name, Box box, engine::Color color,
                         float radius) {
    auto* image = MakeObject(parent, name, box)->AddComponent<engine::Image>(color);
    image->cornerRadius = radius;
    return image;
}

engine::Image* MakeImage(GameObject* parent, const std::string& name, Box box, engine::Sprite sprite) {
    return MakeObject(parent, name, box)->AddComponent<engine::Image>(sprite);
}

engine::Label* MakeLabel(GameObject* parent, const std::string& name, Box box, const std::string& text,
                         float size, engine::Color color, bool bold, engine::HAlign align) {
    auto* label = MakeObject(parent, name, box)->AddComponent<engine::Label>(text);
    label->fontSize = size;
    label->color = color;
    label->bold = bold;
    label->hAlign = align;
    return label;
}

engine::Label* ShrinkToFit(engine::Label* label, float floor) {
    label->fit = engine::TextFit::Shrink;
    // Never under the reading size: past it the text ends in an ellipsis instead.
    label->minFitScale = std::min(1.0f, std::max(floor, theme::Small / label->fontSize));
    return label;
}

engine::Image* MakeSkinTile(GameObject* parent, const std::string& name, Box box, float stageHeight) {
    engine::Image* frame = MakePanel(parent, name, box, theme::Edge, 24);
    GameObject* tile = frame->gameObject();
    // Face and Stage are both children of the frame, so their offsets count from the frame's
    // corner: the face leaves a 4-unit border and the stage sits 8 units further in.
    MakePanel(tile, "Face", {4, 4, box.w - 8, box.h - 8}, theme::Surface, 21);
    MakePanel(tile, "Stage", {12, 12, box.w - 24, stageHeight}, theme::BackgroundDeep, 18);
    return frame;
}

engine::Button* MakeButton(GameObject* parent, const std::string& name, Box box, const std::string& caption,
                           ButtonStyle style, float textSize) {
    engine::Color fill = theme::Accent, text = theme::Background;
    if (style == ButtonStyle::Secondary) fill = theme::SurfaceRaised, text = theme::Text;
    // A ghost button still gets a panel, with zero alpha, because the button needs a target
    // graphic.
    if (style == ButtonStyle::Ghost) fill = theme::WithAlpha(theme::Surface, 0), text = theme::TextSecondary;
    engine::Image* background = MakePanel(parent, name, box, fill, 28);
    GameObject* obj = background->gameObject();
    auto* button = obj->AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    // Only a ghost button without a caption goes without the label. The other styles get one even
    // when the caption is empty, so that text can be set later through CaptionOf.
    if (!caption.empty() || style != ButtonStyle::Ghost)
        MakeLabel(obj, "Label", {0, 0, box.w, box.h}, caption, textSize, text, true);
    return button;
}

ButtonPair MakeButtonPair(GameObject* parent, Box row, float gap, const ButtonSpec& left,
                          const ButtonSpec& right) {
    // With a row 888 wide and a gap of 48 each button is (888 - 48) / 2 = 420 wide, and the right
    // one starts 468 after the left.
    const float width = ColumnWidth(2, row.w, gap);
    ButtonPair made;
    made.left =
        MakeButton(parent, left.name, {row.x, row.y, width, row.h}, left.caption, left.style, theme::Heading);
    made.right = MakeButton(parent, right.name, {row.x + width + gap, row.y, width, row.h}, right.caption,
                            right.style, theme::Heading);
    return made;
}

engine::Slider* MakeValueBar(GameObject* parent, const std::string& name, Box box, engine::Color fill) {
    GameObject* track = MakePanel(parent, name, box, theme::BackgroundDeep, box.h / 2)->gameObject();
    // The fill is built at the track's full size; the horizontal fill method lets the slider show
    // a part of it without resizing it.
    engine::Image* bar = MakePanel(track, "Fill", {0, 0, box.w, box.h}, fill, box.h / 2);
    bar->fillMethod = engine::FillMethod::Horizontal;
    auto* slider = track->AddComponent<engine::Slider>();
    slider->interactable = false;
    slider->SetFillImage(bar);
    return slider;
}

// Returns null when the button has no "Label" child, as with a ghost button made without a
// caption.
engine::Label* CaptionOf(engine::Button* button) {
    GameObject* label = button->gameObject()->Find("Label");
    return label ? label->GetComponent<engine::Label>() : nullptr;
}

void AddWindowAnimations(GameObject* obj) {
    // An existing Animator is reused, so clips added to it earlier stay on the same component.
    auto* animator = obj->GetComponent<engine::Animator>();
    if (!animator) animator = obj->AddComponent<engine::Animator>();
    engine::AnimationClip open{"Open", 0.25f, {}, {}, false};
    open.tracks.push_back(engine::AnimationTrack::Fade(0, 1, 0, 0.25f, engine::Ease::OutQuad));
    // Offsets are relative to the resting place and y grows downwards, so the window starts 40
    // units low and rises.
    open.tracks.push_back(engine::AnimationTrack::Slide({0, 40}, {0, 0}, 0, 0.25f));
    animator->AddClip(open);
    // The last value, true here and false for "Open", is what hides the object when the clip ends.
    engine::AnimationClip close{"Close", 0.2f, {}, {}, true};
    close.tracks.push_back(engine::AnimationTrack::Fade(1, 0, 0, 0.2f, engine::Ease::InQuad));
    close.tracks.push_back(engine::AnimationTrack::Slide({0, 0}, {0, 40}, 0, 0.2f, engine::Ease::InQuad));
    animator->AddClip(close);
    animator->entryClip = "Open";
}

void AddSlideInAndHide(GameObject* obj, engine::Vec2 from, float hold) {
    auto* animator = obj->GetComponent<engine::Animator>();
    if (!animator) animator = obj->AddComponent<engine::Animator>();
    const float in = 0.25f, out = 0.25f;
    // The clip's length covers all three phases. With a hold of 2 s it slides and fades in until
    // 0.25, rests until 2.25, fades out until 2.5 and is then hidden.
    engine::AnimationClip clip{"Open", in + hold + out, {}, {}, true};
    clip.tracks.push_back(engine::AnimationTrack::Slide(from, {0, 0}, 0, in));
    clip.tracks.push_back(engine::AnimationTrack::Fade(0, 1, 0, in));
    clip.tracks.push_back(engine::AnimationTrack::Fade(1, 0, in + hold, out, engine::Ease::InQuad));
    animator->AddClip(clip);
    animator->entryClip = "Open";
}

void OnOpen(GameObject* obj, std::function<void()> call) {
    auto* animator = obj->GetComponent<engine::Animator>();
    const engine::AnimationClip* open = animator ? animator->FindClip("Open") : nullptr;
    // Without an "Open" clip `call` is dropped silently, so add the animations first; a window
    // from MakeWindow already has them.
    if (!open) return;
    // FindClip gives read-only access, so the event goes on a copy. The copy keeps the tracks and
    // the events already in the clip.
    engine::AnimationClip clip = *open;
    clip.events.push_back({0, std::move(call)});
    animator->AddClip(std::move(clip));
}

engine::Button* MakeListRow(engine::GameObject* parent, float width, float height, float pitch,
                            engine::Color color) {
    // The index is the child count before this row is added, so the parent should hold nothing but
    // rows, or the names and positions shift.
    const int index = parent->ChildCount();
    engine::Image* background =
        MakePanel(parent, "Row" + std::to_string(index), {0, 0, width, height}, color, 20);
    engine::GameObject* row = background->gameObject();
    // Replaces the placement made by MakePanel: the row is centred horizontally whatever its
    // width, and stacked from the parent's top edge. In a parent 1000 high, with a pitch of 170
    // and a height of 160, row 2 is centred at -500 + 340 + 80 = -80.
    row->SetLocalPosition(0, -parent->Size().y * 0.5f + index * pitch + height * 0.5f);
    auto* button = row->AddComponent<engine::Button>();
    button->SetTargetGraphic(background);
    return button;
}

// The pictures and texts start empty for the caller to fill through the returned parts. All
// vertical offsets are fixed and assume a row theme::RowMin high.
SkinRowParts MakeSkinRowParts(GameObject* row, float left, float textWidth) {
    constexpr float kHeight = theme::RowMin;
    SkinRowParts parts;
    parts.stripe = MakePanel(row, "Stripe", {0, 16, 10, kHeight - 32}, theme::Edge, 5);
    parts.picture = MakeImage(row, "Skin", {left, 8, 192, 144}, {});
    // The picture is 192 wide, which leaves 18 units before the text.
    const float textLeft = left + 210;
    parts.weaponName = MakeLabel(row, "WeaponName", {textLeft, 8, textWidth, 56}, "", theme::Body,
                                 theme::Text, true, engine::HAlign::Left);
    parts.skinName = MakeLabel(row, "SkinName", {textLeft, 62, textWidth, 46}, "", theme::Small,
                               theme::TextSecondary, false, engine::HAlign::Left);
    parts.rarityIcon = MakeImage(row, "Rarity", {textLeft, 110, 40, 40}, {});
    parts.rarityName = MakeLabel(row, "RarityName", {textLeft + 50, 108, textWidth - 50, 44}, "",
                                 theme::Small, theme::Text, true, engine::HAlign::Left);
    return parts;
}

GameObject* MakeBar(GameObject* parent, const std::string& name, float top, float height, EdgeSide edge) {
    GameObject* bar = MakePanel(parent, name, {0, top, CanvasWidth, height}, theme::Surface)->gameObject();
    // The edge lies inside the bar's height, so the bar takes up no more room than `height`.
    MakePanel(bar, "Edge", {0, edge == EdgeSide::Bottom ? height - 2 : 0, CanvasWidth, 2}, theme::Edge);
    return bar;
}

engine::GameObject* MakeStripBand(engine::GameObject* parent, float top, float height, float scale,
                                  engine::Color color) {
    engine::GameObject* band = MakePanel(parent, "Band", {0, top, CanvasWidth, height}, color)->gameObject();
    MakePanel(band, "TopEdge", {0, 0, CanvasWidth, 4}, theme::Edge);
    MakePanel(band, "BottomEdge", {0, height - 4, CanvasWidth, 4}, theme::Edge);
    engine::GameObject* view = engine::GameObject::Create("StripView", band);
    // The size is divided by the scale so that the scaled view covers the band exactly: at 0.5 a
    // band 400 high gets a view of 2160 x 800, shown as 1080 x 400. Whatever is put on the strip
    // is measured in these unscaled units, and `scale` must not be zero.
    view->SetSize(CanvasWidth / scale, height / scale);
    view->SetScale(scale);
    engine::GameObject* strip = engine::GameObject::Create("Strip", view);
    strip->SetSize(view->Size());
    return strip;
}

}  // namespace kit
