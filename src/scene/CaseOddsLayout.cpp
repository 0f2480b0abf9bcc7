/*
 * Builds a hidden table with one row per rarity and a column each for a normal and an advert
 * opening, followed by lines for the drop value, case price and returns. The value labels start
 * empty: the builder stores them in the returned CaseOddsView, through which they can be filled
 * later. A button on the same parent flips the table and its backing together and swaps its own
 * caption. Creation order matters, with the backing first, then the card, then the button.
 */
#include "scene/CaseOddsLayout.h"

#include "cases/CaseOddsView.h"

using engine::GameObject;

namespace {
constexpr float kPad = 32, kHeaderTop = 24, kRowTop = 88, kRowHeight = 52, kLineHeight = 52;
}  // namespace

CaseOddsView* BuildCaseOddsPanel(GameObject* parent, kit::Box box, kit::Box toggle,
                                 const std::string& showCaption) {
    // Square under the rounded card, in the window's own colour: the list it stands over does not show
    // through at its corners.
    GameObject* backing = kit::MakePanel(parent, "OddsBacking", box, theme::Background)->gameObject();
    // The backing is a sibling of the panel, so hiding the panel alone would leave it standing;
    // the two have to change together.
    backing->SetActive(false);
    engine::Image* card = kit::MakePanel(parent, "OddsPanel", box, theme::Surface, 32);
    GameObject* panel = card->gameObject();
    panel->blocksInput = true;
    auto* view = panel->AddComponent<CaseOddsView>();
    view->_look = &theme::Rarities();

    const float inner = box.w - 2 * kPad;
    // Names take 36% and the two odds columns share the rest. For a box 984 wide, inner is 920,
    // the names get 331.2 and each odds column 294.4, so the columns start at 32, 363.2 and 657.6
    // and end at 952, one pad short of the edge.
    const float nameWidth = inner * 0.36f, columnWidth = (inner - nameWidth) / 2;
    const float normalX = kPad + nameWidth, advertX = normalX + columnWidth;
    kit::MakeLabel(panel, "RarityHeading", {kPad, kHeaderTop, nameWidth, 48}, "Rarity", theme::Small,
                   theme::TextSecondary, true, engine::HAlign::Left);
    kit::MakeLabel(panel, "NormalHeading", {normalX, kHeaderTop, columnWidth, 48}, "Opening", theme::Small,
                   theme::TextSecondary, true, engine::HAlign::Left);
    view->_advertHeading =
        kit::MakeLabel(panel, "AdvertHeading", {advertX, kHeaderTop, columnWidth, 48}, "Advert opening",
                       theme::Small, theme::TextSecondary, true, engine::HAlign::Left);
    kit::MakePanel(panel, "Rule", {kPad, kRowTop - 12, inner, 2}, theme::Edge);
    for (int i = 0; i < kRarityCount; ++i) {
        CaseOddsView::Row row;
        row.root =
            kit::MakeObject(panel, "Row" + std::to_string(i), {0, kRowTop + i * kRowHeight, box.w, 48});
        row.swatch = kit::MakePanel(row.root, "Swatch", {kPad, 10, 28, 28}, theme::Text, 6);
        row.name = kit::ShrinkToFit(kit::MakeLabel(row.root, "Name", {kPad + 44, 0, nameWidth - 44, 48}, "",
                                                   theme::Small, theme::Text, false, engine::HAlign::Left));
        row.normal = kit::MakeLabel(row.root, "Normal", {normalX, 0, columnWidth, 48}, "", theme::Small,
                                    theme::Text, false, engine::HAlign::Left);
        row.advert = kit::MakeLabel(row.root, "Advert", {advertX, 0, columnWidth, 48}, "", theme::Small,
                                    theme::Text, false, engine::HAlign::Left);
        view->_rows.push_back(row);
    }
    // One more rarity pushes these lines down by 52, so the box must be tall enough for every row
    // and the three lines.
    const float linesTop = kRowTop + kRarityCount * kRowHeight + 8;
    kit::MakePanel(panel, "ValueRule", {kPad, linesTop - 8, inner, 2}, theme::Edge);
    view->_dropValue = kit::MakeLabel(panel, "DropValue", {kPad, linesTop, inner, kLineHeight}, "",
                                      theme::Small, theme::Text, false, engine::HAlign::Left);
    view->_casePrice = kit::MakeLabel(panel, "CasePrice", {kPad, linesTop + kLineHeight, inner, kLineHeight},
                                      "", theme::Small, theme::Text, false, engine::HAlign::Left);
    view->_returns = kit::MakeLabel(panel, "Returns", {kPad, linesTop + 2 * kLineHeight, inner, kLineHeight},
                                    "", theme::Small, theme::Accent, true, engine::HAlign::Left);
    panel->SetActive(false);

    engine::Button* button =
        kit::MakeButton(parent, "OddsButton", toggle, showCaption, kit::ButtonStyle::Secondary, theme::Small);
    engine::Label* caption = kit::CaptionOf(button);
    // The panel's own active flag is the state, so the first tap shows both objects. The caption
    // is copied into the listener because the string passed in may not outlive this call.
    button->onClick.AddListener([panel, backing, caption, showCaption] {
        const bool show = !panel->activeSelf();
        panel->SetActive(show);
        backing->SetActive(show);
        caption->SetText(show ? "Hide odds" : showCaption);
    });
    return view;
}
