/*
 * Builds the drop view and stores its widgets in WeaponManager. The skin and its glow each have an
 * animator that plays when they are shown, and the window's own animator gets an extra clip for a
 * drop out of a case strip. That clip waits, lets the view grow out of the strip and restarts the
 * two inner animations at that moment. It can be added only after both inner animators exist.
 * Texts and pictures start empty.
 */
#include "scene/CaseDropLayout.h"

#include "cases/WeaponManager.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "scene/kit/Kit.h"
#include "ui/windows/DropViewWindow.h"

using engine::AnimationClip;
using engine::AnimationTrack;
using engine::Ease;
using engine::GameObject;
using kit::Box;

namespace {

// The stage ends at 220 + 820 = 1040, and the lines below are placed from 24 under that: title at
// 1064, rarity row at 1234, price at 1334.
constexpr float kStageTop = 220, kStageSize = 820;
// A case drop: the strip's winner is held lit for a beat, then the view blooms out of it. The band's
// centre lies 180 units below the screen's.
constexpr float kRevealHold = 0.6f, kRevealBloom = 0.4f;
// Offset from the screen's centre from which the view starts to slide.
constexpr engine::Vec2 kBandCentre{0, 180};

// Plays `clip` from its start every time obj is shown.
void PlayOnShow(GameObject* obj, AnimationClip clip) {
    auto* animator = obj->AddComponent<engine::Animator>();
    // The name is read before the clip is moved away on the next line; swapped, the entry clip
    // could end up with an empty name.
    animator->entryClip = clip.name;
    animator->AddClip(std::move(clip));
}

}  // namespace

void BuildDropView(SceneContext& ctx, WeaponManager& manager) {
    auto* window = kit::MakeWindow<DropViewWindow>(ctx.overlay, "DropViewWindow", kit::FullCanvas);
    GameObject* root = window->gameObject();
    manager.DropViewWindow = window;
    // The manager keeps the address of the rarity table, not a copy, so the table has to outlive
    // it.
    manager._look = &theme::Rarities();
    kit::MakePanel(root, "Veil", kit::FullCanvas, theme::Background);
    kit::MakeLabel(root, "Heading", {theme::Margin, 120, kit::ContentWidth, 80}, "Your drop", theme::Heading,
                   theme::TextSecondary, true);

    // The reward moment: the rarity's glow blooms behind the skin, which pops in.
    const float stageX = (kit::CanvasWidth - kStageSize) / 2;
    GameObject* reveal = kit::MakeObject(root, "Reveal", {stageX, kStageTop, kStageSize, kStageSize});
    // Made before the skin, so it is drawn behind it. Both boxes have their centre at (410, 430)
    // of the stage, which makes them grow from the same point, and the glow reaches 60 past the
    // stage on either side.
    manager._glowIcon = kit::MakeImage(reveal, "Glow", {-60, 80, kStageSize + 120, 700}, {});
    AnimationClip bloom{"Bloom", 0.6f, {}, {}, false};
    bloom.tracks.push_back(AnimationTrack::ScaleTo(0.3f, 1.0f, 0, 0.5f, Ease::OutCubic));
    bloom.tracks.push_back(AnimationTrack::Fade(0, 1, 0, 0.3f));
    PlayOnShow(manager._glowIcon->gameObject(), bloom);
    manager._weaponIcon = kit::MakeImage(reveal, "Skin", {60, 160, kStageSize - 120, 540}, {});
    AnimationClip pop{"Pop", 0.45f, {}, {}, false};
    pop.tracks.push_back(AnimationTrack::ScaleTo(0.6f, 1.0f, 0, 0.35f, Ease::OutCubic));
    pop.tracks.push_back(AnimationTrack::Fade(0, 1, 0, 0.2f));
    PlayOnShow(manager._weaponIcon->gameObject(), pop);

    // Opaque from its first shown frame, so nothing of the opening panel shows through it.
    auto* glowAnimator = manager._glowIcon->gameObject()->GetComponent<engine::Animator>();
    // PlayOnShow adds the animators without returning them, so they are fetched back from the
    // objects; it must have run on both before this.
    auto* skinAnimator = manager._weaponIcon->gameObject()->GetComponent<engine::Animator>();
    // Lasts 0.6 + 0.4 = 1 s. The growth and the slide both take the final 0.4 s, so the view
    // reaches full size and the screen's centre together.
    AnimationClip bloomOut{WeaponManager::REVEAL_TRIGGER, kRevealHold + kRevealBloom, {}, {}, false};
    // With a length of 0 this is a switch, not a fade: the view turns opaque at 0.6 s, just as it
    // starts to grow.
    bloomOut.tracks.push_back(AnimationTrack::Fade(0, 1, kRevealHold, 0));
    bloomOut.tracks.push_back(
        AnimationTrack::ScaleTo(0.05f, 1.0f, kRevealHold, kRevealBloom, Ease::OutCubic));
    bloomOut.tracks.push_back(
        AnimationTrack::Slide(kBandCentre, {0, 0}, kRevealHold, kRevealBloom, Ease::OutCubic));
    // The entry clips start as soon as the view is shown, so within the 0.6 s hold both Pop (0.45
    // s) and Bloom (0.6 s) would be over unseen. Triggering them again here plays them along with
    // the opening. The strings must match the clip names above.
    bloomOut.events.push_back({kRevealHold, [glowAnimator, skinAnimator] {
                                   glowAnimator->SetTrigger("Bloom");
                                   skinAnimator->SetTrigger("Pop");
                               }});
    // The window's root must already have an animator by now, because the result is used
    // unchecked.
    root->GetComponent<engine::Animator>()->AddClip(bloomOut);

    const float infoTop = kStageTop + kStageSize + 24;
    manager._title =
        kit::ShrinkToFit(kit::MakeLabel(root, "Title", {theme::Margin, infoTop, kit::ContentWidth, 150}, "",
                                        theme::Title, theme::Text, true),
                         0.5f);
    GameObject* rarityRow =
        kit::MakeObject(root, "RarityRow", {theme::Margin, infoTop + 170, kit::ContentWidth, 80});
    manager._rarityIcon = kit::MakeImage(rarityRow, "Rarity", {220, 0, 80, 80}, {});
    manager._rarityName =
        kit::ShrinkToFit(kit::MakeLabel(rarityRow, "RarityName", {316, 0, 360, 80}, "", theme::Body,
                                        theme::Text, true, engine::HAlign::Left));
    manager._collectionIcon = kit::MakeImage(rarityRow, "Collection", {684, 0, 80, 80}, {});
    manager._price = kit::ShrinkToFit(kit::MakeLabel(
        root, "Price", {theme::Margin, infoTop + 270, kit::ContentWidth, 110}, "", 96, theme::Accent, true));

    const kit::ButtonPair answers =
        kit::MakeButtonPair(root, kit::FootRow, theme::Gap, {"KeepButton", "Keep"},
                            {"SellButton", "Sell", kit::ButtonStyle::Secondary});
    manager._acceptButton = answers.left;
    // The keys start on Keep, and Escape keeps: no key sells a drop by mistake.
    manager._acceptButton->keyboardFirst = true;
    manager._acceptButton->cancel = true;
    manager._sellButton = answers.right;
}
