#include "shop/TimeManager.h"

#include <chrono>
#include <memory>
#include <vector>

#include "data/PlayerData.h"
#include "engine/services/Device.h"
#include "shop/MarketData.h"

void TimeManager::Awake() {
    RegisterInstance(this);
    // Known before anyone's first frame, so a new player's first offers carry today's date.
    SetCurrentDate();
}

void TimeManager::Start() { _timerRoutine = StartRoutine(Timer()); }

void TimeManager::SetCurrentDate() {
    if (_device) _currentDate = std::chrono::floor<std::chrono::seconds>(_device->Now());
}

bool TimeManager::IsLaterDay(DateText::LocalSeconds now, const std::string& lastOffersDay) {
    if (lastOffersDay == DateText::NeverText()) return false;
    // A text this game did not write (an edited save) stands for no known day: the offers renew.
    const auto last = DateText::Parse(lastOffersDay);
    if (!last) return true;
    // The whole calendar date: the same day number a month later is a later day.
    return std::chrono::floor<std::chrono::days>(now) > std::chrono::floor<std::chrono::days>(*last);
}

engine::Routine TimeManager::Timer() {
    bool first = true;
    for (;;) {
        SetCurrentDate();
        if (!first) {
            OnTimeChanged.Invoke();
            if (HasDate() && IsLaterDay(_currentDate, PlayerData::Save.LastOffersDay)) OnDayChanged.Invoke();
        }
        first = false;
        DispatchClaimedOffers();
        co_await engine::Wait(1);
    }
}

void TimeManager::DispatchClaimedOffers() {
    // A snapshot: a handler may regenerate the offers while they are handed out.
    std::vector<std::shared_ptr<ShopBlockSave>> blocks;
    for (const auto& entry : MarketData::MarketOffers) blocks.push_back(entry.second);
    for (const auto& block : blocks) {
        const auto offers = block->OffersValues;
        for (const auto& offer : offers)
            if (offer && offer->IsClaimed) OnMarketTime.Invoke(*offer);
    }
}
