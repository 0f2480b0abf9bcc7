// The stake field's three actions and the bet check that guards the balance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "casino/Casino.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/services/RecordingAudio.h"
#include "ui/Alert.h"
#include "ui/AudioManager.h"

namespace {

// The empty override leaves no game behind the stake field, so the tests reach only what is
// inherited from Casino.
class StakeGame : public Casino {
public:
    void InitGame() override {}
};

// Names the Casino call a row makes: PlusTen, XTwo and BetRound edit the field's text, while Bet
// stands for PlaceBet, which may also take money.
enum class Action { PlusTen, XTwo, BetRound, Bet };

// One row of the table: the text put in the field, the call to make, and what must be left behind
// in the field, the alert and the balance.
struct StakeCase {
    const char* name;
    Action action;
    const char* typed;
    const char* field;  // the field's text afterwards
    const char* alert;  // "" for none
    float money;        // balance afterwards, starting from 100
};

class CasinoStakeTest : public ::testing::TestWithParam<StakeCase> {
protected:
    // PlayerData and Data are static, so both are reset before the balance and the sound are set.
    // The alert and the audio player get a frame before the recorder is cleared; any sound
    // recorded after that belongs to the tested action.
    void SetUp() override {
        PlayerData::Reset();
        Data::Reset();
        Data::Config.MoneySound = engine::SoundClip::FromPath("sounds/money.wav");
        PlayerData::SetMoney(100);
        engine::GameObject* root = engine.Root();
        auto* alert = engine::GameObject::Create("Alert", root)->AddComponent<Alert>();
        alert->_alertionPanel = engine::GameObject::Create("Panel", root);
        alert->_alertionText = alert->_alertionPanel->AddComponent<engine::Label>();
        auto* player = engine::GameObject::Create("Audio", root)->AddComponent<AudioManager>();
        player->_audioSource = &audio;
        engine.RunFrames(1);
        audio.ClearCalls();

        game = engine::GameObject::Create("Game", root)->AddComponent<StakeGame>();
        game->_bet = engine::GameObject::Create("Bet", root)->AddComponent<engine::InputField>();
        // Two buttons rather than one, so that Locked can tell a full lock from one that stops at
        // the first button.
        for (int i = 0; i < 2; ++i)
            game->_anyButtons.push_back(engine::GameObject::Create("Button" + std::to_string(i), root)
                                            ->AddComponent<engine::Button>());
    }
    // The static data outlives the fixture, and a leftover balance or sound would leak into the
    // next test.
    void TearDown() override {
        PlayerData::Reset();
        Data::Reset();
    }
    // Reads as empty while the panel is hidden, whatever text it still holds, so "" in a row means
    // that no alert was raised.
    std::string AlertText() const {
        return Alert::Instance->_alertionPanel->activeSelf() ? Alert::Instance->_alertionText->text() : "";
    }
    // One button still usable is enough to make this false.
    bool Locked() const { return !game->_anyButtons[0]->interactable && !game->_anyButtons[1]->interactable; }

    engine::Engine engine;
    engine::RecordingAudio audio;
    StakeGame* game = nullptr;
};

// Each row starts from a balance of 100. BetCents types 20.5 and expects an empty field, no alert,
// 79.5 left and a stake of 20.5.
TEST_P(CasinoStakeTest, FieldAlertAndBalance) {
    const StakeCase& row = GetParam();
    // AlertText judges by the panel's visibility, so the panel has to be hidden before the action
    // runs.
    Alert::Instance->_alertionPanel->SetActive(false);
    game->_bet->SetText(row.typed);
    bool accepted = false;
    // No accepted row expects -1, so a PlaceBet that accepts without writing the stake fails the
    // last check.
    float stake = -1;
    switch (row.action) {
        case Action::PlusTen:
            game->PlusTen();
            break;
        case Action::XTwo:
            game->XTwo();
            break;
        case Action::BetRound:
            // The text goes in as the argument too, but the result is still read from the field.
            game->BetRound(row.typed);
            break;
        case Action::Bet:
            accepted = game->PlaceBet(stake, StatSource::Crash);
            break;
    }
    EXPECT_EQ(game->_bet->text(), row.field);
    EXPECT_EQ(AlertText(), row.alert);
    EXPECT_EQ(PlayerData::Money(), row.money);
    EXPECT_TRUE(std::isfinite(PlayerData::Money()));
    // Only an accepted stake plays the money sound and locks the controls.
    EXPECT_EQ(Locked(), accepted);
    // Must hold in both directions: an accepted bet records at least one audio call and a refused
    // one records none.
    EXPECT_EQ(audio.Calls().empty(), !accepted);
    if (accepted) {
        // The stake is worked back from the balance, for example 100 - 79.5 = 20.5. These values
        // are exact as floats, so plain equality works.
        EXPECT_EQ(stake, 100 - row.money);
    }
}

// The field empties at every bet; the last stake button brings back the last one that was placed, and
// a refused bet is not one.
TEST_F(CasinoStakeTest, LastStakeRefillsTheFieldWithTheLastBetPlaced) {
    game->LastStake();
    EXPECT_EQ(game->_bet->text(), "");  // none yet
    float stake = 0;
    game->_bet->SetText("20.5");
    ASSERT_TRUE(game->PlaceBet(stake, StatSource::Crash));
    EXPECT_EQ(game->_bet->text(), "");
    game->LastStake();
    EXPECT_EQ(game->_bet->text(), "20.5");
    // Only 79.5 is left after the first bet, so 500 is refused. The refill below must still give
    // 20.5.
    game->_bet->SetText("500");
    EXPECT_FALSE(game->PlaceBet(stake, StatSource::Crash));  // not enough money
    game->LastStake();
    EXPECT_EQ(game->_bet->text(), "20.5");
}

// The rows sit in pairs around the limits. With a cap of 100000, 99990 + 10 reaches it and 99989 +
// 10 = 99999 does not; 50000 doubled reaches it and 49999 doubled gives 99998. A text that is no
// finite amount stays in the field, while a readable amount that is refused is cleared. The names
// become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stakes, CasinoStakeTest,
    ::testing::Values(
        StakeCase{"PlusTenOnEmptyIsTen", Action::PlusTen, "", "10", "", 100},
        StakeCase{"XTwoOnEmptyIsTen", Action::XTwo, "", "10", "", 100},
        StakeCase{"PlusTenOnNegative", Action::PlusTen, "-5", "5", "", 100},
        StakeCase{"PlusTenGrows", Action::PlusTen, "12.5", "22.5", "", 100},
        StakeCase{"PlusTenTenBelowCapIsCap", Action::PlusTen, "99990", "100000", "", 100},
        StakeCase{"PlusTenJustFurtherBelowGrows", Action::PlusTen, "99989", "99999", "", 100},
        StakeCase{"XTwoOfHalfCapIsCap", Action::XTwo, "50000", "100000", "", 100},
        StakeCase{"XTwoBelowHalfDoubles", Action::XTwo, "49999", "99998", "", 100},
        StakeCase{"PlusTenLeavesLetters", Action::PlusTen, "abc", "abc", "", 100},
        StakeCase{"XTwoLeavesNaN", Action::XTwo, "NaN", "NaN", "", 100},
        StakeCase{"XTwoLeavesInfinity", Action::XTwo, "Infinity", "Infinity", "", 100},
        StakeCase{"BetRoundHalfUp", Action::BetRound, "12.345", "12.35", "", 100},
        StakeCase{"BetRoundCaps", Action::BetRound, "250000", "100000", "", 100},
        StakeCase{"BetRoundCapItself", Action::BetRound, "100000", "100000", "", 100},
        StakeCase{"BetRoundLeavesLetters", Action::BetRound, "abc", "abc", "", 100},
        StakeCase{"BetRoundLeavesHugeExponent", Action::BetRound, "1e999", "1e999", "", 100},
        StakeCase{"BetEmptyIsNotAnAmount", Action::Bet, "", "", "Please enter the correct amount!", 100},
        StakeCase{"BetLettersKeepTheirText", Action::Bet, "abc", "abc", "Please enter the correct amount!",
                  100},
        StakeCase{"BetNaN", Action::Bet, "NaN", "NaN", "Please enter the correct amount!", 100},
        StakeCase{"BetInfinity", Action::Bet, "Infinity", "Infinity", "Please enter the correct amount!",
                  100},
        StakeCase{"BetNegativeInfinity", Action::Bet, "-Infinity", "-Infinity",
                  "Please enter the correct amount!", 100},
        StakeCase{"BetBeyondFloat", Action::Bet, "1e999", "1e999", "Please enter the correct amount!", 100},
        StakeCase{"BetWholeBalance", Action::Bet, "100", "", "", 0},
        StakeCase{"BetOneCentOver", Action::Bet, "100.01", "", "Not enough money!", 100},
        StakeCase{"BetHugeIsNotEnoughMoney", Action::Bet, "99990", "", "Not enough money!", 100},
        StakeCase{"BetBelowMin", Action::Bet, "19.99", "", "Min bet is 20 $", 100},
        StakeCase{"BetNegativeBelowMin", Action::Bet, "-5", "", "Min bet is 20 $", 100},
        StakeCase{"BetMin", Action::Bet, "20", "", "", 80},
        StakeCase{"BetCents", Action::Bet, "20.5", "", "", 79.5f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
