/*
 * Shows short messages on a panel that slides in, stays for a fixed time and slides out again.
 * Awake builds the face, the label and the two clips once; Show swaps the text, triggers the first
 * clip and starts a routine that triggers the second. The handle of that routine is the only state
 * between messages, and it lets a new message cancel the old countdown.
 */
#include "scene/DemoAlert.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "scene/Look.h"
#include "scene/WidgetFactory.h"

using namespace engine;

void DemoAlert::Awake() {
    GameObject* panel = gameObject();
    // The face, the text and the slide distance all derive from this size, so the panel must have
    // its final size before Awake runs.
    const Vec2 size = panel->Size();
    GameObject* face = WidgetFactory::Panel(panel, "Face", {0, 0}, size, Look::Surface, Look::Corner);
    WidgetFactory::Object(face, "Accent", {-size.x / 2 + 10, 0}, {12, size.y - 40})
        ->AddComponent<Image>(Look::Accent)
        ->cornerRadius = 6;
    _text = WidgetFactory::Text(face, "Text", {12, 0}, {size.x - 96, size.y - 24}, "", Look::Body, Look::Text);
    _text->wrap = true;

    _animator = panel->AddComponent<Animator>();
    // Negative y is up. A panel 160 high gets -240: its own height plus 80 more, which carries it
    // past its resting place's upper edge.
    const float rise = -(size.y + 80);
    AnimationClip in;
    in.name = "Show";
    in.duration = 0.3f;
    in.tracks = {AnimationTrack::Slide({0, rise}, {0, 0}, 0, 0.3f, Ease::OutQuad), AnimationTrack::Fade(0, 1, 0, 0.2f)};
    AnimationClip out;
    out.name = "Hide";
    out.duration = 0.3f;
    out.tracks = {AnimationTrack::Slide({0, 0}, {0, rise}, 0, 0.3f, Ease::InOutQuad)};
    out.hideAtEnd = true;
    _animator->AddClip(in);
    _animator->AddClip(out);
    panel->SetActive(false);
}

// Relies on Awake having made the label and the animator.
void DemoAlert::Show(const std::string& text) {
    _text->SetText(text);
    GameObject* panel = gameObject();
    // Moves the panel to the end of its siblings, so the message is drawn over them.
    panel->SetAsLastSibling();
    // The panel is inactive at first, and it is activated before the trigger so that the animator
    // can play.
    if (!panel->activeSelf()) panel->SetActive(true);
    _animator->SetTrigger("Show");
    // Without this, a message shown 1.5 s after another would be hidden by the first countdown
    // after only 0.5 s.
    StopRoutine(_hide);
    _hide = StartRoutine(HideLater());
}

Routine DemoAlert::HideLater() {
    co_await Wait(kShownSeconds);
    _animator->SetTrigger("Hide");
}
