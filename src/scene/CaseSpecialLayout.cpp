/*
 * Lays out the special case screen from top to bottom: the sponsored case, its open button and
 * price, the sponsor link, then the skins inside. Texts and pictures that depend on the case start
 * empty and are handed to the SpecialCaseController as pointers, and the open and sponsor buttons
 * call back into it. Tops are chained from one block to the next, so moving an upper block moves
 * those below it.
 */
#include "scene/CaseSpecialLayout.h"

#include "cases/SpecialCaseController.h"
#include "engine/ScrollView.h"
#include "scene/CaseOddsLayout.h"
#include "scene/CaseViewLayout.h"
#include "scene/kit/Forms.h"
#include "scene/kit/Kit.h"
#include "ui/windows/SpecialCaseWindow.h"

using engine::GameObject;

WindowBase* BuildSpecialCaseWindow(SceneContext& ctx, SpecialCaseController& controller) {
    auto* window =
        ctx.MakeAreaWindow<SpecialCaseWindow>("SpecialCaseWindow", "Special case", theme::Background);
    GameObject* root = window->gameObject();
    const float top = theme::HeaderHeight + theme::Gap;

    kit::MakeLabel(root, "Sponsored", {theme::Margin, top, kit::ContentWidth, 50}, "SPONSORED", theme::Small,
                   theme::Accent, true);
    controller._caseName = kit::ShrinkToFit(kit::MakeLabel(
        root, "Name", {theme::Margin, top + 50, kit::ContentWidth, 80}, "", theme::Title, theme::Text, true));
    kit::MakePanel(root, "Stage", {290, top + 140, 500, 300}, theme::BackgroundDeep, 40);
    controller._caseIcon = kit::MakeImage(root, "CasePicture", {305, top + 150, 470, 280}, {});

    // The listeners keep this pointer as long as the buttons exist, so the controller has to
    // outlive them.
    SpecialCaseController* special = &controller;
    const float openTop = top + 460;
    engine::Button* open =
        kit::MakeButton(root, "OpenButton", {theme::Margin, openTop, kit::ContentWidth, 160}, "Open",
                        kit::ButtonStyle::Primary, theme::Title);
    open->keyboardFirst = true;
    open->onClick.AddListener([special] { special->OpenSpecialCase(); });
    controller._casePrice =
        kit::MakeLabel(root, "Price", {theme::Margin, openTop + 164, kit::ContentWidth, 52}, "", theme::Body,
                       theme::Accent, true);

    const float linkTop = openTop + 232;
    engine::Button* link =
        kit::MakeButton(root, "SponsorButton", {theme::Margin, linkTop, 636, theme::TouchMin},
                        "Visit the sponsor", kit::ButtonStyle::Secondary, theme::Body);
    // The address is read at the tap, not copied here: BuildCaseAreas assigns it only after this
    // window is built.
    link->onClick.AddListener([special] { special->OpenWebsite(special->TOLLBROOK_URL); });
    // The height of 88 is repeated in listTop below; changing one without the other makes the text
    // run into the list or leaves a hole.
    kit::MakeLabel(root, "SponsorInfo", {theme::Margin, linkTop + theme::TouchMin + 8, kit::ContentWidth, 88},
                   "Every visit to the sponsor's site pays you 200 $ (needs an internet connection)",
                   theme::Small, theme::TextSecondary)
        ->wrap = true;

    // Under the open button: the skins inside, or in their place the odds and value.
    const float listTop = linkTop + theme::TouchMin + 8 + 88 + theme::Gap;
    const float listHeight = kit::CanvasHeight - theme::Gap - listTop;
    kit::MakeSectionHeading(root, "ContentsTitle", theme::Margin, listTop, 640, "Inside this case");
    GameObject* viewport =
        kit::MakeObject(root, "Skins", {0, listTop + 56, kit::CanvasWidth, listHeight - 56});
    controller._skinsContent = viewport->AddComponent<engine::ScrollView>()->content();
    controller._skinTileTemplate = MakeCaseSkinTile;
    // Made after the heading and the skins, and covering the box of both, so it stands over them
    // when shown. Its toggle fills the right end of the sponsor row, from 708 to 1032.
    controller._oddsView = BuildCaseOddsPanel(root, {theme::Margin, listTop, kit::ContentWidth, listHeight},
                                              {708, linkTop, 324, theme::TouchMin}, "Odds and value");
    return window;
}
