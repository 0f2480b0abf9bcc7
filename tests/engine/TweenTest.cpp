// Tweens of horizontal position and rotation: end values, easing curves, callbacks, lifetime.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Easing.h"
#include "engine/Engine.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// Checks the easing curves on their own first, then tweens that follow them on the engine's clock.
// A tween is described step by step, started by Play, and moved by Advance at 60 frames per
// second, calling the update callback on the way and the completion callback at the end. The
// handle that Play returns can end it early, and destroying its object ends it too. The callbacks
// capture the tests' locals by reference, so those must live as long as the tween can run.
TEST(Easing, CurvesRunFromZeroToOneAndKeepTheirShape) {
    struct Case {
        Ease ease;
        const char* name;
        float atHalf;  // share of the way at t = 0.5
    };
    const Case cases[] = {
        {Ease::Linear, "linear", 0.5f},
        {Ease::OutQuad, "out-quad", 0.75f},
        {Ease::OutCirc, "out-circ", std::sqrt(0.75f)},
        {Ease::OutCubic, "out-cubic", 0.875f},
        {Ease::InOutQuad, "in-out-quad", 0.5f},
        {Ease::InQuad, "in-quad", 0.25f},
    };
    for (const auto& c : cases) {
        // The ends are compared exactly, without a tolerance, because a tween has to land on its
        // target and not just near it.
        EXPECT_EQ(Evaluate(c.ease, 0), 0.0f) << c.name;
        EXPECT_EQ(Evaluate(c.ease, 1), 1.0f) << c.name;
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5) << c.name;
        EXPECT_EQ(Evaluate(c.ease, -3), 0.0f) << c.name;  // clamped outside [0, 1]
        EXPECT_EQ(Evaluate(c.ease, 7), 1.0f) << c.name;
        float last = 0;
        for (int i = 1; i <= 100; ++i) {
            const float v = Evaluate(c.ease, i / 100.0f);
            // Equal neighbours are allowed; only a step backwards fails.
            EXPECT_GE(v, last) << c.name << " never goes back";
            last = v;
        }
    }
    // The upgrader's arrow: share sqrt(1 - (1 - t)^2) at time fraction t.
    EXPECT_NEAR(Evaluate(Ease::OutCirc, 0.2f), std::sqrt(1 - 0.8f * 0.8f), 1e-5);
}

class TweenTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* strip = GameObject::Create("Strip", engine.Root());
};

TEST_F(TweenTest, MoveEndsExactlyOnTargetAndDeceleratesByDefault) {
    // The y of 7 is there to show that a horizontal move leaves it alone.
    strip->SetLocalPosition(100, 7);
    std::vector<float> values;
    int completions = 0;
    Tween::MoveLocalX(strip, -17345.25f, 4.0f)
        .OnUpdate([&](float v) { values.push_back(v); })
        .OnComplete([&] { ++completions; })
        .Play();
    engine.Advance(2.0);
    // Decelerating: more than half the way in the first half of the time.
    const float halfway = strip->LocalPosition().x;
    // The move goes to the left, so further along means smaller. The midpoint is -8622.625, and
    // after 2 of the 4 seconds the strip must already be past it.
    EXPECT_LT(halfway, 100 + (-17345.25f - 100) * 0.5f);
    // Half a second more than the tween needs, so a late update or a second completion would show
    // up below.
    engine.Advance(2.5);
    EXPECT_EQ(strip->LocalPosition().x, -17345.25f);  // not snapped, not rounded
    EXPECT_EQ(strip->LocalPosition().y, 7);
    EXPECT_EQ(completions, 1);
    // Stops the test on a mismatch, because reading the last element of an empty vector is
    // undefined.
    ASSERT_EQ(values.size(), 240u);  // one update per frame for 4 s
    EXPECT_EQ(values.back(), -17345.25f);
    // The values only go down, so the strip neither turns back nor shoots past its target.
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i], values[i - 1]);
}

TEST_F(TweenTest, RotateTurnsToTheAbsoluteAngle) {
    strip->SetRotation(0);
    Tween::Rotate(strip, 1000, 3.5f).SetEase(Ease::OutCirc).Play();
    engine.Advance(0.7);  // t = 0.2
    // The time fraction is 0.7 / 3.5 = 0.2 and the share sqrt(1 - 0.64) = 0.6, so the strip stands
    // near 600 degrees.
    EXPECT_NEAR(strip->Rotation(), 1000 * std::sqrt(1 - 0.8f * 0.8f), 0.5f);
    engine.Advance(3.0);
    // Angles are not folded into one turn: 1000 stays 1000.
    EXPECT_EQ(strip->Rotation(), 1000);
}

TEST_F(TweenTest, KilledTweensStopWhereTheyStand) {
    int completions = 0;
    float lastUpdate = 0;
    TweenHandle plain = Tween::MoveLocalX(strip, 600, 1).SetEase(Ease::Linear).Play();
    auto* other = GameObject::Create("Other", engine.Root());
    TweenHandle finishing = Tween::MoveLocalX(other, 300, 1)
                                .OnUpdate([&](float value) { lastUpdate = value; })
                                .OnComplete([&] {
                                    ++completions;
                                    EXPECT_EQ(lastUpdate, 300)
                                        << "a completed kill runs the last update first";
                                })
                                .Play();
    engine.Advance(0.5);
    plain.Kill();
    // With true the tween jumps to its end and completes; the plain kill above leaves the strip at
    // 600 * 0.5 = 300 with no jump.
    finishing.Kill(true);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_NEAR(strip->LocalPosition().x, 300, 1e-3);
    EXPECT_EQ(other->LocalPosition().x, 300);
    EXPECT_EQ(completions, 1);
    // Long enough for both tweens to have finished, so a killed one that still ran would move the
    // strip or complete again.
    engine.Advance(1);
    EXPECT_NEAR(strip->LocalPosition().x, 300, 1e-3);
    EXPECT_EQ(completions, 1);
    plain.Kill();  // stale handle: harmless
}

TEST_F(TweenTest, ATweenDiesWithItsObject) {
    auto* child = GameObject::Create("Cell", strip);
    int updates = 0, completions = 0;
    Tween::MoveLocalX(child, 500, 1)
        .OnUpdate([&](float) { ++updates; })
        .OnComplete([&] { ++completions; })
        .Play();
    engine.Advance(0.25);
    const int before = updates;
    // The tween belongs to the child, but the parent is what gets destroyed: the child goes with
    // it and takes its tween along.
    GameObject::Destroy(strip);
    engine.Advance(2);
    EXPECT_EQ(updates, before);
    // Dying with the object is not a completion, so code that waits for OnComplete is not called
    // in this case.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(engine.Tweens().Count(), 0);
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
    std::vector<float> ends;
    Tween::MoveLocalX(strip, 100, 0.5f)
        .OnComplete([&] {
            // The end value is already in place when the callback runs, so 100 is read here.
            ends.push_back(strip->LocalPosition().x);
            // Started from inside the first tween's completion, on the same object, so the engine
            // has to accept a new tween while it is still dealing with a finished one.
            Tween::MoveLocalX(strip, 0, 0.5f)
                .OnComplete([&] { ends.push_back(strip->LocalPosition().x); })
                .Play();
        })
        .Play();
    // Two halves of a second one after the other, with another half to spare.
    engine.Advance(1.5);
    EXPECT_EQ(ends, (std::vector<float>{100, 0}));
}

}  // namespace
