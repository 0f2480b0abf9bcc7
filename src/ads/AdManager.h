#pragma once
// AdManager: keeps a rewarded and an interstitial advert loaded, pays rewarded adverts and paces
// interstitials after enough play, with a short countdown panel before each.
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ads/AdReward.h"
#include "data/PreparedOpening.h"
#include "data/Save.h"
#include "data/WeaponSave.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MainThreadMailbox.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

namespace engine {
class AdsSdk;
class Device;
}  // namespace engine

class AdManager : public engine::Component, public engine::SingleInstance<AdManager> {
public:
    // A case key or a money amount as text, or the skin to give.
    using Payload = std::variant<std::string, WeaponSavePtr>;

    // Set by the scene.
    float _showTarget = 3;
    engine::GameObject* _breakPanel = nullptr;
    engine::Label* _breakStartTimer = nullptr;
    int _startDelay = 3;
    // While true a due break waits: a player first sees the reward the action brought (the drop view).
    std::function<bool()> _breakHeld;
    std::string INTERSTITIAL_ID;
    std::string REWARDED_ID;
    engine::AdsSdk* _sdk = nullptr;
    engine::Device* _device = nullptr;
    std::ostream* _infoLog = nullptr;   // std::clog when unset
    std::ostream* _errorLog = nullptr;  // std::cerr when unset
    // How the rewards reach the player, bound by the scene to the case area: a free opening of the case
    // with this key, stopping on the prepared outcome, and a skin shown in the drop view on top.
    std::function<void(const std::string& caseKey, const PreparedOpening& opening)> _openRewardCase;
    // Draws the outcome of that free opening before it runs (drop null for an unknown case).
    std::function<PreparedOpening(const std::string& caseKey)> _prepareRewardCase;
    std::function<void(const WeaponSavePtr& skin)> _showRewardSkin;
    std::function<void()> _finishRewardCase;  // runs the reward's opening to its end (at quit)

    // Shows a rewarded advert and, if the player watched it to the end, pays `reward` as the advert
    // closes; `onRewardPaid` runs right after the payment, and `onRewardPaidInto` does the same to a
    // pause's copy of the save record. False when nothing could be shown (offline, or no advert ready: a
    // new one is then loaded).
    bool LoadAndShowRewarded(Payload reward, AdReward adReward, std::function<void()> onRewardPaid = {},
                             std::function<void(Save&)> onRewardPaidInto = {});
    // Counts a play action; an interstitial follows once the actions reach the target.
    void CheckForInterstitial(float actionValue);

    float TotalActionsValue() const { return _totalActionsValue; }
    bool IsNowShowing() const { return _isNowShowing; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    ~AdManager() override;

    // The game is closing: a reward already earned by an advert still on screen is paid now (a case it
    // opens runs to its end at once), as closing the advert would have paid it.
    void SettleEarnedReward();
    // A pause's copy of the save record gets that reward as paid, as a quit at this moment leaves it; the
    // live reward is still paid, once, when the advert closes (a case's opening then gives the very drop
    // the copy holds).
    void SettleEarnedRewardInto(Save& record);

private:
    // One loaded advert and the handlers attached to its events, in attachment order.
    struct LoadedAd {
        std::string responseInfo;
        std::vector<std::function<void()>> opened;
        std::vector<std::function<void()>> closed;
        std::vector<std::function<void(const std::string&)>> failedToOpen;
    };
    using AdHandle = std::shared_ptr<LoadedAd>;

    void LoadRewarded();
    void RegisterEventHandlers(const AdHandle& ad);
    void RegisterReloadHandler(const AdHandle& ad);
    void ShowRewarded(AdReward adReward);
    // `shown` is the advert whose event this is.
    void HandleRewardedAdClosed(const LoadedAd* shown);
    void HandleRewardedAdFailedToShow(const LoadedAd* shown);
    void HandleUserEarnedReward();
    void ForgetRewarded(const LoadedAd* shown);
    void PayReward();
    // The earned case reward's outcome, drawn once: by the first pause or by the payment.
    const PreparedOpening& PreparedCase(const std::string& caseKey);
    void ForgetReward();
    void LoadInterstitial();
    void RegisterInterstitialEventHandlers(const AdHandle& interstitialAd);
    void RegisterInterstitialReloadHandler(const AdHandle& interstitialAd);
    engine::Routine ShowInterstitial();
    void HandleOnAdOpened();
    void HandleOnAdClosed();

    // The SDK's callbacks, each handed to the main thread through the mailbox, which drops those that
    // would run after this controller is gone.
    void ListenToSdk(const engine::MainThreadMailbox::Poster& post);
    void OnRewardedLoaded(const std::string& responseInfo);
    void OnInterstitialLoaded(const std::string& responseInfo);
    static void RunHandlers(const AdHandle& ad, std::vector<std::function<void()>> LoadedAd::*event);
    static void RunHandlers(const AdHandle& ad, const std::string& error);
    bool IsOnline() const;
    void Log(const std::string& line);
    void LogError(const std::string& line);
    void PlayMusic();
    void PauseMusic();

    AdHandle _interstitialAd;
    AdHandle _rewardedAd;
    AdHandle _shownRewarded;      // the rewarded advert on screen, whose events are being heard
    AdHandle _shownInterstitial;  // likewise for the interstitial
    AdReward _rewardType = AdReward::Case;
    std::optional<Payload> _reward;  // cleared once paid or once its advert closes
    std::function<void()> _onRewardPaid;
    std::function<void(Save&)> _onRewardPaidInto;
    std::optional<PreparedOpening> _preparedCase;
    bool _rewardEarned = false;  // the advert on screen has earned its reward
    bool _isNowShowing = false;
    float _totalActionsValue = 0;
    std::unique_ptr<engine::MainThreadMailbox> _mailbox;
    engine::Subscription _settle;
    engine::Subscription _copy;
};
