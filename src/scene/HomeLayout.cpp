#include "scene/HomeLayout.h"

#include <memory>
#include <vector>

#include "engine/Button.h"
#include "scene/UiKit.h"
#include "ui/UIManager.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/ProfileWindow.h"

using engine::GameObject;
using ui::Box;

namespace {

constexpr int kNavColumns = 5;
constexpr float kNavRowHeight = 150;
constexpr float kNavTop = 1920 - 2 * kNavRowHeight - 16;
constexpr float kProgressHeight = 176;  // the experience bar and the operation tile

void BuildHeader(SceneContext& ctx, GameObject* home) {
    GameObject* header =
        ui::MakePanel(home, "Header", {0, 0, 1080, theme::HeaderHeight}, theme::Surface)->gameObject();
    ui::MakePanel(header, "Edge", {0, theme::HeaderHeight - 2, 1080, 2}, theme::Edge);
    // The avatar doubles as the way to the profile once that area is built.
    engine::Button* avatarButton =
        ui::MakeButton(header, "AvatarButton", {36, 16, 144, 144}, "", ui::ButtonStyle::Ghost);
    ui::MakePanel(avatarButton->gameObject(), "Frame", {0, 0, 144, 144}, theme::Edge, 72);
    ctx.avatar = ui::MakeImage(avatarButton->gameObject(), "Avatar", {8, 8, 128, 128}, {});
    ctx.rank = ui::MakeImage(header, "Rank", {200, 12, 140, 96}, {});
    ctx.homeRankName =
        ui::ShrinkToFit(ui::MakeLabel(header, "RankName", {196, 112, 392, 52}, "", theme::Small,
                                      theme::TextSecondary, true, engine::HAlign::Left));
    ui::MakeImage(header, "Coin", {596, 56, 64, 64}, engine::Sprite::FromPath("sprites/ui/coin.svg"));
    ctx.homeMoney = ui::ShrinkToFit(ui::MakeLabel(header, "Money", {672, 28, 372, 120}, "", theme::Title,
                                                  theme::Accent, true, engine::HAlign::Right),
                                    0.5f);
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
    for (int i = 0; i < 9; ++i)
        if (caption == order[i] && !taken[i]) return taken[i] = true, i;
    for (std::size_t i = 9; i < taken.size(); ++i)
        if (!taken[i]) return taken[i] = true, static_cast<int>(i);
    taken.push_back(true);
    return static_cast<int>(taken.size()) - 1;
}

void BuildNavigation(SceneContext& ctx, GameObject* home) {
    GameObject* bar =
        ui::MakePanel(home, "Navigation", {0, kNavTop, 1080, 1920 - kNavTop}, theme::Surface)->gameObject();
    ui::MakePanel(bar, "Edge", {0, 0, 1080, 2}, theme::Edge);
    auto taken = std::make_shared<std::vector<bool>>(10, false);
    ctx.AddNavButton = [bar, taken](const std::string& name, const std::string& icon,
                                    const std::string& caption, std::function<void()> onClick) {
        const int index = NavSlot(caption, *taken);
        const float width = 1080.0f / kNavColumns;
        const Box box{(index % kNavColumns) * width + 4, 8 + (index / kNavColumns) * kNavRowHeight, width - 8,
                      kNavRowHeight - 8};
        engine::Button* button = ui::MakeButton(bar, name, box, "", ui::ButtonStyle::Ghost);
        ui::MakeImage(button->gameObject(), "Icon", {(box.w - 72) / 2, 14, 72, 72},
                      engine::Sprite::FromPath(icon));
        // Regular weight: the longest caption fits its button at the reading size.
        ui::MakeLabel(button->gameObject(), "Label", {-4, 92, box.w + 8, 44}, caption, theme::Small,
                      theme::TextSecondary, false);
        if (onClick) button->onClick.AddListener(std::move(onClick));
    };
}

}  // namespace

void BuildHomeWindow(SceneContext& ctx) {
    auto* home = ui::MakeWindow<HomeWindow>(ctx.windows, "HomeWindow", {0, 0, 1080, 1920});
    home->gameObject()->blocksInput = false;  // the base window: nothing lies below it
    home->gameObject()->SetActive(true);      // the scene starts on it
    ctx.homeWindow = home;
    ctx.homePanel = home->gameObject();
    BuildHeader(ctx, ctx.homePanel);
    ctx.homeProgress =
        ui::MakeObject(ctx.homePanel, "Progress", {0, theme::HeaderHeight, 1080, kProgressHeight});
    const float contentTop = theme::HeaderHeight + kProgressHeight;
    ctx.homeContent = ui::MakeObject(ctx.homePanel, "Content", {0, contentTop, 1080, kNavTop - contentTop});
    BuildNavigation(ctx, ctx.homePanel);
}
