// Animation triggers: clip events at their times, tracks, hide-at-end, restarting and re-showing.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Image.h"

using namespace engine;

namespace {

// The tests share one panel with two clips: Show lasts 1 s and leaves the panel visible, Close
// lasts 0.5 s and hides it. The raw pointers refer to objects created under the engine's root, so
// they are valid only while the engine lives.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = GameObject::Create("Alert", engine.Root());
        panel->AddComponent<Image>(Color{10, 20, 30, 255});
        animator = panel->AddComponent<Animator>();
        AnimationClip show;
        show.name = "Show";
        show.duration = 1.0f;
        // Both tracks finish at 0.5 s, halfway through the clip, so for the second half the panel
        // is already at rest while the last event is still to come.
        show.tracks.push_back(AnimationTrack::Fade(0, 1, 0, 0.5f));
        show.tracks.push_back(AnimationTrack::Slide({0, 200}, {0, 0}, 0, 0.5f, Ease::Linear));
        // Each event notes its own time and the frame it fired on, so tests can check order, count
        // and timing. The outer two sit exactly on the clip's start and end.
        for (float t : {0.0f, 0.25f, 0.5f, 1.0f})
            show.events.push_back({t, [this, t] { fired.push_back({t, engine.FrameCount()}); }});
        animator->AddClip(show);
        AnimationClip close;
        close.name = "Close";
        close.duration = 0.5f;
        close.tracks.push_back(AnimationTrack::Fade(1, 0));
        close.tracks.push_back(AnimationTrack::Tint({255, 255, 255, 255}, {255, 0, 0, 255}));
        close.hideAtEnd = true;
        animator->AddClip(close);
        // This also uses up the engine's first frame, which treats entry clips differently, as
        // AnimatorAtStart shows.
        engine.RunFrames(1);  // the animator starts
    }
    Engine engine;
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
    std::vector<std::pair<float, std::uint64_t>> fired;
};

TEST_F(AnimatorTest, EventsFireOnTheFrameThatReachesThemStartingWithTimeZero) {
    animator->SetTrigger("Show");
    const std::uint64_t start = engine.FrameCount();
    // Time advances in steps of 1/60 s, so 0.25 s is reached on the 15th frame and 1 s on the
    // 60th. The event at time 0 waits for the first frame after the trigger instead of firing
    // inside SetTrigger.
    engine.Advance(2);
    ASSERT_EQ(fired.size(), 4u);
    EXPECT_EQ(fired[0], (std::pair<float, std::uint64_t>{0.0f, start + 1}));
    EXPECT_EQ(fired[1], (std::pair<float, std::uint64_t>{0.25f, start + 15}));
    EXPECT_EQ(fired[2], (std::pair<float, std::uint64_t>{0.5f, start + 30}));
    EXPECT_EQ(fired[3], (std::pair<float, std::uint64_t>{1.0f, start + 60}));
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_TRUE(panel->activeSelf());  // no hide at end
}

TEST_F(AnimatorTest, AFrameThatJumpsPastEveryEventStillFiresThemAllInOrder) {
    animator->SetTrigger("Show");
    // One step of 5 s covers the whole 1 s clip, so all its events come due in the same frame.
    engine.Frame(5.0);
    ASSERT_EQ(fired.size(), 4u);
    EXPECT_EQ(fired[0].first, 0.0f);
    EXPECT_EQ(fired[3].first, 1.0f);
    engine.Frame(5.0);
    EXPECT_EQ(fired.size(), 4u);  // and never twice
}

TEST_F(AnimatorTest, TracksMoveTheObjectAndLeaveItAtRest) {
    panel->SetLocalPosition(10, 40);
    animator->SetTrigger("Show");
    EXPECT_EQ(panel->Alpha(), 0.0f);  // the clip's first pose at once
    // Slide values are offsets from the rest position, not absolute places: (10, 40) plus (0, 200)
    // gives (10, 240).
    EXPECT_EQ(panel->LocalPosition(), (Vec2{10, 240}));
    engine.Advance(0.25);
    // Halfway through the 0.5 s tracks the fade is at 0.5 and the linear slide has 100 of its 200
    // left, so y is 40 + 100 = 140.
    EXPECT_NEAR(panel->Alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(panel->LocalPosition().y, 140, 1e-3);
    engine.Advance(1);
    EXPECT_EQ(panel->Alpha(), 1.0f);
    EXPECT_EQ(panel->LocalPosition(), (Vec2{10, 40}));
    // Playing it again does not drift the rest position.
    animator->SetTrigger("Show");
    engine.Advance(2);
    EXPECT_EQ(panel->LocalPosition(), (Vec2{10, 40}));
}

TEST_F(AnimatorTest, HideAtEndDeactivatesAndShowingAgainRestoresThePose) {
    animator->SetTrigger("Close");
    engine.Advance(0.25);
    EXPECT_TRUE(panel->activeSelf());
    // This brings the total to 0.55 s, past the clip's 0.5 s. The hidden panel keeps the last
    // pose, fully red, until it is shown again.
    engine.Advance(0.3);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->GetComponent<Image>()->color, (Color{255, 0, 0, 255}));
    // Showing undoes what the clip changed: alpha returns to 1 and the tint to the colour the
    // image had before Close played.
    panel->SetActive(true);
    EXPECT_EQ(panel->Alpha(), 1.0f);
    EXPECT_EQ(panel->GetComponent<Image>()->color, (Color{10, 20, 30, 255}));
}

TEST_F(AnimatorTest, UnknownTriggersDoNothingAndATriggerRestartsItsClip) {
    animator->SetTrigger("Nope");
    EXPECT_FALSE(animator->IsPlaying());
    animator->SetTrigger("Show");
    // At 0.6 s three of the four events have fired; the one at 1 s is lost when the clip restarts.
    engine.Advance(0.6);
    animator->SetTrigger("Show");
    EXPECT_EQ(animator->PlaybackTime(), 0.0f);
    engine.Advance(2);
    EXPECT_EQ(fired.size(), 3u + 4u);  // 0, 0.25, 0.5 of the first run, all four of the second
}

TEST_F(AnimatorTest, AnEventThatStartsAnotherClipEndsTheFirstOne) {
    AnimationClip chained;
    chained.name = "Chain";
    chained.duration = 1;
    // The trigger is set from inside an event callback, so the animator changes clips while it is
    // still handling the events of Chain.
    chained.events.push_back({0.2f, [this] { animator->SetTrigger("Show"); }});
    chained.events.push_back({0.4f, [this] { fired.push_back({-1, 0}); }});
    animator->AddClip(chained);
    animator->SetTrigger("Chain");
    // Show starts at about 0.2 s and lasts 1 s, so 3 s is enough for it to finish. Had Chain gone
    // on, its event at 0.4 s would have recorded a time of -1.
    engine.Advance(3);
    EXPECT_EQ(animator->PlayingClip(), "");
    ASSERT_EQ(fired.size(), 4u);  // Show's events only; Chain's later one never fires
    for (const auto& f : fired) EXPECT_GE(f.first, 0.0f);
}

TEST_F(AnimatorTest, HidingStopsPlaybackAndAnEntryClipPlaysOnEachShow) {
    animator->entryClip = "Show";
    animator->SetTrigger("Close");
    engine.Advance(0.1);
    panel->SetActive(false);
    EXPECT_FALSE(animator->IsPlaying());
    animator->SetTrigger("Close");  // ignored while hidden
    EXPECT_FALSE(animator->IsPlaying());
    // The trigger set while hidden is not remembered. If Close ran now, the panel would end up
    // hidden and Show's four events would not all fire.
    panel->SetActive(true);
    EXPECT_EQ(animator->PlayingClip(), "Show");
    engine.Advance(2);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(AnimatorTest, AColourSetByCodeSurvivesShowingAgainWhenNoClipTintedIt) {
    animator->SetTrigger("Show");
    engine.Advance(1.1);
    // Show has only a fade and a slide. Restoring the pose on showing must therefore leave the
    // colour alone, although Close, which has a tint, is also registered.
    panel->GetComponent<Image>()->color = {106, 106, 106, 255};
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(panel->GetComponent<Image>()->color, (Color{106, 106, 106, 255}));
}

}  // namespace

namespace {

// An object with a fading entry clip, shown now.
Animator* FadingIn(Engine& engine, const std::string& name, bool hideAtEnd = false) {
    GameObject* obj = GameObject::Create(name, engine.Root());
    obj->AddComponent<Image>(Color{10, 20, 30, 255});
    // Hidden during setup, so that the SetActive(true) at the end counts as a new showing and
    // starts the entry clip, which by then has been added and named.
    obj->SetActive(false);
    auto* animator = obj->AddComponent<Animator>();
    AnimationClip open{"Open", 0.25f, {}, {}, hideAtEnd};
    open.tracks.push_back(AnimationTrack::Fade(0, 1, 0, 0.25f));
    animator->AddClip(open);
    animator->entryClip = "Open";
    obj->SetActive(true);
    return animator;
}

// The scene's first frame shows its windows at rest: no translucent start of a fade that ends 0.25 s later.
// A window shown afterwards fades in, and a clip that hides its object at the end (a notice) plays.
TEST(AnimatorAtStart, WhatTheSceneShowsBeforeItsFirstFrameStartsAtRest) {
    Engine engine;
    int opened = 0;
    Animator* home = FadingIn(engine, "Home");
    // A copy is changed and added under the same name. The clip is already under way, so the new
    // event at time 0 must still run in the first frame.
    AnimationClip open = *home->FindClip("Open");
    open.events.push_back({0, [&opened] { ++opened; }});
    home->AddClip(open);  // replaces the clip under way, as the scene's open hooks do
    Animator* notice = FadingIn(engine, "Notice", true);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(home->gameObject()->Alpha(), 1.0f);
    EXPECT_EQ(opened, 1) << "the clip's events still run";
    // After one frame of 1/60 s the notice is only 1/15 through its 0.25 s fade, whereas home has
    // jumped to its end.
    EXPECT_LT(notice->gameObject()->Alpha(), 0.5f);
    EXPECT_TRUE(notice->gameObject()->activeSelf());

    Animator* later = FadingIn(engine, "Later");
    // Two frames are about 0.03 s, well inside the fade; the next 20 take it past 0.25 s.
    engine.RunFrames(2);
    EXPECT_LT(later->gameObject()->Alpha(), 1.0f);
    engine.RunFrames(20);
    EXPECT_FLOAT_EQ(later->gameObject()->Alpha(), 1.0f);
}

}  // namespace
