#include "scene/CaseSpecialLayout.h"

#include "cases/SpecialCaseController.h"
#include "scene/CaseOddsLayout.h"
#include "scene/UiKit.h"
#include "ui/windows/SpecialCaseWindow.h"

using engine::GameObject;

WindowBase* BuildSpecialCaseWindow(SceneContext& ctx, SpecialCaseController& controller) {
    auto* window =
        ctx.MakeAreaWindow<SpecialCaseWindow>("SpecialCaseWindow", "Special case", theme::Background);
    GameObject* root = window->gameObject();
    const float top = theme::HeaderHeight + theme::GroupGap;

    ui::MakeLabel(root, "Sponsored", {theme::Margin, top, 984, 50}, "SPONSORED", theme::Small, theme::Accent,
                  true);
    controller._caseName = ui::ShrinkToFit(
        ui::MakeLabel(root, "Name", {theme::Margin, top + 56, 984, 90}, "", theme::Title, theme::Text, true));
    ui::MakePanel(root, "Stage", {140, top + 170, 800, 600}, theme::BackgroundDeep, 40);
    controller._caseIcon = ui::MakeImage(root, "CasePicture", {160, top + 185, 760, 570}, {});

    SpecialCaseController* special = &controller;
    const float openTop = top + 810;
    engine::Button* open = ui::MakeButton(root, "OpenButton", {theme::Margin, openTop, 984, 176}, "Open",
                                          ui::ButtonStyle::Primary, theme::Title);
    open->onClick.AddListener([special] { special->OpenSpecialCase(); });
    controller._casePrice = ui::MakeLabel(root, "Price", {theme::Margin, openTop + 188, 984, 60}, "",
                                          theme::Body, theme::Accent, true);

    const float linkTop = openTop + 300;
    engine::Button* link = ui::MakeButton(root, "SponsorButton", {theme::Margin, linkTop, 984, 160},
                                          "Visit the sponsor", ui::ButtonStyle::Secondary, theme::Heading);
    link->onClick.AddListener([special] { special->OpenWebsite(special->TOLLBROOK_URL); });
    ui::MakeLabel(root, "SponsorInfo", {theme::Margin, linkTop + 172, 984, 100},
                  "Every visit to the sponsor's site pays you 200 $ (needs an internet connection)",
                  theme::Small, theme::TextSecondary)
        ->wrap = true;
    // Over the picture and the open button, so made last; its button under the sponsor's.
    controller._oddsView =
        BuildCaseOddsPanel(root, {theme::Margin, top + 150, 984, openTop + 260 - top - 150},
                           {theme::Margin, linkTop + 300, 984, 112}, "Odds and value");
    return window;
}
