// PlayerData's properties and events.
#include <gtest/gtest.h>

#include <string>

#include "data/PlayerData.h"

namespace {

// Checks which PlayerData calls raise which events, and that Reset gives a new player's state.
// PlayerData is static and shared by the whole process, so the fixture resets it before and after
// each test; otherwise money, weapons or handlers would pass from one test to the next.
class PlayerDataTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerData::Reset(); }
    void TearDown() override { PlayerData::Reset(); }
};

TEST_F(PlayerDataTest, MoneyRaisesItsEventAndExpRaisesNothing) {
    std::string log;
    const auto money = PlayerData::OnMoneyChanged.Subscribe(
        [&] { log += "money " + std::to_string(int(PlayerData::Money())) + ";"; });
    const auto avatar = PlayerData::OnAvatarChanged.Subscribe([&] { log += "avatar;"; });
    const auto exp = PlayerData::OnExpChanged.Subscribe([&] { log += "exp;"; });
    const auto rank = PlayerData::OnRankUp.Subscribe([&] { log += "rank;"; });

    // SetExp stores the value without a call to the handlers; ExpInvoke raises that event
    // separately.
    PlayerData::SetExp(50);
    EXPECT_EQ(log, "");
    EXPECT_EQ(PlayerData::Save.Exp, 50);
    PlayerData::SetMoney(PlayerData::Money() - 30);
    EXPECT_EQ(log, "money 70;");
    EXPECT_EQ(PlayerData::Save.Money, 70);
    // InvokeAll covers money and avatar; experience and rank stay quiet until their own calls.
    PlayerData::InvokeAll();
    EXPECT_EQ(log, "money 70;money 70;avatar;");
    PlayerData::ExpInvoke();
    PlayerData::RankUpInvoke();
    EXPECT_EQ(log, "money 70;money 70;avatar;exp;rank;");
}

TEST_F(PlayerDataTest, StartsAsANewPlayerWithBothSwitchesOn) {
    PlayerData::SetMoney(1);
    PlayerData::MusicState = false;
    PlayerData::WeaponsList.push_back(std::make_shared<WeaponSave>());
    PlayerData::Reset();
    EXPECT_EQ(PlayerData::Money(), 100);
    EXPECT_TRUE(PlayerData::MusicState);
    EXPECT_TRUE(PlayerData::SoundState);
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
    EXPECT_EQ(PlayerData::OnMoneyChanged.Count(), 0);
}

}  // namespace
