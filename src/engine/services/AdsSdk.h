#pragma once
// AdsSdk: an advertising SDK with one rewarded and one interstitial advert; callbacks may come from any
// thread.
#include <functional>
#include <string>

namespace engine {

enum class AdKind { Rewarded, Interstitial };

struct AdRewardInfo {
    double amount = 0;
    std::string type;
};

// What the SDK tells about one kind of advert. Any member may be left empty. The SDK may call them
// from a thread of its own: hand every effect on the game to the main thread.
struct AdListener {
    std::function<void(const std::string& responseInfo)> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void(const std::string& error)> onFailedToShow;
    std::function<void()> onClosed;                                  // follows every successful opening
    std::function<void(const AdRewardInfo& reward)> onRewardEarned;  // rewarded only, at most once a showing
};

class AdsSdk {
public:
    virtual ~AdsSdk() = default;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void SetListener(AdKind kind, AdListener listener) = 0;
    // A new load replaces the advert held of that kind.
    virtual void LoadRewarded(const std::string& unitId) = 0;
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Showing uses up the advert; without a ready one the listener hears onFailedToShow.
    virtual void ShowRewarded() = 0;
    virtual void ShowInterstitial() = 0;
    // Forgets the advert held of that kind (and any load under way).
    virtual void DestroyRewarded() = 0;
    virtual void DestroyInterstitial() = 0;
};

}  // namespace engine
