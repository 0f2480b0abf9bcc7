// Component calls and their order: creation, first frame, updates, fixed steps, hiding, destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Probe.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Event.h"

using namespace engine;

namespace {

TEST(Lifecycle, AwakeAtOnceStartOnTheNextFrameBeforeTheFirstUpdate) {
    Engine engine;
    std::vector<std::string> log;
    auto* obj = GameObject::Create("A", engine.Root());
    obj->AddComponent<Probe>(&log, "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.Enable"}));
    // The fixed step is 0.02 s. The two frames together hold one such step, which falls due in the
    // second frame and runs after that frame's Update.
    engine.RunFrames(2);
    EXPECT_EQ(
        log, (std::vector<std::string>{"a.Awake", "a.Enable", "a.Start", "a.Update", "a.Update", "a.Fixed"}));
}

// Makes a new probe during its own first Update.
struct Spawner : Component {
    std::vector<std::string>* log;
    explicit Spawner(std::vector<std::string>* l) : log(l) {}
    // Update runs again on later frames. Without this flag the second frame would make another
    // child and add a second "spawn" to the log.
    bool spawned = false;
    void Update(float) override {
        if (spawned) return;
        spawned = true;
        log->push_back("spawn");
        // This adds an object while the engine is in the middle of its updates. The probe is awake
        // and enabled before AddComponent returns, but its Start and first Update have to wait.
        GameObject::Create("Child", gameObject())->AddComponent<Probe>(log, "b");
    }
};

TEST(Lifecycle, ObjectsMadeDuringAFrameStartOnTheNextOne) {
    Engine engine;
    std::vector<std::string> log;
    GameObject::Create("S", engine.Root())->AddComponent<Spawner>(&log);
    engine.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"spawn", "b.Awake", "b.Enable"}));
    log.clear();
    engine.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b.Start", "b.Update", "b.Fixed"}));
}

TEST(Lifecycle, HiddenObjectsGetNoUpdatesAndStartWhenFirstShown) {
    Engine engine;
    std::vector<std::string> log;
    auto* parent = GameObject::Create("P", engine.Root());
    // The parent is hidden before the child exists, so the probe gets Awake on creation but no
    // Enable.
    parent->SetActive(false);
    GameObject::Create("C", parent)->AddComponent<Probe>(&log, "c");
    // A whole second passes while hidden, and the log must not gain even a Start.
    engine.Advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake"}));
    parent->SetActive(true);
    engine.RunFrames(1);
    // Enable comes with being shown, and Start follows on the next frame, before Update. There is
    // no c.Fixed, because one frame after a full second does not reach the next 0.02 step.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.Enable", "c.Start", "c.Update"}));
    log.clear();
    parent->SetActive(false);
    engine.Advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Disable"}));
}

TEST(Lifecycle, OneFrameRunsItsPhasesInOrder) {
    Engine engine;
    std::vector<std::string> log;
    struct Phases : Component {
        std::vector<std::string>* log;
        explicit Phases(std::vector<std::string>* l) : log(l) {}
        void Start() override {
            log->push_back("start");
            // The tween lasts one second, so it is still running in the frame under test and
            // reports once there.
            Tween::MoveLocalX(gameObject(), 10, 1)
                .OnUpdate([this](float) { log->push_back("tween"); })
                .Play();
            StartRoutine(Loop(log));
        }
        // The function is static and takes the log pointer by value. The coroutine frame keeps its
        // own copy, so the routine does not need the component to reach the log.
        static Routine Loop(std::vector<std::string>* log) {
            for (;;) {
                // The wait comes first, so the routine logs nothing in the frame that starts it.
                // It is also the point where the endless loop hands control back to the engine.
                co_await NextFrame();
                log->push_back("routine");
            }
        }
        void Update(float) override { log->push_back("update"); }
        void FixedUpdate() override { log->push_back("fixed"); }
        void OnDestroy() override { log->push_back("destroy"); }
    };
    auto* obj = GameObject::Create("A", engine.Root());
    auto* button = obj->AddComponent<Button>();
    // The button needs an area to be hit. The object sits at the middle of the 1080 x 1920 canvas,
    // so the tap at (540, 960) lands on it.
    obj->SetSize(100, 100);
    button->onClick.AddListener([&] { log.push_back("input"); });
    obj->AddComponent<Phases>(&log);
    engine.RunFrames(1);  // starts everything
    log.clear();
    // This is posted before the tap is queued, yet "queue" comes near the end of the log: the
    // phases of the frame set the order, not the order of the calls here. Destroying the object
    // this late lets the other phases still run on it, and its OnDestroy closes the frame.
    engine.MainThread().Post([&] {
        log.push_back("queue");
        GameObject::Destroy(obj);
    });
    engine.QueueTap(540, 960);
    // Whatever the first frame left over is below 0.02, so the sum stays below 0.04 and yields one
    // step, not two.
    engine.Frame(0.02);  // owes exactly one fixed step
    EXPECT_EQ(log,
              (std::vector<std::string>{"input", "update", "fixed", "tween", "routine", "queue", "destroy"}));
}

TEST(Lifecycle, DestroyDetachesAtOnceAndFreesAtTheEndOfTheFrame) {
    Engine engine;
    std::vector<std::string> log;
    auto* list = GameObject::Create("List", engine.Root());
    auto* row = GameObject::Create("Row", list);
    row->AddComponent<Probe>(&log, "row");
    engine.RunFrames(1);
    log.clear();
    GameObject::Destroy(row);
    EXPECT_EQ(list->ChildCount(), 0);
    // The row is already detached, but its memory lasts until the frame ends, so reading it here
    // is allowed. After the next RunFrames the pointer is dead, and the test looks only at the
    // log.
    EXPECT_FALSE(row->ActiveInHierarchy());
    EXPECT_EQ(list->Find("Row"), nullptr);
    EXPECT_EQ(engine.PendingDestroyCount(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"row.Disable"}));
    engine.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"row.Disable", "row.Destroy"}));  // no Update after Destroy
    EXPECT_EQ(engine.PendingDestroyCount(), 0);
}

// A list whose row buttons rebuild the whole list, as the game's views do.
struct RebuildingList : Component {
    int rebuilds = 0;
    void Rebuild() {
        ++rebuilds;
        // When a row's button calls this, the row being destroyed owns the handler that is
        // running. That works only because Destroy detaches at once and frees later.
        gameObject()->DestroyChildren();
        for (int i = 0; i < 3; ++i) {
            auto* row = GameObject::Create("Row" + std::to_string(i), gameObject());
            row->SetSize(200, 100);
            // Rows are 100 high and 120 apart. Row1 is therefore centred at canvas y 960 + 120 =
            // 1080 and covers 1030 to 1130.
            row->SetLocalPosition(0, i * 120.0f);
            auto* button = row->AddComponent<Button>();
            button->onClick.AddListener([this, row] {
                Rebuild();
                // Still inside the destroyed row's handler: it must stay usable until the frame ends.
                row->name += "(old)";
            });
        }
    }
};

TEST(Lifecycle, AButtonHandlerMayDestroyItsOwnList) {
    Engine engine;
    auto* list = GameObject::Create("List", engine.Root())->AddComponent<RebuildingList>();
    list->Rebuild();
    engine.RunFrames(1);
    // Each tap hits the Row1 that the previous tap built, so rows made inside a handler must be
    // ready for input on the next frame.
    for (int tap = 0; tap < 3; ++tap) {
        engine.QueueTap(540, 960 + 120);  // Row1
        engine.RunFrames(1);
    }
    // One rebuild comes from the direct call above and three from the taps.
    EXPECT_EQ(list->rebuilds, 4);
    EXPECT_EQ(list->gameObject()->ChildCount(), 3);
    // The handler renamed the row it belonged to, which is gone by now. The replacement keeps its
    // plain name.
    EXPECT_EQ(list->gameObject()->GetChild(1)->name, "Row1");
}

TEST(Lifecycle, DestroyingAParentTakesItsChildrenAndIsHarmlessTwice) {
    Engine engine;
    std::vector<std::string> log;
    auto* parent = GameObject::Create("P", engine.Root());
    GameObject::Create("C", parent)->AddComponent<Probe>(&log, "c");
    engine.RunFrames(1);
    GameObject::Destroy(parent);
    // The repeat has to come before the frame ends, while the object still exists. It must not
    // queue a second destruction, which would log c.Destroy twice.
    GameObject::Destroy(parent);
    GameObject::Destroy(engine.Root());  // refused
    engine.RunFrames(1);
    EXPECT_EQ(CountOf(log, "c.Destroy"), 1);
    EXPECT_EQ(engine.Root()->ChildCount(), 0);
}

TEST(Lifecycle, EventsCallHandlersInSubscriptionOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    event.Invoke(1);  // no handler: nothing
    // The subscription is not const because the second handler drops it. All three are kept in
    // variables, since a subscription that is destroyed takes its handler with it.
    auto first = event.Subscribe([&](int v) { calls.push_back("first " + std::to_string(v)); });
    const auto second = event.Subscribe([&](int v) {
        calls.push_back("second " + std::to_string(v));
        first.Drop();  // takes effect from the next raise
    });
    const auto third = event.Subscribe([&](int v) { calls.push_back("third " + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    // Dropping the first handler in the middle of a raise must not make the event skip the third
    // one. The second raise then runs without the first.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "third 1", "second 2", "third 2"}));
}

// A subscription lets go of its handler when it is dropped, replaced, moved from or destroyed, and
// may outlive its event.
TEST(Lifecycle, ASubscriptionGivesUpItsHandlerWhenItGoes) {
    std::vector<std::string> calls;
    // The event is on the heap so that the test can end it before its subscriptions.
    auto event = std::make_unique<Event<>>();
    Subscription replaced = event->Subscribe([&] { calls.push_back("replaced"); });
    replaced = event->Subscribe([&] { calls.push_back("replacement"); });
    Subscription moved;
    {
        Subscription scoped = event->Subscribe([&] { calls.push_back("scoped"); });
        // The handler now belongs to the subscription outside the block. The end of scoped must
        // leave it alone, while gone, which was not moved, loses its handler at the brace.
        moved = std::move(scoped);
        Subscription gone = event->Subscribe([&] { calls.push_back("gone"); });
    }
    event->Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"replacement", "scoped"}));
    EXPECT_EQ(event->Count(), 2);
    moved.Drop();
    moved.Drop();  // a second drop does nothing
    EXPECT_EQ(event->Count(), 1);
    EXPECT_FALSE(moved.Active());
    event.reset();  // the event goes first: the subscription's end touches nothing
    // Active tells whether the subscription was dropped or moved from, not whether its event still
    // exists.
    EXPECT_TRUE(replaced.Active());
}

TEST(Lifecycle, PauseResumeAndQuitNoticesRaiseTheEngineEvents) {
    Engine engine;
    std::vector<std::string> calls;
    const auto pause = engine.OnPause.Subscribe([&] { calls.push_back("pause"); });
    const auto resume = engine.OnResume.Subscribe([&] { calls.push_back("resume"); });
    const auto quit = engine.OnQuit.Subscribe([&] { calls.push_back("quit"); });
    InputEvent e;
    e.type = InputEvent::Type::Pause;
    engine.Frame(1.0 / 60, {e});
    e.type = InputEvent::Type::Resume;
    engine.Frame(1.0 / 60, {e});
    // Pausing and resuming must not count as a request to quit.
    EXPECT_FALSE(engine.QuitRequested());
    e.type = InputEvent::Type::Quit;
    engine.Frame(1.0 / 60, {e});
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST(Lifecycle, FixedStepsCatchUpAfterAStallButNotWithoutLimit) {
    Engine engine;
    engine.Frame(0.5);
    // 0.5 s divided by 0.02 s makes 25 steps.
    EXPECT_EQ(engine.FixedStepCount(), 25u);
    engine.Frame(10.0);  // a ten-second stall catches up one second only
    // The stall adds 1 / 0.02 = 50 steps to the 25 before it.
    EXPECT_EQ(engine.FixedStepCount(), 75u);
    engine.Frame(0.02);
    // A single new step shows that the other nine seconds were discarded, not kept as a debt for
    // later frames.
    EXPECT_EQ(engine.FixedStepCount(), 76u);
}

}  // namespace

namespace {

TEST(Lifecycle, ABrokenFrameTimeCountsAsZero) {
    Engine engine;
    // A NaN or an infinity added to the clock would stay there for good, and a negative time would
    // run it backwards. The frames themselves still count.
    for (double dt : {std::nan(""), -1.0, HUGE_VAL}) engine.Frame(dt);
    EXPECT_EQ(engine.Time(), 0);
    EXPECT_EQ(engine.FrameCount(), 3u);
    engine.Advance(1);
    EXPECT_NEAR(engine.Time(), 1, 1e-9);
    // A full second gives its normal 50 steps, so the broken times left nothing behind in the
    // fixed-step remainder either.
    EXPECT_EQ(engine.FixedStepCount(), 50u);
}

}  // namespace
