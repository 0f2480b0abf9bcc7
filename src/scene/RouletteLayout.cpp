/*
 * Builds the roulette screen and wires it to its Roulette and RouletteManager components. The
 * strip is three identical segments laid end to end, and one table of cells drives both the
 * drawing and the odds printed on the buttons. Each colour button passes its tag to Spin, while
 * its stake label is handed to the manager. Both components must be added before the helpers run,
 * since the helpers put segments, buttons and labels into them.
 */
#include "scene/RouletteLayout.h"

#include <array>
#include <string>

#include "casino/Roulette.h"
#include "casino/RouletteManager.h"
#include "data/NumberText.h"
#include "engine/BoxCollider.h"
#include "scene/kit/Kit.h"
#include "ui/AudioManager.h"
#include "ui/windows/RouletteWindow.h"

using engine::GameObject;
using kit::Box;

namespace {

// One segment of the strip, the same in all three: 15 cells of 265 units, so each colour's share is
// its count of 15 (green 1, red 7, black 7).
constexpr std::array<const char*, 15> kCells = {
    "GreenCell", "RedCell", "BlackCell", "RedCell", "BlackCell", "RedCell", "BlackCell", "RedCell",
    "BlackCell", "RedCell", "BlackCell", "RedCell", "BlackCell", "RedCell", "BlackCell"};
constexpr float kCellWidth = static_cast<float>(Roulette::DISTANCE) / kCells.size();  // 265

// The strip is drawn at half its units: about eight cells show at once.
constexpr float kStripScale = 0.5f;
constexpr float kBandTop = 330, kBandHeight = 360;
// 320 canvas units divided by the 0.5 scale gives 640 strip units, leaving 20 canvas units free
// above and below a cell.
constexpr float kCellHeight = (kBandHeight - 40) / kStripScale;
constexpr float kMarkerX = 540;
// Strip units of the first segment's centre: the three segments always cover the band.
constexpr float kFirstSegmentX = 900;

struct Colour {
    const char* tag;
    const char* name;
    float multiplier;
};
constexpr std::array<Colour, 3> kColours = {Colour{"BlackCell", "Black", RouletteManager::COLOUR_MULTIPLIER},
                                            Colour{"RedCell", "Red", RouletteManager::COLOUR_MULTIPLIER},
                                            Colour{"GreenCell", "Green", RouletteManager::GREEN_MULTIPLIER}};

int CellsOf(const std::string& tag) {
    int count = 0;
    for (const char* cell : kCells) count += tag == cell;
    return count;
}

// The strip faces and the buttons both take their colour here, so they match. A tag that is
// neither red nor green gets the black tint.
engine::Color TintOf(const Roulette& roulette, const std::string& tag) {
    if (tag == "RedCell") return roulette.redTint;
    if (tag == "GreenCell") return roulette.greenTint;
    return roulette.blackTint;
}

void BuildStrip(GameObject* screen, Roulette& roulette) {
    GameObject* strip = kit::MakeStripBand(screen, kBandTop, kBandHeight, kStripScale, theme::BackgroundDeep);
    for (int s = 0; s < 3; ++s) {
        GameObject* segment = GameObject::Create("Segment" + std::to_string(s), strip);
        segment->SetSize(static_cast<float>(Roulette::DISTANCE), kCellHeight);
        // Centres fall at 900, 4875 and 8850, one DISTANCE of 3975 apart, so the cells run on
        // without a gap where segments meet.
        segment->SetLocalPosition(kFirstSegmentX + static_cast<float>(s * Roulette::DISTANCE), 0);
        for (std::size_t c = 0; c < kCells.size(); ++c) {
            GameObject* cell = GameObject::Create("Cell" + std::to_string(c), segment);
            cell->SetSize(kCellWidth, kCellHeight);
            // Cell positions are measured from the segment's centre: the first is at -1987.5 +
            // 132.5 = -1855 and the last at +1855.
            cell->SetLocalPosition(-Roulette::DISTANCE / 2.0f + kCellWidth * (static_cast<float>(c) + 0.5f),
                                   0);
            cell->tag = kCells[c];
            // The whole cell width, so the marker's ray always lands on a cell.
            cell->AddComponent<engine::BoxCollider>();
            // Whole canvas pixels wide at the strip's scale, so the rounded face draws without a seam.
            kit::MakePanel(cell, "Face", {7.5f, 0, kCellWidth - 15, kCellHeight}, TintOf(roulette, kCells[c]),
                           24);
            if (std::string(kCells[c]) == "GreenCell")
                kit::MakeLabel(cell, "Pays", {0, kCellHeight / 2 - 60, kCellWidth, 120}, "14x", 72,
                               theme::Text, true);
        }
        roulette._rouletteChildren.push_back(segment);
    }

    // The gold marker over the strip, with the lamp above it that takes the colour under the marker.
    const float markerTop = kBandTop - 24, markerHeight = kBandHeight + 48;
    // Halo and marker are both centred on x 540 and stand out 24 units beyond the band at either
    // end, from 306 to 714.
    kit::MakePanel(screen, "MarkerHalo", {kMarkerX - 16, markerTop, 32, markerHeight},
                   theme::WithAlpha(theme::Accent, 70), 16);
    roulette._checker =
        kit::MakePanel(screen, "Marker", {kMarkerX - 5, markerTop, 10, markerHeight}, theme::Accent, 5)
            ->gameObject();
    // The ring is 104 across and the lamp 84, both round, so a gold rim 10 units wide stays
    // visible around the lamp.
    kit::MakePanel(screen, "LampRing", {kMarkerX - 52, kBandTop - 140, 104, 104}, theme::Accent, 52);
    roulette._checkerImage =
        kit::MakePanel(screen, "Lamp", {kMarkerX - 42, kBandTop - 130, 84, 84}, roulette.blackTint, 42);
    GameObject* checker =
        kit::MakeObject(screen, "TickChecker", {kMarkerX - 2, kBandTop + kBandHeight / 2 - 2, 4, 4});
    // The audio manager has to exist when the screen is built; without one these two links are
    // left out and the rest of the screen is built all the same.
    if (AudioManager::Instance) {
        AudioManager::Instance->_roulletteChecker = checker;
        AudioManager::Instance->_rouletteStrip = &roulette;
    }
}

void BuildColourButtons(GameObject* screen, float top, Roulette& roulette, RouletteManager& manager) {
    const float width = kit::ColumnWidth(3), height = 300;
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        const Colour& colour = kColours[i];
        const float x = theme::Margin + static_cast<float>(i) * (width + theme::Gap);
        engine::Image* face = kit::MakePanel(screen, std::string(colour.name) + "Button",
                                             {x, top, width, height}, TintOf(roulette, colour.tag), 32);
        auto* button = face->gameObject()->AddComponent<engine::Button>();
        button->SetTargetGraphic(face);
        button->keyboardFirst = i == 0;  // the keys start on the colour row
        kit::MakeLabel(face->gameObject(), "Label", {0, 28, width, 80}, colour.name, theme::Heading,
                       theme::Text, true);
        kit::MakeLabel(face->gameObject(), "Pays", {0, 108, width, 90},
                       "pays " + NumberText::Format(colour.multiplier) + "x", theme::Heading, theme::Text,
                       true);
        // The odds, read from the strip itself.
        const int cells = CellsOf(colour.tag);
        // 7 of 15 gives 46.7 and 1 of 15 gives 6.7, so the three rounded shares add up to 100.1.
        const double share = NumberText::Round(100.0 * cells / static_cast<double>(kCells.size()), 1);
        kit::MakeLabel(face->gameObject(), "Share", {0, 200, width, 70},
                       std::to_string(cells) + " of " + std::to_string(kCells.size()) + " \xC2\xB7 " +
                           NumberText::Format(share) + "%",
                       theme::Small, theme::Text);
        Roulette* game = &roulette;
        const std::string tag = colour.tag;
        button->onClick.AddListener([game, tag] { game->Spin(tag); });
        roulette._anyButtons.push_back(button);
        // The slot comes from the manager's own colour table and not from i, so the buttons can be
        // reordered without mixing up the stake labels. That table must already hold the tag.
        manager._betTexts[static_cast<std::size_t>(manager._betColors[tag])] =
            kit::MakeLabel(screen, std::string(colour.name) + "Stake", {x, top + height + 16, width, 80}, "",
                           theme::Heading, theme::Text, true);
    }
}

}  // namespace

CasinoScreen BuildRouletteScreen(SceneContext& /*ctx*/, GameObject* area, WindowBase* menu,
                                 engine::Button* home) {
    auto* window = kit::MakeWindow<RouletteWindow>(
        area, "RouletteWindow", {0, theme::HeaderHeight, kit::CanvasWidth, casino_layout::kScreenHeight});
    GameObject* screen = window->gameObject();
    auto* roulette = screen->AddComponent<Roulette>();
    auto* manager = screen->AddComponent<RouletteManager>();
    manager->stakeColor = theme::Text;
    manager->winColor = theme::Gain;
    manager->lossColor = theme::Loss;
    // The back button joins the same list as the colour buttons, so whatever is done to that list
    // during a spin reaches it too.
    roulette->_anyButtons.push_back(home);
    casino_layout::MakeScreenHeading(screen, "Roulette", menu, *roulette);

    BuildStrip(screen, *roulette);
    kit::MakeLabel(screen, "Hint", {theme::Margin, kBandTop + kBandHeight + 32, kit::ContentWidth, 60},
                   "Type a stake, then tap the colour you bet on", theme::Small, theme::TextSecondary);
    // With the band ending at 690, the buttons fill 810 to 1110 and the stake labels 1126 to 1206,
    // clear of the stake row at 1250.
    BuildColourButtons(screen, kBandTop + kBandHeight + 120, *roulette, *manager);
    casino_layout::MakeStakeRow(screen, kBandTop + kBandHeight + 560, *roulette);
    return {window, roulette};
}
