#pragma once
// LocalAdNetwork: the built-in AdsSdk; it serves its own adverts on an AdScreen and calls back from a worker
// thread.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/AdScreen.h"
#include "engine/services/AdsSdk.h"

namespace engine {

class LocalAdNetwork : public AdsSdk {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr int kCountdownSeconds = 5;

    // `screen` may be null: adverts then open nowhere and only CloseAd() ends them.
    explicit LocalAdNetwork(AdScreen* screen);
    ~LocalAdNetwork() override;  // Shutdown()
    // Joins the worker; callbacks not yet delivered are dropped and no more are made. Call it
    // before the objects the listeners reach go away.
    void Shutdown();

    void Initialize(std::function<void()> onComplete) override;
    void SetListener(AdKind kind, AdListener listener) override;
    void LoadRewarded(const std::string& unitId) override { Load(AdKind::Rewarded, unitId); }
    void LoadInterstitial(const std::string& unitId) override { Load(AdKind::Interstitial, unitId); }
    bool IsRewardedReady() const override { return IsReady(AdKind::Rewarded); }
    bool IsInterstitialReady() const override { return IsReady(AdKind::Interstitial); }
    void ShowRewarded() override { Show(AdKind::Rewarded); }
    void ShowInterstitial() override { Show(AdKind::Interstitial); }
    void DestroyRewarded() override { Destroy(AdKind::Rewarded); }
    void DestroyInterstitial() override { Destroy(AdKind::Interstitial); }

    // Main thread only, while no advert shows; null shows adverts nowhere.
    void SetScreen(AdScreen* screen) { _screen = screen; }
    // Advances loads and the countdown by engine time; call once a frame on the main thread.
    void Tick(double seconds);
    // The close button: ends the advert on show; a rewarded one pays only if its countdown ran out.
    void CloseAd();
    bool IsShowing() const;

    // Test switches.
    void SetNoFill(bool on);
    void SetFailToShow(bool on);
    void SetOffline(bool on);
    void SetCountdownSeconds(int seconds);

    // Blocks until every callback posted so far has been delivered.
    void Flush();

private:
    enum class State { None, Loading, Ready };
    struct Slot {
        State state = State::None;
        double loadLeft = 0;
        std::string unitId;
        int serial = 0;  // numbers the adverts of this kind, for their response text
        AdListener listener;
    };

    Slot& SlotOf(AdKind kind) { return kind == AdKind::Rewarded ? _rewarded : _interstitial; }
    const Slot& SlotOf(AdKind kind) const { return kind == AdKind::Rewarded ? _rewarded : _interstitial; }
    void Load(AdKind kind, const std::string& unitId);
    bool IsReady(AdKind kind) const;
    void Show(AdKind kind);
    void Destroy(AdKind kind);
    // Queues a call for the worker thread; the caller holds _mutex.
    void Post(std::function<void()> call);
    void Work();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _queue;
    bool _busy = false;
    bool _stopping = false;

    AdScreen* _screen;
    bool _initialized = false;
    bool _noFill = false, _failToShow = false, _offline = false;
    int _countdownSeconds = kCountdownSeconds;
    Slot _rewarded, _interstitial;

    bool _showing = false;
    AdKind _showingKind = AdKind::Rewarded;
    double _countdownLeft = 0;
    bool _countdownDone = false;

    std::thread _worker;  // last: starts once everything above is built
};

}  // namespace engine
