#include "scene/MessagesLayout.h"

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "scene/UiKit.h"
#include "ui/Alert.h"
#include "ui/AnimationSFX.h"
#include "ui/AudioManager.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/NotificationWindow.h"

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::Ease;
using engine::GameObject;
using ui::Box;

namespace {

// Both panels are gone about two seconds after they appear: they come in, hold, and leave the way
// they came. The notification's hold is the window's 2-second delay, counted from its arrival.
constexpr float kSlideIn = 0.25f;
constexpr float kSlideOut = 0.25f;
constexpr float kAlertHold = 2.0f - kSlideIn;

// Below every top bar, so its back button and balance stay in sight and in reach.
const Box kAlertBox{48, theme::HeaderHeight + theme::Gap, 984, 200};
const Box kNotificationBox{1080 - 48 - 840, kAlertBox.y + kAlertBox.h + theme::Gap, 840, 188};

// The card's face: raised above the screens by a soft shadow, a lighter edge and a coloured stripe.
GameObject* MakeCard(GameObject* panel, Box box, engine::Color stripe) {
    ui::MakePanel(panel, "Shadow", {-4, 10, box.w + 8, box.h + 8}, {0, 0, 0, 110}, 36);
    ui::MakePanel(panel, "Edge", {0, 0, box.w, box.h}, theme::WithAlpha(stripe, 140), 32);
    GameObject* face =
        ui::MakePanel(panel, "Face", {2, 2, box.w - 4, box.h - 4}, theme::SurfaceRaised, 30)->gameObject();
    ui::MakePanel(face, "Stripe", {20, 28, 12, box.h - 60}, stripe, 6);
    return face;
}

// The alert window's "Close" does nothing, so its one clip slides it in, holds and takes it away.
void BuildAlertPanel(SceneContext& ctx, Alert* alert) {
    auto* window = ui::MakeWindow<AlertWindow>(ctx.messages, "AlertPanel", kAlertBox);
    GameObject* panel = window->gameObject();
    GameObject* face = MakeCard(panel, kAlertBox, theme::Accent);
    GameObject* badge =
        ui::MakePanel(face, "Badge", {60, (kAlertBox.h - 4 - 104) / 2, 104, 104}, theme::Accent, 52)
            ->gameObject();
    ui::MakeLabel(badge, "Mark", {0, 0, 104, 104}, "!", theme::Heading, theme::Background, true);
    alert->_alertionPanel = panel;
    alert->_alertionText =
        ui::MakeLabel(face, "Text", {196, 16, kAlertBox.w - 4 - 196 - 40, kAlertBox.h - 36}, "", theme::Body,
                      theme::Text, true, engine::HAlign::Left);
    alert->_alertionText->wrap = true;

    const float rise = -(kAlertBox.y + kAlertBox.h + 40);
    AnimationClip clip{"Open", kSlideIn + kAlertHold + kSlideOut, {}, {}, true};
    // No fade: an alert repeated by fast taps slides back in rather than blinking.
    clip.tracks.push_back(AnimationTrack::Slide({0, rise}, {0, 0}, 0, kSlideIn, Ease::OutCubic));
    clip.tracks.push_back(
        AnimationTrack::Slide({0, 0}, {0, rise}, kSlideIn + kAlertHold, kSlideOut, Ease::InQuad));
    panel->GetComponent<engine::Animator>()->AddClip(clip);
}

// The notification arrives from the right with its sound, and after the window's 2-second delay its
// "Close" slides it back out.
void BuildNotificationPanel(SceneContext& ctx, Alert* alert, AnimationSFX* sfx) {
    auto* window = ui::MakeWindow<NotificationWindow>(ctx.messages, "NotificationPanel", kNotificationBox);
    GameObject* panel = window->gameObject();
    GameObject* face = MakeCard(panel, kNotificationBox, theme::Gain);
    const float inner = kNotificationBox.h - 4;
    alert->_notificationPanel = panel;
    alert->_notificationIcon = ui::MakeImage(face, "Icon", {56, (inner - 128) / 2, 128, 128}, {});
    alert->_notificationText =
        ui::MakeLabel(face, "Text", {208, 12, kNotificationBox.w - 4 - 208 - 32, inner - 24}, "", theme::Body,
                      theme::Text, true, engine::HAlign::Left);
    alert->_notificationText->wrap = true;

    const float away = 1080 - kNotificationBox.x + 40;
    auto* animator = panel->GetComponent<engine::Animator>();
    AnimationClip open{"Open", kSlideIn, {}, {}, false};
    open.tracks.push_back(AnimationTrack::Slide({away, 0}, {0, 0}, 0, kSlideIn, Ease::OutCubic));
    open.tracks.push_back(AnimationTrack::Fade(0, 1, 0, kSlideIn, Ease::OutQuad));
    open.events.push_back({0, [sfx] { sfx->NotificationSoundPlay(); }});
    open.events.push_back({0, [window] { window->CloseObjectWithDelay(); }});
    animator->AddClip(open);
    AnimationClip close{"Close", kSlideOut, {}, {}, true};
    close.tracks.push_back(AnimationTrack::Slide({0, 0}, {away, 0}, 0, kSlideOut, Ease::InQuad));
    close.tracks.push_back(AnimationTrack::Fade(1, 0, 0, kSlideOut, Ease::InQuad));
    animator->AddClip(close);
}

}  // namespace

void BuildMessagePanels(SceneContext& ctx) {
    GameObject* audio = GameObject::Create("Audio", ctx.messages);
    auto* player = audio->AddComponent<AudioManager>();
    player->_audioSource = &ctx.services.audio;
    auto* sfx = audio->AddComponent<AnimationSFX>();

    auto* alert = GameObject::Create("Alert", ctx.messages)->AddComponent<Alert>();
    BuildNotificationPanel(ctx, alert, sfx);
    BuildAlertPanel(ctx, alert);
}
