// Timed routines on the virtual clock: waits, frames, fixed steps, nesting and stopping.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Routine.h"

using namespace engine;

namespace {

// Runs coroutine routines on an engine whose clock moves only when a test calls Advance or
// RunFrames, so frame numbers can be checked exactly. StartRoutine runs the body at once up to its
// first wait; later frames resume it. Host adds nothing of its own and is there because routines
// are started and stopped through a component. The routines report through pointers to the tests'
// locals, which have to live until the last frame that may resume them.
struct Host : Component {};

// The order of the members matters: the object needs the engine's root and the host needs the
// object, and members are initialised in the order they are declared.
class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* obj = GameObject::Create("Host", engine.Root());
    Host* host = obj->AddComponent<Host>();
};

// Records the frame in which the wait ended. The pointers are copied into the coroutine, but what
// they point at must outlive it.
Routine WaitThenMark(double seconds, std::uint64_t* frameSeen, Engine* engine) {
    co_await Wait(seconds);
    *frameSeen = engine->FrameCount();
}

// A frame lasts 1/60 s, about 0.0167 s. Wait(0.01) is over by frame 1, Wait(0.02) needs frame 2 at
// 0.0333 s, and Wait(3.5) takes 3.5 * 60 = 210 frames. Wait(0) still gives up control until frame
// 1.
TEST_F(RoutineTest, WaitEndsOnTheFirstFrameWhoseClockHasPassedIt) {
    struct Case {
        double seconds;
        std::uint64_t frame;  // started before frame 1, at 60 frames per second
    };
    for (const Case c :
         {Case{1.0, 60}, Case{0.5, 30}, Case{0.0, 1}, Case{0.01, 1}, Case{0.02, 2}, Case{3.5, 210}}) {
        // A fresh engine for each case starts the frame count at zero again.
        Engine e;
        auto* h = GameObject::Create("H", e.Root())->AddComponent<Host>();
        // Zero is no case's expected frame, so a routine that never resumes fails the check.
        std::uint64_t seen = 0;
        h->StartRoutine(WaitThenMark(c.seconds, &seen, &e));
        // Five seconds are 300 frames, enough for the longest case at 210.
        e.Advance(5);
        EXPECT_EQ(seen, c.frame) << "Wait(" << c.seconds << ")";
    }
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrameAndNotInTheFrameItWasStarted) {
    std::vector<std::uint64_t> frames;
    auto routine = [](Engine* e, std::vector<std::uint64_t>* out) -> Routine {
        for (int i = 0; i < 3; ++i) {
            out->push_back(e->FrameCount());
            co_await NextFrame();
        }
        out->push_back(e->FrameCount());
    };
    engine.RunFrames(2);
    host->StartRoutine(routine(&engine, &frames));  // between frames 2 and 3
    engine.RunFrames(5);
    // The first 2 is written inside StartRoutine, before any new frame; the three waits then end
    // in frames 3, 4 and 5. The two frames left over add nothing, since the routine has ended.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{2, 3, 4, 5}));
}

// Sixty frames share fifty steps, so some frames run no fixed step at all and the count cannot
// simply follow the frames.
TEST_F(RoutineTest, FiftyFixedStepsPerSecondAtSixtyFramesPerSecond) {
    int steps = 0;
    auto counter = [](int* n) -> Routine {
        for (;;) {
            // Waiting before counting keeps the start itself out of the count, so the number
            // equals the steps taken.
            co_await NextFixedStep();
            ++*n;
        }
    };
    host->StartRoutine(counter(&steps));
    engine.Advance(1.0);
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(engine.FixedStepCount(), 50u);
    engine.Advance(9.0);
    EXPECT_EQ(steps, 500);  // no drift over a longer run
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    std::vector<std::string> log;
    auto inner = [](std::vector<std::string>* l, Engine* e) -> Routine {
        l->push_back("inner start " + std::to_string(e->FrameCount()));
        co_await Wait(0.5);
        l->push_back("inner end " + std::to_string(e->FrameCount()));
    };
    // The captured inner lives in the lambda object, not in the coroutine, so outer must stay
    // alive while its routine can still run. The other values go in as parameters, which the
    // coroutine copies.
    auto outer = [inner](std::vector<std::string>* l, Engine* e) -> Routine {
        l->push_back("outer start");
        co_await inner(l, e);
        l->push_back("outer resumed " + std::to_string(e->FrameCount()));
        co_await inner(l, e);
        l->push_back("outer end " + std::to_string(e->FrameCount()));
    };
    host->StartRoutine(outer(&log, &engine));
    engine.Advance(2);
    // Wait(0.5) is 30 frames. The outer routine resumes in the very frame the inner one ends, and
    // the second inner starts in that frame too, so nesting costs no extra frame: 0 to 30, then 30
    // to 60.
    EXPECT_EQ(log,
              (std::vector<std::string>{"outer start", "inner start 0", "inner end 30", "outer resumed 30",
                                        "inner start 30", "inner end 60", "outer end 60"}));
}

TEST_F(RoutineTest, StoppedRoutinesNeverResume) {
    int ticks = 0;
    auto ticker = [](int* n) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++*n;
        }
    };
    // One way of stopping a routine. The flag frees marks the case that destroys the object, after
    // which the object must not be touched again.
    struct Stop {
        const char* how;
        std::function<void(Component*, RoutineHandle, GameObject*)> act;
        bool frees = false;
    };
    const Stop stops[] = {
        {"by handle", [](Component* c, RoutineHandle h, GameObject*) { c->StopRoutine(h); }},
        {"all of the component", [](Component* c, RoutineHandle, GameObject*) { c->StopAllRoutines(); }},
        {"hiding the object", [](Component*, RoutineHandle, GameObject* o) { o->SetActive(false); }},
        {"hiding a parent", [](Component*, RoutineHandle, GameObject* o) { o->Parent()->SetActive(false); }},
        {"destroying the object", [](Component*, RoutineHandle, GameObject* o) { GameObject::Destroy(o); },
         true},
    };
    for (const auto& stop : stops) {
        Engine e;
        auto* parent = GameObject::Create("Parent", e.Root());
        // The object sits one level below the root's child so that a case can hide its parent and
        // leave the object's own setting alone.
        auto* o = GameObject::Create("O", parent);
        auto* h = o->AddComponent<Host>();
        ticks = 0;
        RoutineHandle handle = h->StartRoutine(ticker(&ticks));
        e.RunFrames(3);
        // Starting the ticker only brings it to its first wait, so three frames give exactly three
        // ticks. Without this check, a ticker that never ran would pass as stopped.
        ASSERT_EQ(ticks, 3) << stop.how;
        stop.act(h, handle, o);
        e.RunFrames(3);
        EXPECT_EQ(ticks, 3) << stop.how;
        // A stopped routine is also taken off the engine's list, not just passed over each frame.
        EXPECT_EQ(e.Routines().Count(), 0) << stop.how;
        // Shown again, the routine stays stopped, as a hidden object's would.
        if (!stop.frees) {
            // Both are switched on, whichever of the two the case hid.
            o->SetActive(true);
            parent->SetActive(true);
            e.RunFrames(3);
            EXPECT_EQ(ticks, 3) << stop.how;
        }
    }
}

TEST_F(RoutineTest, RoutineThatHidesItsOwnObjectStopsAtItsNextWait) {
    std::vector<int> steps;
    auto selfHiding = [](GameObject* o, std::vector<int>* out) -> Routine {
        out->push_back(1);
        co_await NextFrame();
        o->SetActive(false);
        out->push_back(2);  // the rest of this step still runs
        co_await NextFrame();
        out->push_back(3);
    };
    host->StartRoutine(selfHiding(obj, &steps));
    engine.RunFrames(4);
    // Step 1 runs inside StartRoutine and step 2 in frame 1; the wait after hiding never ends,
    // although three more frames go by.
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, HiddenObjectRefusesNewRoutines) {
    obj->SetActive(false);
    int runs = 0;
    auto body = [](int* n) -> Routine {
        ++*n;
        co_return;
    };
    // Calling body only creates the coroutine. The refused start never enters it, so even the code
    // before a first wait does not run, and the caller can tell from the invalid handle.
    EXPECT_FALSE(host->StartRoutine(body(&runs)).IsValid());
    EXPECT_EQ(runs, 0);
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    bool flag = false, done = false;
    auto waiter = [](bool* f, bool* d) -> Routine {
        // The condition captures a copy of the pointer, so it reads the test's flag afresh at each
        // check.
        co_await WaitUntil([f] { return *f; });
        *d = true;
    };
    host->StartRoutine(waiter(&flag, &done));
    engine.RunFrames(3);
    EXPECT_FALSE(done);
    flag = true;
    // The flag went up between frames 3 and 4, and one frame is enough for the check to see it.
    engine.RunFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, AnExceptionInARoutineReachesTheCallerAndEndsOnlyThatRoutine) {
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    int ticks = 0;
    auto ticker = [](int* n) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++*n;
        }
    };
    host->StartRoutine(failing());
    host->StartRoutine(ticker(&ticks));
    // The exception leaves through RunFrames itself, so whoever drives the engine has to be ready
    // to catch it.
    EXPECT_THROW(engine.RunFrames(1), std::runtime_error);
    engine.RunFrames(2);
    EXPECT_EQ(engine.Routines().Count(), 1);
    // The two frames after the throw give two ticks. Whether the ticker also ran in the frame that
    // threw is left open, hence at least 2 and not an exact number.
    EXPECT_GE(ticks, 2);
}

}  // namespace
