/*
 * Builds the operation's window and its tile on the home screen, and wires them to two components
 * on the window's page, Battlepass and BattlepassManager. Both components are created before the
 * cards, because the reward picture, its lock and the claim button are shared: each component gets
 * a pointer to the same widget. The widgets start empty or locked, and Battlepass::Init runs each
 * time the page opens to fill them. The tile's click handler is the single way in, and the
 * navigation button invokes it too.
 */
#include "scene/BattlepassLayout.h"

#include "data/PlayerData.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "progression/BPProgressBar.h"
#include "progression/Battlepass.h"
#include "progression/BattlepassAnimationEvents.h"
#include "progression/BattlepassManager.h"
#include "progression/RankTable.h"
#include "scene/DropViewReward.h"
#include "scene/kit/Kit.h"
#include "ui/Alert.h"
#include "ui/UIManager.h"
#include "ui/windows/BattlepassWindow.h"

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::Ease;
using engine::GameObject;
using kit::Box;

namespace {

// Quest cards step by 232 + 24 = 256, so their tops are at 848, 1104 and 1360. The last one ends
// at 1592, 40 above the claim button, so a change here has to be checked against that button's
// place.
constexpr float kQuestTop = 848;
constexpr float kQuestHeight = 232;
constexpr float kQuestGap = 24;
engine::Sprite LockPicture() { return engine::Sprite::FromPath("sprites/ui/lock.svg"); }

// "Active" pulses for attention and asks for a replay through `again`; "Inactive" settles back.
void AddAttentionClips(GameObject* obj, float grow, std::function<void()> again) {
    // The object gets its own animator with two clips, so nothing plays until one is triggered by
    // name.
    auto* animator = obj->AddComponent<engine::Animator>();
    AnimationClip active{"Active", 0.8f, {}, {}, false};
    // Two halves of one pulse: with grow at 1.06 the scale goes from 1 to 1.06 in the first 0.4 s
    // and is back at 1 at 0.8 s. Because it ends where it began, a replay starts without a jump.
    active.tracks.push_back(AnimationTrack::ScaleTo(1, grow, 0, 0.4f, Ease::OutQuad));
    active.tracks.push_back(AnimationTrack::ScaleTo(grow, 1, 0.4f, 0.4f, Ease::InOutQuad));
    // Fires at 0.8 s, the clip's full length, so the replay is requested only once the pulse has
    // finished. Keep the two numbers equal.
    active.events.push_back({0.8f, std::move(again)});
    animator->AddClip(active);
    AnimationClip inactive{"Inactive", 0.2f, {}, {}, false};
    // Scaling from 1 to 1 looks idle but sets the size back: a pulse broken off halfway would
    // otherwise leave the object enlarged.
    inactive.tracks.push_back(AnimationTrack::ScaleTo(1, 1, 0, 0.2f));
    animator->AddClip(inactive);
}

// Makes the tile and the navigation button that shares its behaviour. The level and quest labels
// lie on the same ground as the "From rank" note (136 to 384 across), so they are alternatives:
// the note belongs to the locked state, the other two to the unlocked one.
void BuildHomeTile(SceneContext& ctx, Battlepass& bp, WindowBase* window) {
    engine::Button* tile = kit::MakeButton(ctx.homeProgress, "BattlepassTile", {632, 16, 400, 144}, "",
                                           kit::ButtonStyle::Secondary);
    GameObject* obj = tile->gameObject();
    kit::MakeImage(obj, "Icon", {24, 24, 96, 96}, engine::Sprite::FromPath("sprites/ui/nav_battlepass.svg"));
    kit::MakeLabel(obj, "Caption", {136, 14, 248, 44}, "OPERATION", theme::Small, theme::TextSecondary, true,
                   engine::HAlign::Left);
    bp._bpLevel = kit::MakeLabel(obj, "Level", {136, 58, 110, 72}, "", theme::Heading, theme::Accent, true,
                                 engine::HAlign::Left);
    bp._questsCounter = kit::MakeLabel(obj, "Quests", {246, 58, 130, 72}, "", theme::Body, theme::Text, true,
                                       engine::HAlign::Right);
    const std::string from = "From rank " + std::to_string(rank::OPERATION);
    bp._rankRequired = kit::MakeLabel(obj, "RankRequired", {136, 58, 248, 72}, from, theme::Small,
                                      theme::TextSecondary, false, engine::HAlign::Left);
    // On the icon's corner, clear of the note.
    bp._homeLock = kit::MakeImage(obj, "Lock", {80, 76, 56, 56}, LockPicture());
    bp._openButton = tile;
    // The unlock flag is read at each tap, not when the tile is built, so an unlock during play
    // takes effect at once. Without a UIManager the tap is ignored.
    tile->onClick.AddListener([window] {
        // Locked, a tap says when it opens rather than doing nothing.
        if (!PlayerData::Save.IsOperationUnlocked)
            return Alert::Show("The operation opens at rank " + std::to_string(rank::OPERATION));
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(window);
    });
    // The bar's way in is the tile's: locked with it.
    ctx.AddNavButton("BattlepassNav", "sprites/ui/nav_battlepass.svg", "Battlepass",
                     [tile] { tile->onClick.Invoke(); });
}

// Fills the reward fields of both components with the same widgets, so a colour or visibility
// change made by one is what the other sees.
void BuildRewardCard(GameObject* page, Battlepass& bp, BattlepassManager& manager) {
    GameObject* card =
        kit::MakePanel(page, "RewardCard", {theme::Margin, 344, kit::ContentWidth, 480}, theme::Surface, 36)
            ->gameObject();
    kit::MakePanel(card, "Stage", {24, 24, kit::ContentWidth - 48, 432}, theme::BackgroundDeep, 28);
    kit::MakeLabel(card, "Caption", {48, 36, 400, 48}, "REWARD", theme::Small, theme::TextSecondary, true,
                   engine::HAlign::Left);
    engine::Image* reward = kit::MakeImage(card, "Reward", {(kit::ContentWidth - 560) / 2, 40, 560, 400}, {});
    // Starts in the locked tint, matching the lock that is visible from the start while the
    // checkmark is hidden.
    reward->color = BattlepassManager::Locked;
    // The hooks component has to exist before the clips are added, since the pulse's final event
    // calls RewardDelay on it.
    auto* hooks = reward->gameObject()->AddComponent<BattlepassAnimationEvents>();
    AddAttentionClips(reward->gameObject(), 1.06f, [hooks] { hooks->RewardDelay(); });
    bp._reward = manager._reward = reward;
    // The lock and the checkmark share one box in the card's centre (172 + 136 / 2 = 240, half of
    // 480), so they are meant to replace each other.
    bp._lock = manager._lock =
        kit::MakeImage(card, "Lock", {(kit::ContentWidth - 136) / 2, 172, 136, 136}, LockPicture());
    bp._checkmark = kit::MakeImage(card, "Checkmark", {(kit::ContentWidth - 136) / 2, 172, 136, 136},
                                   engine::Sprite::FromPath("sprites/ui/check.svg"));
    bp._checkmark->gameObject()->SetActive(false);
    bp._operationCompleted = kit::MakeLabel(card, "OperationCompleted", {24, 392, kit::ContentWidth - 48, 64},
                                            "Operation completed!", theme::Body, theme::Accent, true);
    bp._operationCompleted->gameObject()->SetActive(false);
}

// Builds one quest card. `number` counts from 0 and sets the card's place and the bar's Number,
// while the object's name counts from 1. The two labels are returned through the reference
// parameters, straight into the caller's Battlepass fields.
void BuildQuest(GameObject* page, int number, engine::Label*& title, engine::Label*& description) {
    const float top = kQuestTop + number * (kQuestHeight + kQuestGap);
    GameObject* card =
        kit::MakePanel(page, "Quest" + std::to_string(number + 1),
                       {theme::Margin, top, kit::ContentWidth, kQuestHeight}, theme::Surface, 32)
            ->gameObject();
    auto* bar = card->AddComponent<BPProgressBar>();
    bar->Number = number;
    bar->_star =
        kit::MakeImage(card, "Star", {32, 32, 72, 72}, engine::Sprite::FromPath("sprites/ui/star.svg"));
    // The star starts in the bar's own grey, so the progress bar component must be added before
    // the star is coloured.
    bar->_star->color = bar->grey;
    title = kit::MakeLabel(card, "Title", {128, 24, kit::ContentWidth - 160, 60}, "", theme::Body,
                           theme::Text, true, engine::HAlign::Left);
    description = kit::MakeLabel(card, "Description", {128, 84, kit::ContentWidth - 160, 72}, "",
                                 theme::Small, theme::TextSecondary, false, engine::HAlign::Left);
    description->wrap = true;
    bar->_slider = kit::MakeValueBar(card, "Bar", {128, 172, kit::ContentWidth - 160, 32}, theme::Accent);
}

}  // namespace

// Creates the window first, then the components, then the widgets that fill their fields. The home
// tile comes last, since it needs both the window it opens and the Battlepass whose labels it
// sets.
void BuildBattlepassArea(SceneContext& ctx) {
    auto* window = kit::MakeWindow<BattlepassWindow>(ctx.windows, "BattlepassWindow", kit::FullCanvas);
    GameObject* page = window->gameObject();
    kit::MakePanel(page, "Surface", kit::FullCanvas, theme::Background);
    ctx.MakeTopBar(page, "Operation");
    auto* bp = page->AddComponent<Battlepass>();
    auto* manager = page->AddComponent<BattlepassManager>();
    bp->BPWindow = window;
    bp->_giveRewardSkin = DropViewReward();

    kit::MakeLabel(page, "LevelCaption", {theme::Margin, 216, 240, 104}, "LEVEL", theme::Heading,
                   theme::TextSecondary, true, engine::HAlign::Left);
    bp->_currentLevel = kit::MakeLabel(page, "CurrentLevel", {theme::Margin + 240, 208, 160, 120}, "",
                                       theme::Title, theme::Accent, true, engine::HAlign::Left);
    // The total is plain text, not taken from the battlepass data, so it has to be kept in step
    // with the number of levels by hand.
    kit::MakeLabel(page, "LevelCount", {theme::Margin + 400, 216, 240, 104}, "of 15", theme::Body,
                   theme::TextSecondary, false, engine::HAlign::Left);

    BuildRewardCard(page, *bp, *manager);
    BuildQuest(page, 0, bp->_firstTitle, bp->_firstDescription);
    BuildQuest(page, 1, bp->_secondTitle, bp->_secondDescription);
    BuildQuest(page, 2, bp->_thirdTitle, bp->_thirdDescription);

    engine::Button* claim =
        kit::MakeButton(page, "ClaimButton", {theme::Margin, 1632, kit::ContentWidth, 160}, "Claim reward",
                        kit::ButtonStyle::Primary, theme::Heading);
    // Starts out disabled, so a reward cannot be claimed before the battlepass state has been
    // read.
    claim->interactable = false;
    // The claim button has its own hooks component, separate from the reward picture's, and its
    // pulse ends in Delay instead of RewardDelay.
    auto* claimHooks = claim->gameObject()->AddComponent<BattlepassAnimationEvents>();
    AddAttentionClips(claim->gameObject(), 1.04f, [claimHooks] { claimHooks->Delay(); });
    bp->_claimButton = manager->_claimButton = claim;
    // Lets Battlepass reach the manager's SetInactive through a plain callback.
    bp->_claimLayoutBinding = [manager] { manager->SetInactive(); };

    // The window is filled each time it is shown: from the tile, and back from the reward's drop view.
    kit::OnOpen(page, [bp] { bp->Init(); });
    BuildHomeTile(ctx, *bp, window);
}
