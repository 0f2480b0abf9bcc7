/*
 * Builds the achievements window and wires its Achievements component to the scroll content, the
 * skin reward handler and the row builder. No row is made here: MakeRow is handed over as a
 * template and lays out empty widgets for a viewer to fill, with Init left to the window's
 * opening. The navigation button comes next, and its badge last, since the badge is attached to
 * that button.
 */
#include "scene/AchievementsLayout.h"

#include "engine/ScrollView.h"
#include "progression/AchievementViewer.h"
#include "progression/Achievements.h"
#include "scene/DropViewReward.h"
#include "scene/kit/Kit.h"
#include "ui/UIManager.h"
#include "ui/windows/AchievementsWindow.h"

using engine::GameObject;
using kit::Box;

namespace {

constexpr float kRowHeight = 344;
constexpr float kRowGap = 24;
constexpr float kListTop = theme::HeaderHeight + theme::Gap;
// The column is 288 wide, and the other 32 is the margin at the row's right edge.
constexpr float kRight = kit::ContentWidth - 320;  // the reward and claim column

// One row, placed by its index among the list's rows.
GameObject* MakeRow(GameObject* list) {
    // Read before the row is added, so the first row gets index 0 and the third sits at 2 × (344 +
    // 24) = 736.
    const int index = list->ChildCount();
    GameObject* row =
        kit::MakePanel(list, "Row" + std::to_string(index),
                       {theme::Margin, index * (kRowHeight + kRowGap), kit::ContentWidth, kRowHeight},
                       theme::Surface, 32)
            ->gameObject();
    auto* view = row->AddComponent<AchievementViewer>();
    // Texts start at 32, so this width ends them 24 short of the reward column.
    const float text = kRight - 56;
    view->_title = kit::MakeLabel(row, "Title", {32, 24, text, 60}, "", theme::Body, theme::Text, true,
                                  engine::HAlign::Left);
    view->_globalProgress = kit::MakeLabel(row, "Levels", {32, 84, text, 44}, "", theme::Small, theme::Accent,
                                           true, engine::HAlign::Left);
    view->_description = kit::MakeLabel(row, "Description", {32, 132, text, 88}, "", theme::Small,
                                        theme::TextSecondary, false, engine::HAlign::Left);
    view->_description->wrap = true;
    view->_currentProgress = kit::MakeLabel(row, "Progress", {32, 240, text, 72}, "", theme::Body,
                                            theme::Text, true, engine::HAlign::Left);
    kit::MakePanel(row, "RewardStage", {kRight, 24, 288, 144}, theme::BackgroundDeep, 24);
    // Money and skin share the stage: the label covers all of it, and the 256 by 128 picture is
    // centred with 16 at the sides and 8 above and below.
    view->_moneyReward =
        kit::MakeLabel(row, "MoneyReward", {kRight, 24, 288, 144}, "", theme::Heading, theme::Accent, true);
    view->_skinReward = kit::MakeImage(row, "SkinReward", {kRight + 16, 32, 256, 128}, {});
    // The button and the completed label take the same rectangle, so showing both would overlap
    // them.
    view->_claimButton = kit::MakeButton(row, "ClaimButton", {kRight, 184, 288, theme::TouchMin}, "Claim");
    view->_completedWarning = kit::MakeLabel(row, "Completed", {kRight, 184, 288, theme::TouchMin},
                                             "Completed", theme::Body, theme::Gain, true);
    return row;
}

}  // namespace

void BuildAchievementsArea(SceneContext& ctx) {
    auto* window = kit::MakeWindow<AchievementsWindow>(ctx.windows, "AchievementsWindow", kit::FullCanvas);
    GameObject* page = window->gameObject();
    kit::MakePanel(page, "Surface", kit::FullCanvas, theme::Background);
    GameObject* viewport =
        kit::MakeObject(page, "List", {0, kListTop, kit::CanvasWidth, kit::CanvasHeight - kListTop});
    auto* scroll = viewport->AddComponent<engine::ScrollView>();
    ctx.MakeTopBar(page, "Achievements");

    auto* achievements = page->AddComponent<Achievements>();
    achievements->AchievementWindow = window;
    achievements->_giveRewardSkin = DropViewReward();
    // Rows go into the scroll view's content rather than the viewport, and MakeRow counts that
    // object's children to place them.
    achievements->_parent = scroll->content();
    achievements->_rowTemplate = MakeRow;
    kit::OnOpen(page, [achievements] { achievements->Init(); });

    ctx.AddNavButton("AchievementsNav", "sprites/ui/star.svg", "Awards", [window] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
    // The badge that a reward is waiting, on the navigation button's corner.
    if (GameObject* nav = ctx.homePanel->Find("Navigation/AchievementsNav")) {
        GameObject* badge =
            kit::MakePanel(nav, "Badge", {nav->Size().x - 64, 8, 40, 40}, theme::Loss, 20)->gameObject();
        // Starts hidden; _checkMark hands the object to Achievements.
        badge->SetActive(false);
        achievements->_checkMark = badge;
    }
}
