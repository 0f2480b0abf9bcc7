/*
 * Turns the text in the stake field into a checked, charged bet and rewrites that text for the
 * shortcut actions. The field is the working stake: PlusTen and XTwo parse it, change it and write
 * it back, and PlaceBet parses it again when a bet is made. A placed stake is kept in _lastStake,
 * so it outlives the emptied field.
 */
#include "casino/Casino.h"

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"

void Casino::SetAnyButtons(bool state) {
    for (engine::Button* button : _anyButtons)
        if (button) button->interactable = state;
}

// A stake above the cap becomes the cap: 99995 plus 10 is written as 100000.
std::string Casino::StakeText(float stake) { return NumberText::Format(stake < MaxStake ? stake : MaxStake); }

void Casino::SetField(const std::string& text) {
    if (_bet) _bet->SetText(text);
}

std::string Casino::FieldText() const { return _bet ? _bet->text() : std::string(); }

void Casino::PlusTen() {
    const std::string text = FieldText();
    if (text.empty()) return SetField("10");
    float x = 0;
    if (!NumberText::TryParseNumber(text, x)) return;
    SetField(StakeText(x + 10.0f));
}

void Casino::XTwo() {
    const std::string text = FieldText();
    if (text.empty()) return SetField("10");
    float x = 0;
    if (!NumberText::TryParseNumber(text, x)) return;
    SetField(StakeText(x + x));
}

void Casino::BetRound(const std::string& value) {
    float x = 0;
    if (!NumberText::TryParseNumber(value, x)) return;
    if (x < MaxStake)
        SetField(NumberText::Format(NumberText::Round(static_cast<double>(x), 2)));
    else
        SetField(NumberText::Format(MaxStake));
}

void Casino::LastStake() {
    if (_lastStake > 0) SetField(StakeText(_lastStake));
}

bool Casino::ReadStake(const std::string& text, float& stake) {
    if (NumberText::TryParseNumber(text, stake)) return true;
    Alert::Show("Please enter the correct amount!");
    return false;
}

// The balance is checked first, so a stake of 10 with 5 in hand reports the missing money, not the
// minimum.
bool Casino::StakeAllowed(float stake) {
    if (stake > PlayerData::Money()) {
        Alert::Show("Not enough money!");
        return false;
    }
    if (stake < MinBet) {
        Alert::Show("Min bet is " + NumberText::Money(MinBet));
        return false;
    }
    return true;
}

bool Casino::PlaceBet(float& stake, StatSource source) {
    if (!ReadStake(FieldText(), stake)) return false;
    // Emptied before the limits are checked, so an amount they refuse is cleared too, while text
    // that failed to parse stays in the field.
    SetField("");
    if (!StakeAllowed(stake)) return false;
    RememberStake(stake);
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.MoneySound);
    PlayerData::Charge(source, stake);
    PlayerData::InvokeAll();
    SetAnyButtons(false);
    return true;
}
