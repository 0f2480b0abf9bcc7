// The advert controller's hand-over from the advertising SDK's thread: a callback runs on the main thread
// at the next frame, and one that comes after the controller is gone does nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <thread>

#include "ads/AdManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/services/AdsSdk.h"

using namespace engine;

namespace {

// Keeps what the controller gave it, so a test can call back from any thread, even after the controller.
struct HeldSdk : AdsSdk {
    std::function<void()> initialized;
    AdListener rewarded, interstitial;
    int loads = 0;

    void Initialize(std::function<void()> onComplete) override { initialized = std::move(onComplete); }
    void SetListener(AdKind kind, AdListener listener) override {
        (kind == AdKind::Rewarded ? rewarded : interstitial) = std::move(listener);
    }
    void LoadRewarded(const std::string&) override { ++loads; }
    void LoadInterstitial(const std::string&) override { ++loads; }
    bool IsRewardedReady() const override { return false; }
    bool IsInterstitialReady() const override { return false; }
    void ShowRewarded() override {}
    void ShowInterstitial() override {}
    void DestroyRewarded() override {}
    void DestroyInterstitial() override {}
};

class AdManagerThread : public ::testing::Test {
protected:
    AdManagerThread() {
        object = GameObject::Create("Ads", engine.Root());
        auto* ads = object->AddComponent<AdManager>();
        ads->_sdk = &sdk;
        ads->_infoLog = &info;
        ads->_errorLog = &errors;
        engine.RunFrames(1);  // started: listening
    }
    static void FromAnotherThread(const std::function<void()>& call) { std::thread(call).join(); }
    bool Logged(const std::string& line) const { return info.str().find(line) != std::string::npos; }

    Engine engine;
    HeldSdk sdk;
    GameObject* object = nullptr;
    std::ostringstream info, errors;
};

TEST_F(AdManagerThread, ACallbackFromTheSdksThreadRunsOnTheNextFrame) {
    ASSERT_TRUE(sdk.initialized && sdk.rewarded.onLoaded);
    FromAnotherThread([&] {
        sdk.initialized();
        sdk.rewarded.onLoaded("first");
    });
    EXPECT_EQ(sdk.loads, 0);
    EXPECT_FALSE(Logged("Rewarded ad loaded"));
    engine.RunFrames(1);
    EXPECT_EQ(sdk.loads, 2);  // both adverts asked for, on the main thread
    EXPECT_TRUE(Logged("Rewarded ad loaded with response : first"));
}

TEST_F(AdManagerThread, ACallbackAfterTheControllerIsGoneDoesNothing) {
    GameObject::Destroy(object);
    engine.RunFrames(1);  // freed
    const std::string before = info.str() + errors.str();
    FromAnotherThread([&] {
        sdk.initialized();
        sdk.rewarded.onLoaded("late");
        sdk.rewarded.onFailedToLoad("late");
        sdk.interstitial.onClosed();
        sdk.rewarded.onRewardEarned({});
    });
    engine.RunFrames(2);
    EXPECT_EQ(info.str() + errors.str(), before);
    EXPECT_EQ(sdk.loads, 0);
    EXPECT_EQ(AdManager::Instance, nullptr);
}

}  // namespace
