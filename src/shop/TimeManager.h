#pragma once
// TimeManager: the shop's day clock: ticks once a second, tells of a new calendar day and hands claimed
// offers to the views that count down to midnight.
#include "data/DateText.h"
#include "data/OfferSave.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

namespace engine {
class Device;
}

class TimeManager : public engine::Component, public engine::SingleInstance<TimeManager> {
public:
    engine::Event<> OnDayChanged;
    engine::Event<> OnTimeChanged;  // every tick after the first; nothing listens yet
    engine::Event<const OfferSave&> OnMarketTime;

    // The local date and time as the clock knows it; MinDate() until obtained.
    DateText::LocalSeconds CurrentDate() const { return _currentDate; }
    bool HasDate() const { return _currentDate != DateText::MinDate(); }

    // `device` is the date source; without one the date stays unknown.
    explicit TimeManager(engine::Device* device = nullptr) : _device(device) {}

    void Awake() override;
    void Start() override;

    // Whether `now` falls on a later calendar day than the recorded day of the last offers (its date
    // text): a clock set back keeps today's offers and claims. The never-date text is no day yet; a text
    // that does not read as a date counts as an earlier day.
    static bool IsLaterDay(DateText::LocalSeconds now, const std::string& lastOffersDay);

private:
    engine::Routine Timer();
    void SetCurrentDate();
    void DispatchClaimedOffers();

    engine::Device* _device;
    DateText::LocalSeconds _currentDate = DateText::MinDate();
    engine::RoutineHandle _timerRoutine;
};
