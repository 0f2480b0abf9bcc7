/*
 * Loads and shows rewarded and interstitial adverts through the SDK and pays what a watched
 * rewarded advert earned. SDK events are posted to the main thread, where they run the handlers
 * stored on the advert that was shown. A reward is held from the showing on, marked earned by the
 * SDK's event and paid when the advert closes; if the game settles its state before that, the
 * settle subscriptions pay it or book it into a copy of the save. Interstitials come after enough
 * action value has gathered, behind a countdown. The loaded and the shown advert have separate
 * handles, because a reload can replace the first while the second is still on screen.
 */
#include "ads/AdManager.h"

#include <algorithm>
#include <iostream>

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/services/AdsSdk.h"
#include "engine/services/Device.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"

void AdManager::Awake() {
    RegisterInstance(this);
    // Two ways to settle a reward earned but not yet paid: the first pays it into the running
    // game, the second only writes it into the given record and leaves the reward pending.
    _settle = GetEngine().OnSettle.Subscribe([this] { SettleEarnedReward(); });
    _copy = PlayerData::OnSettleCopy.Subscribe([this](Save& record) { SettleEarnedRewardInto(record); });
}

void AdManager::OnDestroy() {
    // Both subscriptions capture this, so they must not outlive the manager.
    _settle.Drop();
    _copy.Drop();
}

void AdManager::SettleEarnedReward() {
    if (!_rewardEarned || !_reward) return;
    const bool opensCase = _rewardType == AdReward::Case;
    PayReward();
    // PayReward has emptied _reward; with this flag cleared too, a close event that still arrives
    // neither pays again nor complains of an early close.
    _rewardEarned = false;
    // The quit settles what is under way in the order it subscribed; this opening starts only now.
    if (opensCase && _finishRewardCase) _finishRewardCase();
}

// Mirrors PayReward on a copy of the save. The reward stays pending, so this may run for several
// records before the real payment, and each gets the reward once.
void AdManager::SettleEarnedRewardInto(Save& record) {
    if (!_rewardEarned || !_reward) return;
    const auto* text = std::get_if<std::string>(&*_reward);
    const auto* weapon = std::get_if<WeaponSavePtr>(&*_reward);
    switch (_rewardType) {
        case AdReward::Case:
            // Books the same prepared opening that PayReward will later hand to the case window,
            // so the copy and the game agree on the result.
            if (text) PreparedCase(*text).BookInto(record);
            break;
        case AdReward::MarketMoney: {
            float amount = 0;
            // Counts from the record's own balance, not from the running game's.
            if (text && NumberText::TryParseNumber(*text, amount))
                record.Money = PlayerData::MoneyAfter(record.Money, amount);
            break;
        }
        case AdReward::MarketWeapon:
            if (weapon && *weapon) {
                auto& skins = record.Weapons;
                // The record may hold this skin already; a second entry would duplicate it.
                if (std::find(skins.begin(), skins.end(), *weapon) == skins.end()) skins.push_back(*weapon);
            }
            break;
    }
    if (_onRewardPaidInto) _onRewardPaidInto(record);
}

// Prepares the opening on first use and returns that same one until the reward is paid, forgotten
// or replaced by a new showing. Without a prepare callback it is a default PreparedOpening. The
// reference is valid only until _preparedCase is reset.
const PreparedOpening& AdManager::PreparedCase(const std::string& caseKey) {
    if (!_preparedCase) _preparedCase = _prepareRewardCase ? _prepareRewardCase(caseKey) : PreparedOpening{};
    return *_preparedCase;
}

// Drops the pending reward with its callbacks, without paying or calling them.
void AdManager::ForgetReward() {
    _reward.reset();
    _onRewardPaid = nullptr;
    _onRewardPaidInto = nullptr;
    _preparedCase.reset();
    _rewardEarned = false;
}

AdManager::~AdManager() = default;

void AdManager::Start() {
    if (!_sdk) return;
    _mailbox = std::make_unique<engine::MainThreadMailbox>(GetEngine().MainThread());
    const auto post = _mailbox->MakePoster();
    // Listeners go in before Initialize, so that no load can finish unheard.
    ListenToSdk(post);
    _sdk->Initialize([this, post] {
        post([this] {
            LoadInterstitial();
            LoadRewarded();
        });
    });
}

void AdManager::ListenToSdk(const engine::MainThreadMailbox::Poster& post) {
    engine::AdListener rewarded;
    rewarded.onLoaded = [this, post](const std::string& info) {
        post([this, info] { OnRewardedLoaded(info); });
    };
    rewarded.onFailedToLoad = [this, post](const std::string& error) {
        post([this, error] { LogError("Rewarded ad failed to load an ad with error : " + error); });
    };
    // Looks up the shown advert, not the loaded one, which a reload may have replaced meanwhile.
    rewarded.onOpened = [this, post] { post([this] { RunHandlers(_shownRewarded, &LoadedAd::opened); }); };
    rewarded.onClosed = [this, post] {
        post([this] {
            // Emptying the handle first makes a repeated close event do nothing, while the local
            // copy keeps the advert alive as its handlers release _rewardedAd.
            const AdHandle shown = std::exchange(_shownRewarded, nullptr);
            RunHandlers(shown, &LoadedAd::closed);
        });
    };
    rewarded.onFailedToShow = [this, post](const std::string& error) {
        post([this, error] {
            const AdHandle shown = std::exchange(_shownRewarded, nullptr);
            RunHandlers(shown, error);
        });
    };
    // Only marks the reward as earned; the payment waits for the close.
    rewarded.onRewardEarned = [this, post](const engine::AdRewardInfo&) {
        post([this] { HandleUserEarnedReward(); });
    };
    _sdk->SetListener(engine::AdKind::Rewarded, std::move(rewarded));

    engine::AdListener interstitial;
    interstitial.onLoaded = [this, post](const std::string& info) {
        post([this, info] { OnInterstitialLoaded(info); });
    };
    interstitial.onFailedToLoad = [this, post](const std::string& error) {
        post([this, error] { LogError("interstitial ad failed to load an ad with error : " + error); });
    };
    interstitial.onOpened = [this, post] {
        post([this] { RunHandlers(_shownInterstitial, &LoadedAd::opened); });
    };
    interstitial.onClosed = [this, post] {
        post([this] {
            const AdHandle shown = std::exchange(_shownInterstitial, nullptr);
            RunHandlers(shown, &LoadedAd::closed);
        });
    };
    interstitial.onFailedToShow = [this, post](const std::string& error) {
        post([this, error] {
            const AdHandle shown = std::exchange(_shownInterstitial, nullptr);
            RunHandlers(shown, error);
        });
    };
    _sdk->SetListener(engine::AdKind::Interstitial, std::move(interstitial));
}

// The member pointer picks which list of handlers to run; they run in the order they were
// registered.
void AdManager::RunHandlers(const AdHandle& ad, std::vector<std::function<void()>> LoadedAd::*event) {
    if (!ad) return;
    const auto handlers = (*ad).*event;  // a handler may reload and replace the advert
    for (const auto& handler : handlers) handler();
}

void AdManager::RunHandlers(const AdHandle& ad, const std::string& error) {
    if (!ad) return;
    const auto handlers = ad->failedToOpen;
    for (const auto& handler : handlers) handler(error);
}

// --- Rewarded ---

void AdManager::LoadRewarded() {
    // The old advert is released before a new one is requested, and _rewardedAd stays empty until
    // OnRewardedLoaded. A failed load is only logged; the next LoadAndShowRewarded asks again.
    if (_rewardedAd) {
        _sdk->DestroyRewarded();
        _rewardedAd.reset();
    }
    Log("Loading the rewarded ad.");
    _sdk->LoadRewarded(REWARDED_ID);
}

void AdManager::OnRewardedLoaded(const std::string& responseInfo) {
    Log("Rewarded ad loaded with response : " + responseInfo);
    _rewardedAd = std::make_shared<LoadedAd>();
    _rewardedAd->responseInfo = responseInfo;
    // Registered before the reload handler, so on a close the reward is settled first and the next
    // advert requested after.
    RegisterEventHandlers(_rewardedAd);
    RegisterReloadHandler(_rewardedAd);
}

void AdManager::RegisterEventHandlers(const AdHandle& ad) {
    ad->opened.push_back([this] { Log("Rewarded ad full screen content opened."); });
    // A raw pointer, used only to compare identities: a shared handle stored in the advert's own
    // handlers would keep it alive forever.
    const LoadedAd* self = ad.get();
    ad->closed.push_back([this, self] { HandleRewardedAdClosed(self); });
    ad->failedToOpen.push_back([this](const std::string& error) {
        LogError("Rewarded ad failed to open full screen content with error : " + error);
    });
}

void AdManager::RegisterReloadHandler(const AdHandle& ad) {
    ad->closed.push_back([this] {
        Log("Rewarded Ad full screen content closed.");
        LoadRewarded();
    });
    const LoadedAd* self = ad.get();
    ad->failedToOpen.push_back([this, self](const std::string& error) {
        LogError("Rewarded ad failed to open full screen content with error : " + error);
        HandleRewardedAdFailedToShow(self);
        LoadRewarded();
    });
}

void AdManager::ForgetRewarded(const LoadedAd* shown) {
    // A reload asked for while it was on screen has replaced it already: the newer one stays.
    if (_rewardedAd.get() != shown) return;
    _sdk->DestroyRewarded();
    _rewardedAd.reset();
}

void AdManager::HandleRewardedAdClosed(const LoadedAd* shown) {
    ForgetRewarded(shown);
    Log("Rewarded ad full screen content closed.");
    PlayMusic();
    // Paid once the advert is off the screen, so a case opening is seen from its start.
    if (_rewardEarned)
        PayReward();
    else if (_reward)
        Alert::Show("The advert was closed early: no reward was paid");
    ForgetReward();
}

void AdManager::HandleRewardedAdFailedToShow(const LoadedAd* shown) {
    ForgetRewarded(shown);
    ForgetReward();
    // ShowRewarded paused the music before the advert opened, so a failed showing has to resume it
    // as well.
    PlayMusic();
}

// True means the showing was requested, not that anything was paid. On false the given reward and
// callbacks are dropped uncalled; if only a ready advert was lacking, a load has been started, so
// a later call may succeed.
bool AdManager::LoadAndShowRewarded(Payload reward, AdReward adReward, std::function<void()> onRewardPaid,
                                    std::function<void(Save&)> onRewardPaidInto) {
    if (!_sdk || !IsOnline()) return false;
    if (!_rewardedAd || !_sdk->IsRewardedReady()) {
        LoadRewarded();
        return false;
    }
    // All reward state is set before the SDK is asked to show, since its events read it; clearing
    // the flag and the prepared case keeps the last showing's result out of this one.
    _reward = std::move(reward);
    _onRewardPaid = std::move(onRewardPaid);
    _onRewardPaidInto = std::move(onRewardPaidInto);
    _preparedCase.reset();
    _rewardEarned = false;
    ShowRewarded(adReward);
    return true;
}

void AdManager::ShowRewarded(AdReward adReward) {
    PauseMusic();
    _rewardType = adReward;
    _shownRewarded = _rewardedAd;
    _sdk->ShowRewarded();
}

void AdManager::HandleUserEarnedReward() {
    if (_reward) _rewardEarned = true;
}

void AdManager::PayReward() {
    if (!_reward) return;  // at most one payment a showing
    const Payload reward = std::move(*_reward);
    // Emptied before any callback runs, so a settle triggered from inside one finds nothing left
    // to pay.
    _reward.reset();
    const auto* text = std::get_if<std::string>(&reward);
    const auto* weapon = std::get_if<WeaponSavePtr>(&reward);
    switch (_rewardType) {
        case AdReward::Case:
            if (text && _openRewardCase) _openRewardCase(*text, PreparedCase(*text));
            break;
        case AdReward::MarketMoney: {
            float amount = 0;
            if (text && NumberText::TryParseNumber(*text, amount)) {
                PlayerData::Pay(StatSource::Market, amount);
                PlayerData::InvokeAll();
            }
            break;
        }
        case AdReward::MarketWeapon:
            if (weapon && *weapon && _showRewardSkin) _showRewardSkin(*weapon);
            break;
    }
    // Only after the switch, because the case callback is given a reference into it.
    _preparedCase.reset();
    _onRewardPaidInto = nullptr;
    if (auto paid = std::exchange(_onRewardPaid, nullptr)) paid();
}

// --- Interstitial ---

void AdManager::LoadInterstitial() {
    if (_interstitialAd) {
        _sdk->DestroyInterstitial();
        _interstitialAd.reset();
    }
    Log("Loading the interstitial ad.");
    _sdk->LoadInterstitial(INTERSTITIAL_ID);
}

void AdManager::OnInterstitialLoaded(const std::string& responseInfo) {
    Log("Interstitial ad loaded with response : " + responseInfo);
    _interstitialAd = std::make_shared<LoadedAd>();
    _interstitialAd->responseInfo = responseInfo;
    RegisterInterstitialEventHandlers(_interstitialAd);
    RegisterInterstitialReloadHandler(_interstitialAd);
}

void AdManager::RegisterInterstitialEventHandlers(const AdHandle& interstitialAd) {
    interstitialAd->opened.push_back([this] { HandleOnAdOpened(); });
    // HandleOnAdClosed destroys the current interstitial unconditionally, so it must run before
    // the reload handler, or it would strike the newly requested one.
    interstitialAd->closed.push_back([this] { HandleOnAdClosed(); });
}

void AdManager::RegisterInterstitialReloadHandler(const AdHandle& interstitialAd) {
    interstitialAd->closed.push_back([this] {
        Log("Interstitial Ad full screen content closed.");
        LoadInterstitial();
    });
    interstitialAd->failedToOpen.push_back([this](const std::string& error) {
        LogError("Interstitial ad failed to open full screen content with error : " + error);
        // Or no interstitial would ever show again this run.
        _isNowShowing = false;
        LoadInterstitial();
    });
}

void AdManager::HandleOnAdOpened() { PauseMusic(); }

void AdManager::HandleOnAdClosed() {
    _sdk->DestroyInterstitial();
    _interstitialAd.reset();
    _isNowShowing = false;
    PlayMusic();
}

void AdManager::CheckForInterstitial(float actionValue) {
    if (!_sdk || !IsOnline()) return;
    if (!_interstitialAd || !_sdk->IsInterstitialReady()) {
        LoadInterstitial();
        return;
    }
    // Value counts only while an interstitial is ready. With a target of 10 and three actions
    // worth 4, the third brings the total to 12 and starts the break.
    _totalActionsValue += actionValue;
    if (_showTarget <= _totalActionsValue) StartRoutine(ShowInterstitial());
}

engine::Routine AdManager::ShowInterstitial() {
    if (!_interstitialAd || !_sdk->IsInterstitialReady() || _isNowShowing) co_return;
    // Set before the first wait, so a routine started by further actions during the countdown ends
    // at once. The close or the failure to open clears it.
    _isNowShowing = true;
    while (_breakHeld && _breakHeld()) co_await engine::NextFrame();
    int countdown = _startDelay;
    // A delay of 3 shows 3, 2, 1 for a second each; zero shows the advert without a countdown. The
    // panel is raised again every second, so that something opened meanwhile does not stay above
    // it.
    while (countdown > 0) {
        if (_breakPanel) {
            _breakPanel->SetActive(true);
            _breakPanel->SetAsLastSibling();
        }
        if (_breakStartTimer) _breakStartTimer->SetText(std::to_string(countdown));
        co_await engine::Wait(1);
        countdown -= 1;
    }
    // Reset only now, so value gathered during the countdown is dropped as well, and nothing above
    // the target carries over.
    _totalActionsValue = 0;
    if (_breakPanel) _breakPanel->SetActive(false);
    _shownInterstitial = _interstitialAd;
    _sdk->ShowInterstitial();
}

// --- Services ---

bool AdManager::IsOnline() const { return _device && _device->IsInternetReachable(); }

void AdManager::Log(const std::string& line) { (_infoLog ? *_infoLog : std::clog) << line << '\n'; }

void AdManager::LogError(const std::string& line) { (_errorLog ? *_errorLog : std::cerr) << line << '\n'; }

void AdManager::PlayMusic() {
    if (AudioManager::Instance) AudioManager::Instance->PlayMusic();
}

void AdManager::PauseMusic() {
    if (AudioManager::Instance) AudioManager::Instance->PauseMusic();
}
