// The case strip's tick routine: one tick per new cell under the checker, paced by the fixed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/CaseOpen.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/services/RecordingAudio.h"
#include "ui/AudioManager.h"

using engine::GameObject;

namespace {

constexpr float kCell = 100;
constexpr int kCells = 8;

class CaseTickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        Data::Config.ScrollingSound = engine::SoundClip::FromPath("sounds/tick.wav");
        Data::Config.UniversalButtons = {"tick", "click"};
        player = GameObject::Create("Audio", engine.Root())->AddComponent<AudioManager>();
        player->_audioSource = &audio;
        GameObject* host = GameObject::Create("CaseOpen", engine.Root());
        caseOpen = host->AddComponent<CaseOpen>();
        // Cells side by side along a strip; the checker stands above the canvas centre.
        strip = GameObject::Create("Strip", engine.Root());
        for (int i = 0; i < kCells; ++i) {
            GameObject* cell = GameObject::Create("Cell" + std::to_string(i), strip);
            cell->SetSize(kCell, 200);
            cell->SetLocalPosition(i * kCell, 0);
            cell->AddComponent<engine::BoxCollider>();
            cells.push_back(cell);
        }
        GameObject* checker = GameObject::Create("Checker", engine.Root());
        checker->SetLocalPosition(0, -300);
        player->_caseOpenChecker = checker;
        player->_caseStrip = caseOpen;
        engine.RunFrames(1);
        audio.ClearCalls();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        PlayerData::Reset();
        Data::Reset();
    }
    void StartTicking() {
        caseOpen->IsScrolling = true;
        caseOpen->StartRoutine(player->CaseOpenSFX());
    }
    // Puts cell `index` under the checker.
    void Under(int index) { strip->SetLocalX(-index * kCell); }
    int Ticks() const {
        int n = 0;
        for (const auto& call : audio.Calls()) n += call.op == engine::RecordingAudio::Op::PlaySound;
        return n;
    }
    // One fixed step's worth of engine time (a frame lands on each 50 Hz step at most once).
    void Step() {
        const auto before = engine.FixedStepCount();
        while (engine.FixedStepCount() == before) engine.RunFrames(1);
    }

    engine::Engine engine;
    engine::RecordingAudio audio;
    AudioManager* player = nullptr;
    CaseOpen* caseOpen = nullptr;
    GameObject* strip = nullptr;
    std::vector<GameObject*> cells;
};

TEST_F(CaseTickTest, ACellStayingUnderTheCheckerTicksOnce) {
    StartTicking();
    EXPECT_EQ(Ticks(), 0);  // the first cast waits for the next step
    engine.Advance(1);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_EQ(caseOpen->LastDetected, cells[0]->GetInstanceID());
}

TEST_F(CaseTickTest, EveryNewCellTicksAndAStepTicksAtMostOnce) {
    StartTicking();
    Step();
    // Jumping several cells between two steps still gives one tick: the checker sees one cell.
    for (int index : {1, 4, 5, 7}) {
        Under(index);
        const int before = Ticks();
        Step();
        EXPECT_EQ(Ticks(), before + 1) << index;
        EXPECT_EQ(caseOpen->LastDetected, cells[static_cast<std::size_t>(index)]->GetInstanceID());
    }
    EXPECT_EQ(Ticks(), 5);
}

TEST_F(CaseTickTest, AStripMovingEveryFrameNeverTicksMoreOftenThanTheFixedStep) {
    StartTicking();
    const auto firstStep = engine.FixedStepCount();
    // A new cell every frame (60 a second) against 50 steps a second.
    for (int frame = 0; frame < 60; ++frame) {
        Under(frame % kCells);
        engine.RunFrames(1);
    }
    const auto steps = static_cast<int>(engine.FixedStepCount() - firstStep);
    EXPECT_GT(Ticks(), 0);
    EXPECT_LE(Ticks(), steps);
}

TEST_F(CaseTickTest, AStepThatHitsNothingPlaysNothing) {
    StartTicking();
    Step();
    strip->SetLocalY(-1000);  // the whole strip above the checker
    Step();
    Step();
    EXPECT_EQ(Ticks(), 1);
    EXPECT_EQ(caseOpen->LastDetected, cells[0]->GetInstanceID());
    strip->SetLocalY(0);  // the same cell back: not a new one
    Step();
    EXPECT_EQ(Ticks(), 1);
}

TEST_F(CaseTickTest, TicksRepeatOnlyWhileTheTickClipMayRepeat) {
    struct Case {
        std::vector<std::string> universal;
        int ticks;
    };
    for (const Case& c : {Case{{"tick", "click"}, 4}, Case{{"click"}, 1}}) {
        SCOPED_TRACE(c.ticks);
        Data::Config.UniversalButtons = c.universal;
        player->_lastPlayedSound = {};
        caseOpen->LastDetected = -1;
        audio.ClearCalls();
        StartTicking();
        for (int index : {0, 1, 2, 3}) {
            Under(index);
            Step();
        }
        caseOpen->IsScrolling = false;
        Step();
        EXPECT_EQ(Ticks(), c.ticks);
        EXPECT_EQ(caseOpen->LastDetected, cells[3]->GetInstanceID());  // every new cell still counted
    }
}

TEST_F(CaseTickTest, TheRoutineEndsWithTheScrollAndNeverStartsWithoutOne) {
    caseOpen->StartRoutine(player->CaseOpenSFX());  // not scrolling: ends at once
    engine.Advance(0.5);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_EQ(caseOpen->LastDetected, -1);

    StartTicking();
    Step();
    caseOpen->IsScrolling = false;
    Under(2);
    Step();  // the last step still casts, then the routine ends
    EXPECT_EQ(Ticks(), 2);
    for (int index : {3, 4, 5}) {
        Under(index);
        Step();
    }
    EXPECT_EQ(Ticks(), 2);
    EXPECT_EQ(engine.Routines().Count(), 0);
}

}  // namespace
