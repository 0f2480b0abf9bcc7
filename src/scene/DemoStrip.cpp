/*
 * Builds a row of random cells and spins it like a case opening: a tween moves the cells' parent
 * while the marker and the probe stay put. What lies under the marker is never computed from the
 * target; a ray from the probe finds it, during the slide for the ticks and at the end for the
 * result. The cells are made once, so each spin runs over the same row.
 */
#include "scene/DemoStrip.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/services/AudioOutput.h"
#include "scene/Look.h"
#include "scene/WidgetFactory.h"

using namespace engine;

namespace {
// Rarity by a roll of 0..99, thinning out towards the top like a case's odds.
int RarityOf(int roll) {
    // Exclusive upper bounds: a roll of 39 gives rarity 0, 40 gives 1 and 95 gives 5. The shares
    // are 40, 25, 15, 10, 5, 3, 1 and 1 percent. The last bound must stay above the highest roll,
    // or the loop would run past the array.
    static const int ceilings[] = {40, 65, 80, 90, 95, 98, 99, 100};
    int rarity = 0;
    while (roll >= ceilings[rarity]) ++rarity;
    return rarity;
}
}  // namespace

// Needs the strip to be sized and to have a parent already, because the readout is placed beside
// the strip and not inside it.
void DemoStrip::Awake() {
    GameObject* strip = gameObject();
    const float height = strip->Size().y;
    strip->AddComponent<Image>(Color{22, 29, 46, 255});

    _cells = WidgetFactory::Object(strip, "Cells", {0, 0}, {kCells * kPitch, height - 40});
    const Sprite gem = Sprite::FromPath("sprites/demo/gem.svg");
    for (int i = 0; i < kCells; ++i) {
        const int rarity = RarityOf(Random::Shared().Range(0, 100));
        // The cells' parent is 32 * 240 = 7680 wide with its origin in the middle, so the centres
        // run from -3720 to 3720.
        const float x = -kCells * kPitch / 2 + kPitch / 2 + i * kPitch;
        GameObject* cell = WidgetFactory::Panel(_cells, "Cell" + std::to_string(i + 1), {x, 0},
                                                {kPitch - 20, height - 60}, Look::Surface, Look::Corner);
        // The tag carries the rarity's name to the readout through the ray hit, and the collider
        // is what the ray can hit.
        cell->tag = Look::RarityName[rarity];
        cell->AddComponent<BoxCollider>();
        const float h = height - 60;
        auto* icon = WidgetFactory::Object(cell, "Icon", {0, -h / 2 + 100}, {150, 150})->AddComponent<Image>(gem);
        icon->color = Look::Rarity[rarity];
        WidgetFactory::Text(cell, "Name", {0, h / 2 - 80}, {kPitch - 40, 40}, "Cell " + std::to_string(i + 1),
                            Look::Small, Look::Text, true);
        WidgetFactory::Text(cell, "Rarity", {0, h / 2 - 40}, {kPitch - 40, 30}, Look::RarityName[rarity], Look::Tiny,
                            Look::Rarity[rarity]);
        WidgetFactory::Object(cell, "Stripe", {0, h / 2 - 8}, {kPitch - 20, 14})
            ->AddComponent<Image>(Look::Rarity[rarity]);
    }
    // Starts with index 2, "Cell 3", under the marker, so that there are cells to its left as
    // well.
    _cells->SetLocalX(RestX(2, 0));

    // The marker stands still over the middle of the strip.
    WidgetFactory::Object(strip, "Marker", {0, 0}, {8, height})->AddComponent<Image>(Look::Accent);
    WidgetFactory::Object(strip, "MarkerHead", {0, -height / 2 - 10}, {72, 54})
        ->AddComponent<Image>(Sprite::FromPath("sprites/demo/marker.svg"));
    // A child of the strip and not of _cells, so it keeps its place while the cells slide by. It
    // sits just inside the strip's top edge, 29 above the cells.
    _probe = WidgetFactory::Object(strip, "Probe", {0, -height / 2 + 1}, {0, 0});
    _readout = WidgetFactory::Text(strip->Parent(), "UnderMarker",
                                   strip->LocalPosition() + Vec2{0, height / 2 + 60}, {984, 60}, "", Look::Body,
                                   Look::Text);
    // Passing true fills the readout without playing a tick.
    ShowUnderMarker(true);
}

// RestX(2, 0) is 3840 - 120 - 480 = 3240. A positive offset shifts the cells further left, so the
// marker ends up right of the centre.
float DemoStrip::RestX(int cell, float offset) const {
    // Puts `cell`'s centre (plus offset) under the marker at the strip's centre.
    return kCells * kPitch / 2 - kPitch / 2 - cell * kPitch - offset;
}

// Returns the object's name, such as "Cell3", while the readout shows the label's text, "Cell 3".
std::string DemoStrip::CellUnderMarker() const {
    const RaycastHit2D hit = Physics2D::RaycastDown(_probe);
    if (!hit) return "";
    return hit.gameObject->name;
}

void DemoStrip::ShowUnderMarker(bool final) {
    const RaycastHit2D hit = Physics2D::RaycastDown(_probe);
    if (!hit) {
        _readout->SetText("Under the marker: nothing");
        return;
    }
    // This runs on each tween update, so the hit is compared with the last one to play one tick
    // per cell instead of one per update.
    if (hit.GetInstanceID() != _lastCell) {
        _lastCell = hit.GetInstanceID();
        if (!final) _audio->PlaySound(_tick);
    }
    const std::string name = hit.gameObject->Find("Name") ? hit.gameObject->Find("Name")->GetComponent<Label>()->text()
                                                         : hit.gameObject->name;
    _readout->SetText((final ? "Under the marker: " : "Passing: ") + name + " \u00b7 " + hit.tag);
}

void DemoStrip::Spin() {
    if (IsSpinning()) return;
    // Goes back to the start, so each spin travels the same way and has enough cells ahead of it.
    _cells->SetLocalX(RestX(2, 0));
    // The highest target leaves several cells to its right, so the strip's end does not come into
    // view under the marker.
    const int target = Random::Shared().Range(22, 28);
    // A cell is 220 wide, so 90 either way stays within its half width of 110 and the marker stops
    // on the cell, not in a gap.
    const float offset = Random::Shared().Range(-90.0f, 90.0f);
    // The handle is kept so that IsSpinning can turn away a second spin. Updates report the
    // passing cell, and completion reports the final one.
    _spin = Tween::MoveLocalX(_cells, RestX(target, offset), 4.0f)
                .SetEase(Ease::OutCubic)
                .OnUpdate([this](float) { ShowUnderMarker(false); })
                .OnComplete([this] { ShowUnderMarker(true); })
                .Play();
}
