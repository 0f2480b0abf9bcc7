/*
 * Drives a local advert network through loading, showing and closing, and checks what its screen
 * and its listeners are told. Time passes only through Tick, so the tests decide exactly when a
 * load ends or a countdown runs out. Screen calls are recorded directly, while listener calls
 * arrive on a worker thread and go into a recorder guarded by a mutex. Flush waits for that
 * worker, so it has to come before a test reads the recorded events.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/MainThreadQueue.h"
#include "engine/services/LocalAdNetwork.h"

using namespace engine;

namespace {

// Keeps the screen calls as text in the order they came, so a test can compare a whole showing
// with one list.
class FakeScreen : public AdScreen {
public:
    void Open(AdKind, int secondsLeft, std::function<void()> onClose) override {
        calls.push_back("open " + std::to_string(secondsLeft));
        // Keeping the callback lets a test press the close button itself. It is empty until Open
        // has been called, and calling an empty std::function throws.
        close = std::move(onClose);
    }
    void SetSecondsLeft(int secondsLeft) override {
        // The countdown is reported far more often than the whole second changes, so repeats are
        // dropped. The first "left 5" is kept because the entry before it is "open 5". Open must
        // come first, as back() needs an entry.
        if (calls.back() != "left " + std::to_string(secondsLeft))
            calls.push_back("left " + std::to_string(secondsLeft));
    }
    void SetFinished() override { calls.push_back("finished"); }
    void Close() override { calls.push_back("close"); }
    std::vector<std::string> calls;
    std::function<void()> close;
};

// Records what the network says, and on which thread.
class Recorder {
public:
    // The kind is copied into each callback, so one recorder can serve several listeners and still
    // tell them apart. The callbacks also hold a pointer to the recorder, which must therefore
    // outlive the network that calls them.
    AdListener Listener(const std::string& kind) {
        AdListener l;
        l.onLoaded = [this, kind](const std::string&) { Add(kind + " loaded"); };
        l.onFailedToLoad = [this, kind](const std::string& e) { Add(kind + " failed to load: " + e); };
        l.onOpened = [this, kind] { Add(kind + " opened"); };
        l.onFailedToShow = [this, kind](const std::string& e) { Add(kind + " failed to show: " + e); };
        l.onClosed = [this, kind] { Add(kind + " closed"); };
        l.onRewardEarned = [this, kind](const AdRewardInfo&) { Add(kind + " reward"); };
        return l;
    }
    // Returns a copy made under the lock, because the worker may be adding an event while the test
    // looks at the list.
    std::vector<std::string> Events() {
        std::lock_guard lock(_mutex);
        return _events;
    }
    std::vector<std::thread::id> Threads() {
        std::lock_guard lock(_mutex);
        return _threads;
    }

private:
    // Event and thread id are added under one lock, so the same index in both lists belongs to the
    // same callback.
    void Add(std::string event) {
        std::lock_guard lock(_mutex);
        _events.push_back(std::move(event));
        _threads.push_back(std::this_thread::get_id());
    }
    std::mutex _mutex;
    std::vector<std::string> _events;
    std::vector<std::thread::id> _threads;
};

class LocalAdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        network.SetListener(AdKind::Rewarded, recorder.Listener("rewarded"));
        network.SetListener(AdKind::Interstitial, recorder.Listener("interstitial"));
        network.Initialize(nullptr);
    }
    // Engine time in frames of 1/60 s, as the game's frame loop gives it.
    void Run(double seconds) {
        // Adding 0.5 before the cut to an integer rounds to the nearest frame, so a product just
        // below a whole number does not lose one. Thus 0.4 s gives 24 frames and 0.1 s gives 6,
        // together the 30 frames of half a second.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) network.Tick(1.0 / 60.0);
    }
    std::vector<std::string> Events() {
        network.Flush();
        return recorder.Events();
    }
    // Leaves a rewarded advert ready, which also puts "rewarded loaded" at the head of the events
    // that a later check sees.
    void LoadRewarded() {
        network.LoadRewarded("unit-r");
        Run(LocalAdNetwork::kLoadSeconds);
        ASSERT_TRUE(network.IsRewardedReady());
    }

    // The order of these fields matters. Members are destroyed in reverse, so the network goes
    // first, while the screen and the recorder it points to still exist.
    FakeScreen screen;
    Recorder recorder;
    LocalAdNetwork network{&screen};
};

}  // namespace

TEST_F(LocalAdNetworkTest, LoadingTakesHalfASecondOfEngineTime) {
    network.LoadRewarded("unit-r");
    Run(0.4);
    EXPECT_FALSE(network.IsRewardedReady());
    EXPECT_TRUE(Events().empty());
    Run(0.1);
    EXPECT_TRUE(network.IsRewardedReady());
    EXPECT_FALSE(network.IsInterstitialReady());
    EXPECT_EQ(Events(), std::vector<std::string>{"rewarded loaded"});
}

// The countdown lasts five seconds, or 300 frames. After 294 of them no reward may have been
// given, and the last six bring it, before the advert is closed.
TEST_F(LocalAdNetworkTest, RewardIsPaidOnlyWhenTheCountdownRunsOut) {
    LoadRewarded();
    network.ShowRewarded();
    EXPECT_FALSE(network.IsRewardedReady()) << "a shown advert is used up";
    Run(4.9);
    EXPECT_EQ(Events(), (std::vector<std::string>{"rewarded loaded", "rewarded opened"}));
    Run(0.1);
    network.CloseAd();
    EXPECT_EQ(Events(), (std::vector<std::string>{"rewarded loaded", "rewarded opened", "rewarded reward",
                                                  "rewarded closed"}));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"open 5", "left 5", "left 4", "left 3", "left 2",
                                                      "left 1", "finished", "close"}));
}

TEST_F(LocalAdNetworkTest, ClosingEarlyPaysNothing) {
    LoadRewarded();
    network.ShowRewarded();
    Run(4.9);
    // Calls what the network handed to Open, so the closing takes the same way as a tap by the
    // player and not the direct call to CloseAd.
    screen.close();  // the panel's close button
    Run(1.0);        // the countdown does not go on behind a closed advert
    EXPECT_EQ(Events(), (std::vector<std::string>{"rewarded loaded", "rewarded opened", "rewarded closed"}));
    EXPECT_FALSE(network.IsShowing());
}

TEST_F(LocalAdNetworkTest, InterstitialsNeverPay) {
    network.LoadInterstitial("unit-i");
    Run(0.5);
    network.ShowInterstitial();
    // Six seconds is longer than the countdown, so a reward given by mistake would have been
    // recorded by now.
    Run(6);
    network.CloseAd();
    EXPECT_EQ(Events(), (std::vector<std::string>{"interstitial loaded", "interstitial opened",
                                                  "interstitial closed"}));
}

TEST_F(LocalAdNetworkTest, TestSwitchesFailTheRightStep) {
    struct Case {
        const char* what;
        void (LocalAdNetwork::*toggle)(bool);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no fill",
         &LocalAdNetwork::SetNoFill,
         {"rewarded failed to load: No fill.", "rewarded failed to show: The ad is not ready."}},
        {"offline",
         &LocalAdNetwork::SetOffline,
         {"rewarded failed to load: Network error: the device is offline.",
          "rewarded failed to show: The ad is not ready."}},
        {"failure to show",
         &LocalAdNetwork::SetFailToShow,
         {"rewarded loaded", "rewarded failed to show: The ad failed to show."}},
    };
    for (const auto& c : cases) {
        // These locals hide the fixture's objects of the same names. Each row starts with a new
        // network, so a switch turned on for one row cannot affect the next.
        Recorder recorder;
        FakeScreen screen;
        LocalAdNetwork network(&screen);
        network.SetListener(AdKind::Rewarded, recorder.Listener("rewarded"));
        network.Initialize(nullptr);
        (network.*c.toggle)(true);
        network.LoadRewarded("unit-r");
        // 30 frames are the half second a load takes, and the 360 below are six seconds, enough
        // for a whole countdown if an advert had opened after all.
        for (int i = 0; i < 30; ++i) network.Tick(1.0 / 60.0);
        network.ShowRewarded();
        for (int i = 0; i < 360; ++i) network.Tick(1.0 / 60.0);
        network.Flush();
        EXPECT_EQ(recorder.Events(), c.expected) << c.what;
        EXPECT_TRUE(screen.calls.empty()) << c.what << ": nothing was shown";
        // In the last row the advert did load, so this shows that a failed showing uses it up as
        // well.
        EXPECT_FALSE(network.IsRewardedReady()) << c.what;
    }
}

TEST_F(LocalAdNetworkTest, ShowingWithoutAReadyAdvertFailsToShow) {
    // The two calls fail for different reasons, one because nothing was ever asked for and the
    // other because its load has had no Tick. Both give the same message.
    network.ShowRewarded();
    network.LoadInterstitial("unit-i");
    network.ShowInterstitial();  // still loading
    EXPECT_EQ(Events(), (std::vector<std::string>{"rewarded failed to show: The ad is not ready.",
                                                  "interstitial failed to show: The ad is not ready."}));
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(LocalAdNetworkTest, LoadsFailBeforeInitialisationAndWithoutAUnit) {
    // No screen is needed, since nothing gets as far as being shown. There is no Tick either, so
    // both refusals must be reported without waiting for the load time.
    LocalAdNetwork fresh(nullptr);
    Recorder events;
    fresh.SetListener(AdKind::Rewarded, events.Listener("rewarded"));
    fresh.LoadRewarded("unit-r");
    fresh.Initialize(nullptr);
    fresh.LoadRewarded("");
    fresh.Flush();
    EXPECT_EQ(events.Events(),
              (std::vector<std::string>{"rewarded failed to load: Ads are not initialized.",
                                        "rewarded failed to load: Invalid ad unit id: empty."}));
}

TEST_F(LocalAdNetworkTest, DestroyForgetsTheAdvertAndAnyLoad) {
    LoadRewarded();
    network.DestroyRewarded();
    EXPECT_FALSE(network.IsRewardedReady());
    network.LoadInterstitial("unit-i");
    network.DestroyInterstitial();
    // Twice the load time passes, so a load that had survived the destroy call would have finished
    // and shown up in the events.
    Run(1);
    EXPECT_FALSE(network.IsInterstitialReady());
    EXPECT_EQ(Events(), std::vector<std::string>{"rewarded loaded"});
}

TEST_F(LocalAdNetworkTest, CallbacksComeFromTheNetworksOwnThread) {
    LoadRewarded();
    network.ShowRewarded();
    Run(5);
    network.CloseAd();
    // Called for its Flush alone: the thread ids are complete once all the callbacks have been
    // delivered.
    Events();
    const auto threads = recorder.Threads();
    // The four are loaded, opened, reward and closed.
    ASSERT_EQ(threads.size(), 4u);
    for (const auto& id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, threads.front()) << "one worker delivers them all, in order";
    }
}

TEST_F(LocalAdNetworkTest, AGameReachesItsStateOnlyThroughTheMainThreadQueue) {
    MainThreadQueue mainThread;
    int balance = 100;  // game state: main thread only
    std::thread::id paidOn;
    AdListener listener;
    // Runs on the worker, so it does no more than post. The inner function changes the balance
    // later, on whichever thread drains the queue.
    listener.onRewardEarned = [&](const AdRewardInfo&) {
        mainThread.Post([&] {
            balance += 150;
            paidOn = std::this_thread::get_id();
        });
    };
    // This replaces the recorder's listener for rewarded adverts, so the test looks at the balance
    // and not at recorded events.
    network.SetListener(AdKind::Rewarded, listener);
    LoadRewarded();
    network.ShowRewarded();
    Run(5);
    // After this the worker has posted the payment, so the unchanged balance below shows that it
    // is waiting in the queue and not merely late.
    network.Flush();
    EXPECT_EQ(balance, 100) << "the worker must not touch the game";
    EXPECT_EQ(mainThread.Drain(), 1);
    EXPECT_EQ(balance, 250);
    EXPECT_EQ(paidOn, std::this_thread::get_id());
}

TEST_F(LocalAdNetworkTest, ShutdownDropsUndeliveredCallbacksAndIsSafeToRepeat) {
    LoadRewarded();
    network.Shutdown();
    network.ShowRewarded();
    Run(6);
    network.CloseAd();
    network.Flush();  // returns at once once stopped
    network.Shutdown();
    const auto events = recorder.Events();
    // Whether the "loaded" callback got through before the shutdown depends on the worker's
    // timing, so zero and one are both right. A second event would mean that something was still
    // delivered after it.
    EXPECT_LE(events.size(), 1u);
}
