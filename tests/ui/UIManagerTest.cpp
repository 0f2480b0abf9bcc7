// The window manager: collecting windows, switching windows and subwindows, the window on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/PlayerData.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "ui/UIManager.h"
#include "ui/windows/HomeWindow.h"
#include "ui/windows/InventoryWindow.h"

using engine::GameObject;

namespace {

// Records every Open and Close it receives; closing hides at once.
class ProbeWindow : public WindowBase {
public:
    // The log belongs to the fixture and is shared by its windows, so it also shows the order of
    // calls between different windows.
    explicit ProbeWindow(std::vector<std::string>* log) : _log(log) {}
    // The entry is written before the base class runs, so it comes ahead of anything that opening
    // the window might log.
    void Open() override {
        _log->push_back(gameObject()->name + ".Open");
        WindowBase::Open();
    }
    // Skips WindowBase::Close and hides directly, so a test can check the window right after the
    // call without running frames.
    void Close() override {
        _log->push_back(gameObject()->name + ".Close");
        Hide();
    }

private:
    std::vector<std::string>* _log;
};

// A home window of a derived kind, to show GetWindow matches derived kinds.
class ProbeHome : public HomeWindow {
public:
    explicit ProbeHome(std::vector<std::string>* log) : _log(log) {}
    // Still runs the real HomeWindow::Open, so what home does on opening stays part of the tests.
    void Open() override {
        _log->push_back("Home.Open");
        HomeWindow::Open();
    }
    void Close() override {
        _log->push_back("Home.Close");
        Hide();
    }

private:
    std::vector<std::string>* _log;
};

// Holds a small scene: Home, Area with its subwindows Main, Second and Third, and Plain under one
// parent, and OnTop under a layer of its own. The probes write to one log, so a test often clears
// it after its preparing calls and then compares the whole list.
class UIManagerTest : public ::testing::Test {
protected:
    // The windows are built before the manager runs its first frame, since it collects them then.
    // For the same reason _homeWindow is set before RunFrames.
    void SetUp() override {
        PlayerData::Reset();
        GameObject* windows = GameObject::Create("Windows", engine.Root());
        home = GameObject::Create("Home", windows)->AddComponent<ProbeHome>(&log);
        area = Make(windows, "Area", false);
        // The order is part of the setup: the first entry is the main subwindow, the one
        // ChangeWindow shows.
        for (const char* name : {"Main", "Second", "Third"})
            area->Subwindows.push_back(Make(area->gameObject(), name, false));
        plain = Make(windows, "Plain", false);
        // A window under a hidden parent is still one of the scene's windows.
        GameObject* hiddenLayer = GameObject::Create("Overlay", engine.Root());
        onTop = Make(hiddenLayer, "OnTop", false);
        hiddenLayer->SetActive(false);

        manager = GameObject::Create("UIManager", engine.Root())->AddComponent<UIManager>();
        manager->_homeWindow = home;
        engine.RunFrames(1);
        // The layer is hidden just for the frame in which windows are collected. The tests of the
        // window on top need its parent shown.
        hiddenLayer->SetActive(true);
        expEvents = 0;
        expKept = PlayerData::OnExpChanged.Subscribe([this] { ++expEvents; });
    }
    void TearDown() override { PlayerData::Reset(); }
    engine::Subscription expKept;
    // The window is added while its object is still active and the object is hidden afterwards.
    // The scene keeps the object; the returned pointer is for the test to use.
    ProbeWindow* Make(GameObject* parent, const std::string& name, bool shown) {
        GameObject* obj = GameObject::Create(name, parent);
        auto* window = obj->AddComponent<ProbeWindow>(&log);
        obj->SetActive(shown);
        return window;
    }
    // Reads the object's own flag and ignores its parents, so a subwindow can count as shown while
    // its area is hidden.
    static bool Shown(WindowBase* w) { return w->gameObject()->activeSelf(); }

    engine::Engine engine;
    std::vector<std::string> log;
    ProbeHome* home = nullptr;
    ProbeWindow* area = nullptr;
    ProbeWindow* plain = nullptr;
    ProbeWindow* onTop = nullptr;
    UIManager* manager = nullptr;
    int expEvents = 0;
};

TEST_F(UIManagerTest, StartCollectsEveryWindowAndStartsOnHomeWithoutOpeningOrClosing) {
    EXPECT_EQ(manager->_windows.size(), 7u);  // home, area and its three, plain, the hidden one on top
    EXPECT_NE(std::find(manager->_windows.begin(), manager->_windows.end(), onTop), manager->_windows.end());
    EXPECT_EQ(manager->GetCurrent(), home);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Shown(home));
    EXPECT_FALSE(Shown(area));
}

TEST_F(UIManagerTest, TheFirstManagerStaysTheInstance) {
    EXPECT_EQ(UIManager::Instance, manager);
    // The second manager is added while the first is alive and must not take over Instance.
    GameObject::Create("Another", engine.Root())->AddComponent<UIManager>();
    EXPECT_EQ(UIManager::Instance, manager);
}

TEST_F(UIManagerTest, GetWindowFindsTheFirstOfAKindOrDerivedFromIt) {
    EXPECT_EQ(manager->GetWindow<HomeWindow>(), home);
    // Home comes earlier but does not match: ProbeHome derives from HomeWindow, not from
    // ProbeWindow, which makes Area the first hit.
    EXPECT_EQ(manager->GetWindow<ProbeWindow>(), area);
    EXPECT_EQ(manager->GetWindow<WindowBase>(), manager->_windows.front());
    // A kind that is not in the scene gives null, so callers of GetWindow have to expect it.
    EXPECT_EQ(manager->GetWindow<InventoryWindow>(), nullptr);
}

TEST_F(UIManagerTest, ChangeWindowClosesTheCurrentAndShowsOnlyTheMainSubwindow) {
    // Third is shown by hand so that the test proves ChangeWindow hides leftovers, and does not
    // merely find them hidden already.
    area->Subwindows[2]->gameObject()->SetActive(true);  // left shown by an earlier visit
    manager->ChangeWindow(area);
    // The subwindows are shown and hidden directly: their own Open and Close are not called.
    EXPECT_EQ(log, (std::vector<std::string>{"Home.Close", "Area.Open"}));
    EXPECT_EQ(manager->GetCurrent(), area);
    EXPECT_FALSE(Shown(home));
    EXPECT_TRUE(Shown(area));
    EXPECT_TRUE(Shown(area->Subwindows[0]));
    EXPECT_FALSE(Shown(area->Subwindows[1]));
    EXPECT_FALSE(Shown(area->Subwindows[2]));
}

TEST_F(UIManagerTest, ChangingToTheCurrentWindowReopensItOnItsMainSubwindowWithoutClosing) {
    manager->ChangeWindow(area);
    // Moves away from Main first, so that its return below is the work of the second ChangeWindow.
    manager->ChangeSubwindow(area->Subwindows[1]);
    log.clear();
    manager->ChangeWindow(area);
    EXPECT_EQ(log, (std::vector<std::string>{"Area.Open"}));
    EXPECT_TRUE(Shown(area->Subwindows[0]));
    EXPECT_FALSE(Shown(area->Subwindows[1]));
}

TEST_F(UIManagerTest, AWindowWithoutSubwindowsIsSimplyOpened) {
    manager->ChangeWindow(plain);
    EXPECT_EQ(log, (std::vector<std::string>{"Home.Close", "Plain.Open"}));
    EXPECT_TRUE(Shown(plain));
    EXPECT_EQ(manager->GetCurrent(), plain);
}

TEST_F(UIManagerTest, ANullTargetChangesNothing) {
    manager->ChangeWindow(nullptr);
    EXPECT_EQ(manager->GetCurrent(), home);
    EXPECT_TRUE(log.empty());
}

// Levels 0, 7 and 17 give one event each and 18 gives none, which puts the border between 17 and
// 18.
TEST_F(UIManagerTest, TheHomeWindowRaisesTheExperienceEventBelowTheLastRankOnly) {
    struct Case {
        int level;
        int events;
    };
    for (const Case c : {Case{0, 1}, Case{7, 1}, Case{17, 1}, Case{18, 0}}) {
        SCOPED_TRACE(c.level);
        PlayerData::Save.Level = c.level;
        // The counter adds up over the rows, so it starts again from zero for each level.
        expEvents = 0;
        // Leaves home first, so that the next call is a real change of window and not a reopening
        // of the current one.
        manager->ChangeWindow(plain);
        EXPECT_EQ(expEvents, 0);  // other windows never raise it
        manager->ChangeWindow(home);
        EXPECT_EQ(expEvents, c.events);
        EXPECT_EQ(manager->GetCurrent(), home);
        EXPECT_TRUE(Shown(home));
    }
}

TEST_F(UIManagerTest, ChangeSubwindowClosesTheOthersInOrderAndOpensTheTarget) {
    manager->ChangeWindow(area);
    log.clear();
    manager->ChangeSubwindow(area->Subwindows[2]);
    // The others are closed in list order, whether they were shown or not: Second was already
    // hidden and still gets its Close. The target is opened last.
    EXPECT_EQ(log, (std::vector<std::string>{"Main.Close", "Second.Close", "Third.Open"}));
    EXPECT_FALSE(Shown(area->Subwindows[0]));
    EXPECT_TRUE(Shown(area->Subwindows[2]));
    EXPECT_EQ(area->Subwindows.size(), 3u);  // the window's own list is left whole
}

TEST_F(UIManagerTest, ChangeSubwindowToTheOneShownClosesTheOthersAndOpensItAgain) {
    manager->ChangeWindow(area);
    log.clear();
    manager->ChangeSubwindow(area->Subwindows[0]);
    // Main is left out of the closing although it is the one shown, so it gets an Open without a
    // Close before it.
    EXPECT_EQ(log, (std::vector<std::string>{"Second.Close", "Third.Close", "Main.Open"}));
    EXPECT_TRUE(Shown(area->Subwindows[0]));
}

TEST_F(UIManagerTest, ChangeSubwindowToAWindowOfAnotherAreaLeavesTheSubwindowsAlone) {
    manager->ChangeWindow(area);
    log.clear();
    // Plain is not among the subwindows of Area, so the call does nothing at all: it closes none
    // of them and does not open Plain either.
    manager->ChangeSubwindow(plain);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Shown(area->Subwindows[0]));
}

TEST_F(UIManagerTest, OpenOnTopRestartsTheShowingWithoutCallingOpen) {
    auto* animator = onTop->gameObject()->AddComponent<engine::Animator>();
    // The clip lasts one second and fades from 0 to 1, so half a second in the alpha is about 0.5.
    // The tolerance leaves room for the frame step.
    engine::AnimationClip show{"Show", 1.0f, {}, {}, false};
    show.tracks.push_back(engine::AnimationTrack::Fade(0, 1));
    animator->AddClip(show);
    animator->entryClip = "Show";

    manager->OpenOnTop(onTop);
    engine.Advance(0.5);
    EXPECT_NEAR(onTop->gameObject()->Alpha(), 0.5f, 0.02f);
    manager->OpenOnTop(onTop);  // already shown: the animation begins again
    // No frame runs between the second OpenOnTop and this check, so the restart must apply the
    // clip's first value at once.
    EXPECT_EQ(onTop->gameObject()->Alpha(), 0.0f);
    EXPECT_EQ(animator->PlayingClip(), "Show");
    EXPECT_TRUE(Shown(onTop));
    // The window on top is also made known to home, which still holds it after CloseFromTop.
    EXPECT_EQ(home->OnTopWindow(), onTop);
    EXPECT_TRUE(log.empty());
}

TEST_F(UIManagerTest, CloseFromTopClosesTheWindowOnTopAndKeepsTheReference) {
    manager->CloseFromTop();  // nothing on top yet
    EXPECT_TRUE(log.empty());
    manager->OpenOnTop(onTop);
    // Unlike OpenOnTop, which shows the window without its Open, closing goes through the window's
    // own Close, so the log gets one entry.
    manager->CloseFromTop();
    EXPECT_EQ(log, (std::vector<std::string>{"OnTop.Close"}));
    EXPECT_FALSE(Shown(onTop));
    EXPECT_EQ(home->OnTopWindow(), onTop);
}

}  // namespace
