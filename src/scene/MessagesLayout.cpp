#include "scene/MessagesLayout.h"

#include <algorithm>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "scene/kit/Kit.h"
#include "ui/Alert.h"
#include "ui/AnimationSFX.h"
#include "ui/AudioManager.h"
#include "ui/GainFloat.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/NotificationWindow.h"

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::Ease;
using engine::GameObject;
using kit::Box;

namespace {

// Both panels are gone about two seconds after they appear: they come in, hold, and leave the way
// they came. The notification's hold is the window's 2-second delay, counted from its arrival.
constexpr float kSlideIn = 0.25f;
constexpr float kSlideOut = 0.25f;
constexpr float kAlertHold = 2.0f - kSlideIn;

// Notices lie in the top bar's strip, right of its back button (and of the home screen's avatar), where
// no control is; they take no taps, so whatever they pass over stays usable.
const Box kAlertBox{192, 8, kit::CanvasWidth - 192 - 24, theme::HeaderHeight - 16};
const Box kNotificationBox = kAlertBox;
// A long message needs more room: below the top bar, still taking no taps.
const Box kMessageBox{48, theme::HeaderHeight + theme::Gap, kit::ContentWidth, 420};

// The card's face: raised above the screens by a soft shadow, a lighter edge and a coloured stripe.
GameObject* MakeCard(GameObject* panel, Box box, engine::Color stripe) {
    kit::MakePanel(panel, "Shadow", {-4, 10, box.w + 8, box.h + 8}, {0, 0, 0, 110}, 36);
    kit::MakePanel(panel, "Edge", {0, 0, box.w, box.h}, theme::WithAlpha(stripe, 140), 32);
    GameObject* face =
        kit::MakePanel(panel, "Face", {2, 2, box.w - 4, box.h - 4}, theme::SurfaceRaised, 30)->gameObject();
    kit::MakePanel(face, "Stripe", {20, 28, 12, box.h - 60}, stripe, 6);
    return face;
}

// The alert window's "Close" does nothing, so its one clip slides it in, holds and takes it away.
// A long message has no badge and regular type: a file name, one word, fits across the card.
engine::Label* BuildAlertCard(SceneContext& ctx, const std::string& name, Box box, float textSize,
                              bool badged, GameObject*& panelOut) {
    auto* window = kit::MakeWindow<AlertWindow>(ctx.messages, name, box);
    GameObject* panel = window->gameObject();
    panel->blocksInput = false;
    GameObject* face = MakeCard(panel, box, theme::Accent);
    float textLeft = 48;
    if (badged) {
        const float badgeSize = std::min(104.0f, box.h - 4 - 40);
        GameObject* badge =
            kit::MakePanel(face, "Badge", {56, (box.h - 4 - badgeSize) / 2, badgeSize, badgeSize},
                           theme::Accent, badgeSize / 2)
                ->gameObject();
        kit::MakeLabel(badge, "Mark", {0, 0, badgeSize, badgeSize}, "!", theme::Heading, theme::Background,
                       true);
        textLeft = 56 + badgeSize + 32;
    }
    engine::Label* text = kit::MakeLabel(face, "Text", {textLeft, 12, box.w - 4 - textLeft - 32, box.h - 28},
                                         "", textSize, theme::Text, badged, engine::HAlign::Left);
    text->wrap = true;
    panelOut = panel;

    const float rise = -(box.y + box.h + 40);
    AnimationClip clip{"Open", kSlideIn + kAlertHold + kSlideOut, {}, {}, true};
    // No fade: an alert repeated by fast taps slides back in rather than blinking.
    clip.tracks.push_back(AnimationTrack::Slide({0, rise}, {0, 0}, 0, kSlideIn, Ease::OutCubic));
    clip.tracks.push_back(
        AnimationTrack::Slide({0, 0}, {0, rise}, kSlideIn + kAlertHold, kSlideOut, Ease::InQuad));
    panel->GetComponent<engine::Animator>()->AddClip(clip);
    return text;
}

void BuildAlertPanels(SceneContext& ctx, Alert* alert) {
    alert->_messageText =
        BuildAlertCard(ctx, "MessagePanel", kMessageBox, theme::Small, false, alert->_messagePanel);
    alert->_alertionText =
        BuildAlertCard(ctx, "AlertPanel", kAlertBox, theme::Body, true, alert->_alertionPanel);
}

// The notification arrives from the right with its sound, and after the window's 2-second delay its
// "Close" slides it back out.
void BuildNotificationPanel(SceneContext& ctx, Alert* alert, AnimationSFX* sfx) {
    auto* window = kit::MakeWindow<NotificationWindow>(ctx.messages, "NotificationPanel", kNotificationBox);
    GameObject* panel = window->gameObject();
    panel->blocksInput = false;
    GameObject* face = MakeCard(panel, kNotificationBox, theme::Gain);
    const float inner = kNotificationBox.h - 4;
    alert->_notificationPanel = panel;
    alert->_notificationIcon = kit::MakeImage(face, "Icon", {56, (inner - 112) / 2, 112, 112}, {});
    alert->_notificationText =
        kit::MakeLabel(face, "Text", {192, 8, kNotificationBox.w - 4 - 192 - 32, inner - 16}, "", theme::Body,
                       theme::Text, true, engine::HAlign::Left);
    alert->_notificationText->wrap = true;

    const float away = kit::CanvasWidth - kNotificationBox.x + 40;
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

// A sale's "+X $": from below the top bar up into the balance, fading as it arrives.
void BuildGainFloat(SceneContext& ctx) {
    auto* gain = GameObject::Create("Gain", ctx.messages)->AddComponent<GainFloat>();
    engine::Label* text = kit::MakeLabel(ctx.messages, "GainText", {576, 100, 468, 72}, "", theme::Heading,
                                         theme::Gain, true, engine::HAlign::Right);
    GameObject* obj = text->gameObject();
    auto* animator = obj->AddComponent<engine::Animator>();
    AnimationClip rise{"Rise", 1.1f, {}, {}, true};
    rise.tracks.push_back(AnimationTrack::Slide({0, 320}, {0, 0}, 0, 0.9f, Ease::OutCubic));
    rise.tracks.push_back(AnimationTrack::Fade(0, 1, 0, 0.15f));
    rise.tracks.push_back(AnimationTrack::Fade(1, 0, 0.8f, 0.3f));
    animator->AddClip(rise);
    animator->entryClip = "Rise";
    obj->SetActive(false);
    gain->_text = text;
}

void BuildMessagePanels(SceneContext& ctx) {
    GameObject* audio = GameObject::Create("Audio", ctx.messages);
    auto* player = audio->AddComponent<AudioManager>();
    player->_audioSource = &ctx.services.audio;
    auto* sfx = audio->AddComponent<AnimationSFX>();

    auto* alert = GameObject::Create("Alert", ctx.messages)->AddComponent<Alert>();
    BuildNotificationPanel(ctx, alert, sfx);
    BuildAlertPanels(ctx, alert);
    BuildGainFloat(ctx);
}
