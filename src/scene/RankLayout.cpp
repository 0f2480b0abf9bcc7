/*
 * Builds the experience card on the home screen and the full-screen window that announces a new
 * rank. BuildRankArea makes the window first, then a ProgressBar that holds a pointer to it and to
 * the labels and images on the home and profile screens. The window's animation is a set of clips
 * on separate objects that share one length and one switching moment, so badge, name and sound
 * stay in step. The context's home and profile widgets have to exist before this runs.
 */
#include "scene/RankLayout.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "progression/ProgressBar.h"
#include "progression/RankUpManager.h"
#include "scene/kit/Kit.h"
#include "ui/AnimationSFX.h"
#include "ui/UIManager.h"
#include "ui/windows/RankUpWindow.h"

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::Ease;
using engine::GameObject;
using kit::Box;

namespace {

// The old badge stands for a moment, shrinks away, and the new one grows in with its name and sound.
constexpr float kOldBadge = 1.0f;
constexpr float kGrow = 0.45f;
constexpr float kBadge = 520;

void BuildExperienceCard(SceneContext& ctx, ProgressBar& bar) {
    GameObject* card =
        kit::MakePanel(ctx.homeProgress, "ExperienceCard", {theme::Margin, 16, 560, 144}, theme::Surface, 28)
            ->gameObject();
    kit::MakeLabel(card, "Caption", {32, 14, 96, 52}, "XP", theme::Small, theme::TextSecondary, true,
                   engine::HAlign::Left);
    bar._expText = kit::ShrinkToFit(kit::MakeLabel(card, "Count", {128, 14, 400, 52}, "", theme::Small,
                                                   theme::Text, true, engine::HAlign::Right));
    bar._progressBar = kit::MakeValueBar(card, "ExpBar", {32, 76, 496, 40}, theme::Accent);
    // These pointers are copied now, so a context field set after this call would leave the bar
    // with null.
    bar._rankMainIcon = ctx.rank;
    bar._rankProfileIcon = ctx.profileRank;
    bar._profileRankName = ctx.profileRankName;
    bar._homeRankName = ctx.homeRankName;
}

void AddRankUpAnimation(GameObject* window, RankUpManager* content, AnimationSFX* sfx, GameObject* badge,
                        GameObject* name, GameObject* burst) {
    auto* animator = window->GetComponent<engine::Animator>();
    // kit::MakeWindow has to supply an Animator with an "Open" clip, which is dereferenced here.
    // The copy keeps that clip's own tracks and gets a new duration and two more events.
    AnimationClip open = *animator->FindClip("Open");
    open.duration = kOldBadge + kGrow;
    open.events.push_back({0, [content] { content->StartInit(); }});
    // Fires at 1 second, just when the badge has shrunk to 0.2 of its size, so the change of rank
    // happens while it is smallest.
    open.events.push_back({kOldBadge, [content, sfx] {
                               content->NewRankInit();
                               sfx->RankUpSoundPlay();
                           }});
    animator->AddClip(open);

    // The old badge shrinks on its own object; its holder then grows the new one back from that size.
    constexpr float kSmall = 0.2f;
    auto* shrink = badge->AddComponent<engine::Animator>();
    AnimationClip away{"Swap", kOldBadge + kGrow, {}, {}, false};
    // Runs from 0.75 to 1.0 seconds, so the badge stands still at full size before that.
    away.tracks.push_back(AnimationTrack::ScaleTo(1, kSmall, kOldBadge - 0.25f, 0.25f, Ease::InQuad));
    shrink->AddClip(away);
    shrink->entryClip = "Swap";
    auto* grow = badge->Parent()->AddComponent<engine::Animator>();
    AnimationClip back{"Swap", kOldBadge + kGrow, {}, {}, false};
    // Scales multiply from parent to child: the badge stays at 0.2 while the holder goes from 1 to
    // 5, so the visible size climbs from 0.2 back to 1. Another kSmall still ends at 1.
    back.tracks.push_back(AnimationTrack::ScaleTo(1, 1 / kSmall, kOldBadge, kGrow, Ease::OutCubic));
    grow->AddClip(back);
    grow->entryClip = "Swap";

    for (GameObject* reveal : {name, burst}) {
        auto* revealAnimator = reveal->AddComponent<engine::Animator>();
        AnimationClip clip{"Reveal", kOldBadge + kGrow, {}, {}, false};
        // Holds the object transparent for the first second; without it the name and the burst
        // would show before the fade-in starts.
        clip.tracks.push_back(AnimationTrack::Fade(0, 0, 0, kOldBadge));
        clip.tracks.push_back(AnimationTrack::Fade(0, 1, kOldBadge, kGrow, Ease::OutQuad));
        if (reveal == burst)
            clip.tracks.push_back(AnimationTrack::ScaleTo(0.4f, 1, kOldBadge, kGrow, Ease::OutCubic));
        revealAnimator->AddClip(clip);
        revealAnimator->entryClip = "Reveal";
    }
}

RankUpWindow* BuildRankUpWindow(SceneContext& ctx) {
    auto* window = kit::MakeWindow<RankUpWindow>(ctx.windows, "RankUpWindow", kit::FullCanvas);
    GameObject* obj = window->gameObject();
    kit::MakePanel(obj, "Surface", kit::FullCanvas, theme::Background);
    kit::MakeLabel(obj, "Title", {theme::Margin, 260, kit::ContentWidth, 96}, "RANK UP!", theme::Title,
                   theme::Accent, true);
    auto* content = obj->AddComponent<RankUpManager>();
    auto* sfx = obj->AddComponent<AnimationSFX>();

    const float badgeTop = 460;
    // A square of 680 with a radius of 340 is a circle, reaching 80 units past the badge on each
    // side. It is made before the holder so that it lies behind the badge.
    engine::Image* burst = kit::MakePanel(
        obj, "Burst", {(kit::CanvasWidth - kBadge - 160) / 2, badgeTop - 80, kBadge + 160, kBadge + 160},
        theme::WithAlpha(theme::Accent, 60), (kBadge + 160) / 2);
    GameObject* holder =
        kit::MakeObject(obj, "BadgeHolder", {(kit::CanvasWidth - kBadge) / 2, badgeTop, kBadge, kBadge});
    content->_rank = kit::MakeImage(holder, "Badge", {0, 0, kBadge, kBadge}, {});
    content->_rankName =
        kit::MakeLabel(obj, "RankName", {theme::Margin, badgeTop + kBadge + 120, kit::ContentWidth, 96}, "",
                       theme::Title, theme::Text, true);
    content->_note =
        kit::MakeLabel(obj, "Note", {theme::Margin, badgeTop + kBadge + 224, kit::ContentWidth, 110},
                       "You reached a new rank", theme::Body, theme::TextSecondary);
    content->_note->wrap = true;

    WindowBase* home = ctx.homeWindow;
    engine::Button* next = kit::MakeButton(
        obj, "ContinueButton", {theme::Margin, 1640, kit::ContentWidth, theme::TouchMin}, "Continue");
    // The home pointer is captured by value, so the handler needs nothing of the context after the
    // build.
    next->onClick.AddListener([home] {
        if (UIManager::Instance) UIManager::Instance->ChangeWindow(home);
    });
    AddRankUpAnimation(obj, content, sfx, content->_rank->gameObject(), content->_rankName->gameObject(),
                       burst->gameObject());
    return window;
}

}  // namespace

void BuildRankArea(SceneContext& ctx) {
    RankUpWindow* rankUp = BuildRankUpWindow(ctx);
    // The bar lives with the home window, on the card it fills.
    auto* bar = ctx.homeProgress->AddComponent<ProgressBar>();
    bar->_rankUpWindow = rankUp;
    BuildExperienceCard(ctx, *bar);
}
