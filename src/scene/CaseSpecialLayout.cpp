#include "scene/CaseSpecialLayout.h"

#include "cases/SpecialCaseController.h"
#include "engine/ScrollView.h"
#include "scene/CaseOddsLayout.h"
#include "scene/CaseViewLayout.h"
#include "scene/UiKit.h"
#include "ui/windows/SpecialCaseWindow.h"

using engine::GameObject;

WindowBase* BuildSpecialCaseWindow(SceneContext& ctx, SpecialCaseController& controller) {
    auto* window =
        ctx.MakeAreaWindow<SpecialCaseWindow>("SpecialCaseWindow", "Special case", theme::Background);
    GameObject* root = window->gameObject();
    const float top = theme::HeaderHeight + theme::Gap;

    ui::MakeLabel(root, "Sponsored", {theme::Margin, top, 984, 50}, "SPONSORED", theme::Small, theme::Accent,
                  true);
    controller._caseName = ui::ShrinkToFit(
        ui::MakeLabel(root, "Name", {theme::Margin, top + 50, 984, 80}, "", theme::Title, theme::Text, true));
    ui::MakePanel(root, "Stage", {290, top + 140, 500, 300}, theme::BackgroundDeep, 40);
    controller._caseIcon = ui::MakeImage(root, "CasePicture", {305, top + 150, 470, 280}, {});

    SpecialCaseController* special = &controller;
    const float openTop = top + 460;
    engine::Button* open = ui::MakeButton(root, "OpenButton", {theme::Margin, openTop, 984, 160}, "Open",
                                          ui::ButtonStyle::Primary, theme::Title);
    open->keyboardFirst = true;
    open->onClick.AddListener([special] { special->OpenSpecialCase(); });
    controller._casePrice = ui::MakeLabel(root, "Price", {theme::Margin, openTop + 164, 984, 52}, "",
                                          theme::Body, theme::Accent, true);

    const float linkTop = openTop + 232;
    engine::Button* link =
        ui::MakeButton(root, "SponsorButton", {theme::Margin, linkTop, 636, theme::TouchMin},
                       "Visit the sponsor", ui::ButtonStyle::Secondary, theme::Body);
    link->onClick.AddListener([special] { special->OpenWebsite(special->TOLLBROOK_URL); });
    ui::MakeLabel(root, "SponsorInfo", {theme::Margin, linkTop + theme::TouchMin + 8, 984, 88},
                  "Every visit to the sponsor's site pays you 200 $ (needs an internet connection)",
                  theme::Small, theme::TextSecondary)
        ->wrap = true;

    // Under the open button: the skins inside, or in their place the odds and value.
    const float listTop = linkTop + theme::TouchMin + 8 + 88 + theme::Gap;
    const float listHeight = 1920 - theme::Gap - listTop;
    ui::MakeLabel(root, "ContentsTitle", {theme::Margin, listTop, 640, 50}, "Inside this case", theme::Small,
                  theme::TextSecondary, true, engine::HAlign::Left);
    GameObject* viewport = ui::MakeObject(root, "Skins", {0, listTop + 56, 1080, listHeight - 56});
    controller._skinsContent = viewport->AddComponent<engine::ScrollView>()->content();
    controller._skinTileTemplate = MakeCaseSkinTile;
    controller._oddsView = BuildCaseOddsPanel(root, {theme::Margin, listTop, 984, listHeight},
                                              {708, linkTop, 324, theme::TouchMin}, "Odds and value");
    return window;
}
