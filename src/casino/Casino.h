#pragma once
// Casino: the base of the betting games: the stake field and its actions, the controls locked while a
// game runs, the smallest stake and the bet check.
#include <string>
#include <vector>

#include "data/StatSource.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/InputField.h"

class Casino : public engine::Component {
public:
    static constexpr float MinBet = 20;
    // The stake actions write no more than this.
    static constexpr float MaxStake = 100000;

    // Set by the screen layout.
    engine::InputField* _bet = nullptr;
    std::vector<engine::Button*> _anyButtons;

    // Resets the game's screen for a new visit.
    virtual void InitGame() = 0;
    void SetAnyButtons(bool state);

    // The stake actions, bound to the screen's controls. Text that is not a finite number leaves the
    // field as it is.
    void PlusTen();
    void XTwo();
    void BetRound(const std::string& value);
    // Refills the field with the last stake placed (the field empties at each bet); nothing before one.
    void LastStake();
    float LastStakePlaced() const { return _lastStake; }

    // A typed stake as a finite number; anything else ("NaN", "Infinity", "1e999", "", letters) is
    // refused with "Please enter the correct amount!" and false.
    static bool ReadStake(const std::string& text, float& stake);
    // Above the balance: "Not enough money!"; below MinBet: "Min bet is 20 $"; both false.
    static bool StakeAllowed(float stake);
    // The whole bet check on the field: read, empty the field, allowed, then the money sound, the
    // stake charged to `source` with the change events, and the controls locked. False when refused.
    bool PlaceBet(float& stake, StatSource source);

protected:
    // The text a stake action writes: capped, in the game's number text.
    static std::string StakeText(float stake);
    void SetField(const std::string& text);
    std::string FieldText() const;
    // A bet went through with this stake: the last stake button offers it again.
    void RememberStake(float stake) { _lastStake = stake; }

private:
    float _lastStake = 0;
};
