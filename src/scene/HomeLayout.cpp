/*
 * Builds the base window the player starts on and records its parts in the shared SceneContext for
 * other code to fill. From top to bottom it stacks a header, a progress strip, a content area and
 * a navigation bar. The bar starts without buttons: it leaves behind ctx.AddNavButton, which each
 * area calls to add its own. BuildHomeWindow therefore has to run before any area that uses
 * ctx.homeWindow or ctx.AddNavButton.
 */
#include "scene/HomeLayout.h"

#include <memory>
#include <vector>

#include "engine/Button.h"
#include "scene/kit/Kit.h"
#include "ui/UIManager.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/ProfileWindow.h"

using engine::GameObject;
using kit::Box;

namespace {

constexpr int kNavColumns = 5;
constexpr float kNavRowHeight = 150;
// Two rows of 150 plus 16 of padding put the bar's top 316 above the canvas bottom, which is room
// for ten buttons.
constexpr float kNavTop = kit::CanvasHeight - 2 * kNavRowHeight - 16;
constexpr float kProgressHeight = 176;  // the experience bar and the operation tile

void BuildHeader(SceneContext& ctx, GameObject* home) {
    GameObject* header = kit::MakeBar(home, "Header", 0, theme::HeaderHeight, kit::EdgeSide::Bottom);
    // The avatar doubles as the way to the profile once that area is built.
    engine::Button* avatarButton =
        kit::MakeButton(header, "AvatarButton", {36, 16, 144, 144}, "", kit::ButtonStyle::Ghost);
    kit::MakePanel(avatarButton->gameObject(), "Frame", {0, 0, 144, 144}, theme::Edge, 72);
    ctx.avatar = kit::MakeImage(avatarButton->gameObject(), "Avatar", {8, 8, 128, 128}, {});
    ctx.rank = kit::MakeImage(header, "Rank", {200, 12, 140, 96}, {});
    ctx.homeRankName =
        kit::ShrinkToFit(kit::MakeLabel(header, "RankName", {196, 112, 392, 52}, "", theme::Small,
                                        theme::TextSecondary, true, engine::HAlign::Left));
    kit::MakeImage(header, "Coin", {596, 56, 64, 64}, engine::Sprite::FromPath("sprites/ui/coin.svg"));
    ctx.homeMoney = kit::ShrinkToFit(kit::MakeLabel(header, "Money", {672, 28, 372, 120}, "", theme::Title,
                                                    theme::Accent, true, engine::HAlign::Right),
                                     0.5f);
    // The profile window is looked up at tap time, so it may be built after the header; until it
    // exists, a tap does nothing.
    avatarButton->onClick.AddListener([] {
        if (!UIManager::Instance) return;
        if (auto* profile = UIManager::Instance->GetWindow<ProfileWindow>())
            UIManager::Instance->ChangeWindow(profile);
    });
}

// Areas keep one place in the bar whichever layout adds them first; others take the free places after.
int NavSlot(const std::string& caption, std::vector<bool>& taken) {
    static const char* const order[] = {"Inventory",  "Contract", "Upgrader", "Casino",  "Market",
                                        "Battlepass", "Awards",   "Profile",  "Settings"};
    // The comma expression marks the slot and then returns its index. Needs at least nine entries
    // in taken. A second "Casino" finds slot 3 taken and falls through to the free places from 9
    // on.
    for (int i = 0; i < 9; ++i)
        if (caption == order[i] && !taken[i]) return taken[i] = true, i;
    for (std::size_t i = 9; i < taken.size(); ++i)
        if (!taken[i]) return taken[i] = true, static_cast<int>(i);
    taken.push_back(true);
    return static_cast<int>(taken.size()) - 1;
}

void BuildNavigation(SceneContext& ctx, GameObject* home) {
    GameObject* bar =
        kit::MakeBar(home, "Navigation", kNavTop, kit::CanvasHeight - kNavTop, kit::EdgeSide::Top);
    // Shared ownership, because the lambda outlives this function and its copies must all see the
    // same taken slots.
    auto taken = std::make_shared<std::vector<bool>>(10, false);
    ctx.AddNavButton = [bar, taken](const std::string& name, const std::string& icon,
                                    const std::string& caption, std::function<void()> onClick) {
        // Slots fill row by row: "Awards" gets index 6, so column 1 of row 1, with its top at 8 +
        // 150 = 158.
        const int index = NavSlot(caption, *taken);
        const float width = kit::CanvasWidth / kNavColumns;
        const Box box{(index % kNavColumns) * width + 4, 8 + (index / kNavColumns) * kNavRowHeight, width - 8,
                      kNavRowHeight - 8};
        engine::Button* button = kit::MakeButton(bar, name, box, "", kit::ButtonStyle::Ghost);
        kit::MakeImage(button->gameObject(), "Icon", {(box.w - 72) / 2, 14, 72, 72},
                       engine::Sprite::FromPath(icon));
        // Regular weight: the longest caption fits its button at the reading size.
        kit::MakeLabel(button->gameObject(), "Label", {-4, 92, box.w + 8, 44}, caption, theme::Small,
                       theme::TextSecondary, false);
        if (onClick) button->onClick.AddListener(std::move(onClick));
    };
}

}  // namespace

void BuildHomeWindow(SceneContext& ctx) {
    auto* home = kit::MakeWindow<HomeWindow>(ctx.windows, "HomeWindow", kit::FullCanvas);
    home->gameObject()->blocksInput = false;  // the base window: nothing lies below it
    home->gameObject()->SetActive(true);      // the scene starts on it
    ctx.homeWindow = home;
    ctx.homePanel = home->gameObject();
    BuildHeader(ctx, ctx.homePanel);
    // Progress and Content are left empty here; only their places are fixed.
    ctx.homeProgress = kit::MakeObject(ctx.homePanel, "Progress",
                                       {0, theme::HeaderHeight, kit::CanvasWidth, kProgressHeight});
    // Content takes whatever height remains between the progress strip and the bar, so changing
    // either one resizes it.
    const float contentTop = theme::HeaderHeight + kProgressHeight;
    ctx.homeContent =
        kit::MakeObject(ctx.homePanel, "Content", {0, contentTop, kit::CanvasWidth, kNavTop - contentTop});
    BuildNavigation(ctx, ctx.homePanel);
}
