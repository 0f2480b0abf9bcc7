/*
 * Builds the widgets of a case battle and stores pointers to them in CaseBattle.
 * BuildBattleBuilder lays out the setup screen, where cases, rounds and opponents are chosen, and
 * BuildBattlePanel the running battle, with a strip and a header for each seat. Both append to
 * CaseBattle's lists with push_back, so a second build on the same battle would leave two sets in
 * them. Button handlers capture the battle by reference, so it must outlive the widgets. Both
 * screens start hidden, and pickerTile and arrange are stored as functions for adding case tiles
 * and placing seats later.
 */
#include "scene/BattleLayout.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "cases/CaseBattle.h"
#include "cases/StripReel.h"
#include "data/NumberText.h"
#include "engine/ScrollView.h"
#include "scene/ReelKit.h"

using engine::GameObject;

namespace {

// Text size of the captions, and the numerator of the ratios given to ShrinkToFit: a label set in
// theme::Heading passes kReadable / theme::Heading, so the divisor has to change together with the
// label's size.
constexpr float kReadable = 36;
constexpr float kTileWidth = 220, kTileHeight = 272;
constexpr float kSlotWidth = kit::ColumnWidth(5), kSlotHeight = 168;
// The battle panel: the players' headers, their strips and the result below.
constexpr float kHeadTop = 200, kStripTop = 540, kStripBottom = 1500;

engine::Label* Caption(GameObject* parent, const std::string& name, kit::Box box, const std::string& text) {
    return kit::MakeLabel(parent, name, box, text, kReadable, theme::TextSecondary, true,
                          engine::HAlign::Left);
}

// Adds one case to the picker's row. The place comes from the number of children the parent has
// before this tile is made, so tiles line up in the order they are added: the first at the margin,
// the third at the margin plus 2 * (220 + Gap). Any other child in the same parent would shift the
// row.
void MakePickerTile(GameObject* parent, Case* shown, std::function<void()> pick) {
    const int index = parent->ChildCount();
    const kit::Box box{theme::Margin + static_cast<float>(index) * (kTileWidth + theme::Gap), 0, kTileWidth,
                       kTileHeight};
    engine::Button* tile =
        kit::MakeButton(parent, "Pick" + std::to_string(index), box, "", kit::ButtonStyle::Secondary);
    tile->onClick.AddListener(std::move(pick));
    GameObject* root = tile->gameObject();
    kit::MakePanel(root, "Stage", {8, 8, kTileWidth - 16, 153}, theme::BackgroundDeep, 20);
    // Drawn after the stage so that it lies on top: 192 by 145 inside the stage's 204 by 153,
    // which leaves a dark rim of 6 units at the sides and 4 above and below.
    kit::MakeImage(root, "Picture", {14, 12, kTileWidth - 28, 145}, shown->CaseSprite);
    kit::ShrinkToFit(kit::MakeLabel(root, "Name", {6, 168, kTileWidth - 12, 48}, shown->CaseName, kReadable,
                                    theme::Text, true),
                     1.0f);
    kit::ShrinkToFit(kit::MakeLabel(root, "Price", {6, 216, kTileWidth - 12, 48},
                                    NumberText::Money(shown->CasePrice), kReadable, theme::Accent, true),
                     1.0f);
}

}  // namespace

// Places everything relative to a builder object that starts at `top` and takes the rest of the
// area's height, so the area must already have its final size. The caller gets the builder back
// because it is left inactive.
GameObject* BuildBattleBuilder(GameObject* area, float top, CaseBattle& battle) {
    const engine::Vec2 size = area->Size();
    GameObject* builder = kit::MakeObject(area, "BattleBuilder", {0, top, kit::CanvasWidth, size.y - top});
    Caption(builder, "PickCaption", {theme::Margin, 0, kit::ContentWidth, 48}, "Pick a case for each round");
    auto* picker = kit::MakeObject(builder, "Picker", {0, 56, kit::CanvasWidth, kTileHeight})
                       ->AddComponent<engine::ScrollView>();
    picker->vertical = false;
    picker->horizontal = true;
    // The row is left empty here: the battle gets the scroll content as the parent and
    // MakePickerTile as the way to fill it, so the tile's look stays in this file.
    battle.pickerContent = picker->content();
    battle.pickerTile = MakePickerTile;

    Caption(builder, "RoundsCaption", {theme::Margin, 344, kit::ContentWidth, 48},
            "Rounds: tap one to take it out");
    // Slots are pushed in the order they are drawn, so an index in battle.slots is also the
    // position of the round on screen. Each one starts with an empty picture and a "+".
    for (int i = 0; i < CaseBattle::MAX_ROUNDS; ++i) {
        const kit::Box box{theme::Margin + static_cast<float>(i) * (kSlotWidth + theme::Gap), 400, kSlotWidth,
                           kSlotHeight};
        CaseBattle::Slot slot;
        slot.button =
            kit::MakeButton(builder, "Round" + std::to_string(i), box, "", kit::ButtonStyle::Secondary);
        GameObject* root = slot.button->gameObject();
        slot.picture = kit::MakeImage(root, "Picture", {20, 8, kSlotWidth - 40, 105}, {});
        slot.caption = kit::ShrinkToFit(
            kit::MakeLabel(root, "Name", {4, 116, kSlotWidth - 8, 48}, "+", kReadable, theme::Text, true),
            1.0f);
        // The slot is copied into the list, so its three pointers have to be set before this line.
        battle.slots.push_back(slot);
    }

    Caption(builder, "OpponentsCaption", {theme::Margin, 592, 480, 48}, "Opponents");
    for (int i = 0; i < CaseBattle::MAX_OPPONENTS; ++i) {
        engine::Button* chip =
            kit::MakeButton(builder, "Opponents" + std::to_string(i + 1),
                            {theme::Margin + static_cast<float>(i) * (theme::TouchMin + theme::Gap), 648,
                             theme::TouchMin, theme::TouchMin},
                            std::to_string(i + 1), kit::ButtonStyle::Secondary, theme::Heading);
        // The index is captured by value because the loop variable is gone by the time of a tap.
        // Chip 0 shows "1" and asks for 1 opponent.
        chip->onClick.AddListener([&battle, i] { battle.SetOpponents(i + 1); });
        battle.opponentChips.push_back(chip);
        // Views are 152 wide at steps of 164, which leaves 12 units between neighbours: the first
        // starts at 552, the second at 716.
        GameObject* view = kit::MakeObject(builder, "Opponent" + std::to_string(i),
                                           {552 + static_cast<float>(i) * 164, 640, 152, 192});
        kit::MakePanel(view, "Ring", {10, 0, 132, 132}, theme::Edge, 66);
        CaseBattle::OpponentView opponent;
        opponent.root = view;
        opponent.avatar = kit::MakeImage(view, "Avatar", {16, 6, 120, 120}, {});
        opponent.name = kit::ShrinkToFit(
            kit::MakeLabel(view, "Name", {0, 140, 152, 48}, "", kReadable, theme::Text, true), 1.0f);
        battle.opponentViews.push_back(opponent);
    }
    // The battle is given both chip colours here, so recolouring the chips needs no theme lookup
    // on its side.
    battle._chipColor = theme::SurfaceRaised;
    battle._chipChosenColor = theme::AccentDark;

    battle.priceLabel =
        kit::ShrinkToFit(kit::MakeLabel(builder, "Price", {theme::Margin, 846, kit::ContentWidth, 56}, "",
                                        theme::Heading, theme::Accent, true),
                         kReadable / theme::Heading);
    battle._priceColor = theme::Accent;
    battle._priceShortColor = theme::Loss;
    battle.startButton =
        kit::MakeButton(builder, "StartButton", {theme::Margin, 910, kit::ContentWidth, theme::TouchMin},
                        "Start battle", kit::ButtonStyle::Primary, theme::Heading);
    battle.startButton->onClick.AddListener([&battle] { battle.Begin(); });
    builder->SetActive(false);
    return builder;
}

// The order of creation is the order of drawing: strips, covers, skip button, marker line, then
// the texts and headers. Moving a cover before the strips would let the cells show outside the
// window between kStripTop and kStripBottom.
void BuildBattlePanel(SceneContext& ctx, CaseBattle& battle) {
    GameObject* panel =
        kit::MakePanel(ctx.overlay, "BattlePanel", kit::FullCanvas, theme::Background)->gameObject();
    panel->blocksInput = true;
    battle.panel = panel;

    // The strips first: the panels drawn after them hide what runs past their ends.
    auto bands = std::make_shared<std::vector<reel::Band>>();
    // The bound is inclusive: there is one seat more than the number of opponents. All the bands
    // are made once, and arrange later shows as many as a battle needs.
    for (int i = 0; i <= CaseBattle::MAX_OPPONENTS; ++i)
        bands->push_back(reel::MakeBand(panel, "Column" + std::to_string(i), true));
    kit::MakePanel(panel, "HeadCover", {0, 0, kit::CanvasWidth, kStripTop}, theme::Background);
    kit::MakePanel(panel, "FootCover", {0, kStripBottom, kit::CanvasWidth, kit::CanvasHeight - kStripBottom},
                   theme::Background);
    // An invisible button over the whole strip window, 960 units high, so a tap on any strip
    // hurries the battle. It comes after the bands and therefore lies above them.
    kit::MakeButton(panel, "SkipButton", {0, kStripTop, kit::CanvasWidth, kStripBottom - kStripTop}, "",
                    kit::ButtonStyle::Ghost)
        ->onClick.AddListener([&battle] { battle.Hurry(); });
    // Middle of the strip window: (540 + 1500) / 2 = 1020. The line is 8 thick, so it starts 4
    // higher and covers 1016 to 1024.
    const float markerY = (kStripTop + kStripBottom) / 2;
    kit::MakePanel(panel, "Line", {0, markerY - 4, kit::CanvasWidth, 8}, theme::Accent, 4);

    // Goes into the list of money labels shared through the context instead of the battle, and has
    // no text until that list is served.
    ctx.moneyTexts.push_back(
        kit::ShrinkToFit(kit::MakeLabel(panel, "Balance", {theme::Margin, 40, kit::ContentWidth, 72}, "",
                                        theme::Heading, theme::Accent, true, engine::HAlign::Right),
                         kReadable / theme::Heading));
    battle.roundLabel =
        kit::ShrinkToFit(kit::MakeLabel(panel, "Round", {theme::Margin, 120, kit::ContentWidth, 64}, "",
                                        theme::Heading, theme::Text, true),
                         kReadable / theme::Heading);
    std::vector<GameObject*> heads;
    for (int i = 0; i <= CaseBattle::MAX_OPPONENTS; ++i) {
        GameObject* head = kit::MakeObject(panel, "Seat" + std::to_string(i), {0, kHeadTop, 228, 320});
        CaseBattle::Seat seat;
        seat.root = head;
        seat.crown = kit::MakePanel(head, "Winner", {0, 0, 228, 320}, theme::AccentDark, 28);
        kit::MakePanel(head, "Ring", {42, 8, 144, 144}, theme::Edge, 72);
        seat.avatar = kit::MakeImage(head, "Avatar", {48, 14, 132, 132}, {});
        seat.name = kit::ShrinkToFit(
            kit::MakeLabel(head, "Name", {8, 164, 212, 56}, "", theme::Body, theme::Text, true),
            kReadable / theme::Body);
        seat.total = kit::ShrinkToFit(
            kit::MakeLabel(head, "Total", {8, 232, 212, 64}, "", theme::Heading, theme::Accent, true),
            kReadable / theme::Heading);
        // Ties the header to the band of the same index; arrange relies on the two lists running
        // in step.
        seat.reel = (*bands)[static_cast<std::size_t>(i)].reel;
        battle.seats.push_back(seat);
        heads.push_back(head);
    }
    // Runs long after this function has returned, so it holds the bands through a shared pointer
    // and its own copy of the header pointers.
    battle.arrange = [bands, heads](int seats) {
        // A request for 1 seat is laid out as 2, and one above the maximum as the maximum, so the
        // divisions below never see zero.
        seats = std::clamp(seats, 2, CaseBattle::MAX_OPPONENTS + 1);
        // Seats share the content width less the gaps between them, but none grows past 300. Two
        // seats at that cap use 600 + Gap, and `left` centres the group on the canvas.
        const float width =
            std::min(300.0f, (kit::ContentWidth - theme::Gap * static_cast<float>(seats - 1)) / seats);
        const float used = width * static_cast<float>(seats) + theme::Gap * static_cast<float>(seats - 1);
        const float left = (kit::CanvasWidth - used) / 2;
        // Fits a cell into the strip with 8 units to spare on each side.
        const float scale = (width - 16) / reel::CellWidth;
        for (int i = 0; i < static_cast<int>(bands->size()); ++i) {
            const bool shown = i < seats;
            heads[static_cast<std::size_t>(i)]->SetActive(shown);
            reel::Band& band = (*bands)[static_cast<std::size_t>(i)];
            if (!shown) {
                // An unused seat loses both its header and its band, and is skipped before the
                // placing below.
                band.band->SetActive(false);
                continue;
            }
            const float x = left + static_cast<float>(i) * (width + theme::Gap);
            reel::Fit(band, {x, kStripTop, width, kStripBottom - kStripTop}, scale);
            // The header keeps its contents' sizes and moves to stand over its strip.
            GameObject* head = heads[static_cast<std::size_t>(i)];
            // Local positions are measured from centre to centre, hence the subtracted halves of
            // the canvas. The 160 is half the header's height of 320, which keeps its top at
            // kHeadTop.
            head->SetLocalPosition(x + width / 2 - kit::CanvasWidth / 2,
                                   kHeadTop + 160 - kit::CanvasHeight / 2);
        }
    };

    battle.resultLabel =
        kit::ShrinkToFit(kit::MakeLabel(panel, "Result", {theme::Margin, 1524, kit::ContentWidth, 72}, "",
                                        theme::Title, theme::Text, true),
                         kReadable / theme::Title);
    battle.tieLabel = kit::MakeLabel(panel, "Tie", {theme::Margin, 1600, kit::ContentWidth, 96}, "",
                                     kReadable, theme::TextSecondary);
    battle.tieLabel->wrap = true;
    battle.hintLabel =
        kit::MakeLabel(panel, "SkipHint", {theme::Margin, 1740, kit::ContentWidth, 60},
                       "Tap the strips or press Space to skip", kReadable, theme::TextSecondary);
    const kit::Box buttonBox = kit::FootRow;
    // Take and Back occupy the same box, so only one of them should be active at a time; with both
    // shown, Back would cover Take.
    battle.takeButton = kit::MakeButton(panel, "TakeButton", buttonBox, "Take the drops",
                                        kit::ButtonStyle::Primary, theme::Heading);
    battle.backButton =
        kit::MakeButton(panel, "BackButton", buttonBox, "Back", kit::ButtonStyle::Secondary, theme::Heading);
    battle.backButton->cancel = true;  // Escape leaves a lost battle as the button does
    panel->SetActive(false);
}
