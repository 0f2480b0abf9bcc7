// Achievements in the whole game: every kind's claimability, progress text and claim, levels in a row,
// the last level finishing an achievement, the badge and the one-time notification.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Achievement.h"
#include "engine/Label.h"
#include "progression/Achievements.h"
#include "progression/CollectorAchievement.h"
#include "progression/GamblerAchievement.h"
#include "progression/OpenedCasesAchievement.h"
#include "progression/ProgressionKit.h"
#include "progression/ToGlobalAchievement.h"

namespace {

using namespace progressionkit;

const std::string kBadge = kHome + "/Navigation/AchievementsNav/Badge";

class AchievementsTest : public PreparedGame {
protected:
    // Boots without save values, so the catalogue is loaded before a test body runs. Tests that
    // need a certain save call Boot again with it.
    void SetUp() override { Boot(); }
    // The row of the achievement with that Id, as the list shows it.
    std::string Row(int id) { return kRows + "/Row" + std::to_string(id); }
    // A failed assertion here leaves this helper but not the calling test, which then goes on with
    // the list closed. The half second gives the window time to open.
    void OpenList() {
        ASSERT_TRUE(game->Tap(kHome + "/Navigation/AchievementsNav"));
        game->Advance(0.5);
    }
    // Returns the first achievement whose dynamic type is Kind or derives from it. The reference
    // points into Data::Achievements, so look it up again after a Boot or Restart. It throws
    // because gtest's fatal assertions can't be used in a function that returns a value.
    template <class Kind>
    Kind& Find() {
        for (const auto& a : Data::Achievements)
            if (auto* kind = dynamic_cast<Kind*>(a.get())) return *kind;
        throw std::runtime_error("no such achievement kind");
    }
    // The badge on the home screen's button, also while another window is current.
    bool BadgeUp() { return game->Find(kBadge)->activeSelf(); }
    // Reads whether the button reacts, not whether it is visible; a finished achievement hides the
    // button, which the tests check with Shown.
    bool Claimable(int id) { return Widget<engine::Button>(Row(id) + "/ClaimButton")->interactable; }
    // Counts over the whole list of recorded audio calls, so an expected 1 also means that the
    // clip had not played earlier in the test.
    int Plays(const engine::SoundClip& clip) {
        const auto& calls = game->Audio().Calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.clip == clip; }));
    }
};

TEST_F(AchievementsTest, ANewPlayerSeesEveryAchievementAtItsFirstLevelAndNoBadge) {
    OpenList();
    EXPECT_FALSE(BadgeUp());
    for (const auto& a : Data::Achievements) {
        SCOPED_TRACE(a->Title);
        const std::string row = Row(a->Id);
        EXPECT_EQ(game->Text(row + "/Title"), a->Title);
        // An achievement with a single level shows no level counter at all.
        EXPECT_EQ(game->Text(row + "/Levels"),
                  a->LevelsCount >= 2 ? "1 / " + std::to_string(a->LevelsCount) : "");
        EXPECT_EQ(game->Text(row + "/Progress"), a->GetProgress());
        EXPECT_FALSE(Claimable(a->Id));
        EXPECT_FALSE(game->Shown(row + "/Completed"));
        EXPECT_EQ(game->Shown(row + "/SkinReward"), a->RewardType == RewardType::Skin);
        EXPECT_EQ(game->Shown(row + "/MoneyReward"), a->RewardType == RewardType::Money);
    }
    // The text is compared exactly, including the blank after the dollar sign.
    const auto& gambler = Find<GamblerAchievement>();
    EXPECT_EQ(game->Text(Row(gambler.Id) + "/MoneyReward"),
              std::to_string(gambler.RewardsAmounts[0]) + " $ ");
}

// What each kind shows and whether it can be claimed, from the save values it reads.
struct KindCase {
    // Part of the class name, looked for in the type name at run time.
    std::string kind;
    nlohmann::json save;
    std::string progress;  // "" : not checked
    bool claimable;
};

// Inherits the booted game and its helpers from AchievementsTest and adds the parameter, so each
// KindCase runs as a test of its own.
class AchievementKinds : public AchievementsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AchievementKinds, ProgressTextAndClaimabilityFollowTheSave) {
    const KindCase& c = GetParam();
    Boot(c.save);
    const Achievement* a = nullptr;
    // Dereferencing the pointer makes typeid give the dynamic type. Its name is up to the
    // compiler, but the usual ones embed the class name, so "Gambler" finds GamblerAchievement.
    // The loop does not stop at a match, so a kind must fit one class only.
    for (const auto& each : Data::Achievements)
        if (std::string(typeid(*each).name()).find(c.kind) != std::string::npos) a = each.get();
    // A misspelt kind ends the test here, before the null pointer is used.
    ASSERT_NE(a, nullptr);
    if (!c.progress.empty()) {
        EXPECT_EQ(a->GetProgress(), c.progress);
    }
    // The achievement's own check, the home screen's badge and the row's button must agree. The
    // badge stands for all achievements together, so a save in this table must not make a second
    // one claimable.
    EXPECT_EQ(a->CheckForCurrentLevel(), c.claimable);
    EXPECT_EQ(BadgeUp(), c.claimable);
    OpenList();
    EXPECT_EQ(Claimable(a->Id), c.claimable);
}

// AchieveProgress is indexed by achievement Id and holds the current level, counted from 1. With
// {1, 2, 1, 1} the gambler is at level 2, so a profit of 740 is held against 500 instead of 100.
// Reaching a target exactly is enough: 100 of 100 is claimable, 99.99 is not. The index goes into
// the test names because kinds repeat and gtest wants unique names.
INSTANTIATE_TEST_SUITE_P(
    FourKinds, AchievementKinds,
    ::testing::Values(
        KindCase{"Gambler", {{"CasinoProfit", 12.5}}, "12.5 $ / 100 $", false},
        KindCase{"Gambler", {{"CasinoProfit", 99.99}}, "99.99 $ / 100 $", false},
        KindCase{"Gambler", {{"CasinoProfit", 100}}, "100 $ / 100 $", true},
        KindCase{
            "Gambler", {{"CasinoProfit", 740}, {"AchieveProgress", {1, 2, 1, 1}}}, "740 $ / 500 $", true},
        KindCase{"OpenedCases", {{"TotalOpened", 9}}, "9 / 10", false},
        KindCase{"OpenedCases", {{"TotalOpened", 10}}, "10 / 10", true},
        KindCase{"OpenedCases", {{"TotalOpened", 60}, {"AchieveProgress", {1, 1, 3, 1}}}, "60 / 200", false},
        KindCase{"ToGlobal", {{"Level", 2}}, "Next goal: Lockbreaker", false},
        KindCase{"ToGlobal", {{"Level", 3}}, "Next goal: Lockbreaker", true},
        KindCase{"ToGlobal",
                 {{"Level", 17}, {"AchieveProgress", {1, 1, 1, 4}}},
                 "Next goal: Lootline Legend",
                 false},
        KindCase{"Collector", {{"CollectorWeapons", {"a"}}}, "", false}),
    [](const auto& info) { return info.param.kind + std::to_string(info.index); });

// An older save may list a skin the catalogue has dropped since; it does not stand in for a skin still
// missing, though the list is then as long as the catalogue.
TEST_F(AchievementsTest, TheCollectorCountsOnlySkinsTheCatalogueHas) {
    // The ids can be read before this test's own Boot because SetUp has already loaded the
    // catalogue.
    nlohmann::json ids = nlohmann::json::array();
    for (const WeaponPtr& skin : Data::AllWeapons) ids.push_back(skin->Id);
    ids.erase(ids.size() - 1);
    ids.push_back(std::string(64, 'f'));  // no skin of this catalogue
    // Guards the premise: with equal lengths, a check that merely compared sizes would call the
    // collection complete.
    ASSERT_EQ(ids.size(), Data::AllWeapons.size());
    Boot({{"CollectorWeapons", ids}});
    auto& collector = Find<CollectorAchievement>();
    EXPECT_FALSE(collector.CheckForCurrentLevel());
    EXPECT_EQ(collector.GetProgress(),
              std::to_string(Data::AllWeapons.size() - 1) + " / " + std::to_string(Data::AllWeapons.size()));
}

TEST_F(AchievementsTest, TheCollectorBecomesClaimableWhenEverySkinWasReceivedAndPaysHowl) {
    nlohmann::json ids = nlohmann::json::array();
    for (const WeaponPtr& skin : Data::AllWeapons) ids.push_back(skin->Id);
    // Copied out before the erase, which destroys the element that back() refers to.
    const std::string last = ids.back();
    ids.erase(ids.size() - 1);
    Boot({{"CollectorWeapons", ids}});
    auto& collector = Find<CollectorAchievement>();
    EXPECT_FALSE(collector.CheckForCurrentLevel());
    EXPECT_EQ(collector.GetProgress(),
              std::to_string(Data::AllWeapons.size() - 1) + " / " + std::to_string(Data::AllWeapons.size()));

    // Goes straight into the save, past the game's own way of receiving a skin, so the check has
    // to read the list as it is now and not a result kept from the boot.
    PlayerData::Save.CollectorWeapons.push_back(last);
    OpenList();
    ASSERT_TRUE(Claimable(collector.Id));
    ASSERT_TRUE(game->Tap(Row(collector.Id) + "/ClaimButton"));
    game->Advance(0.5);
    EXPECT_TRUE(IsCurrent(kDrop));
    EXPECT_EQ(Plays(Data::Config.RaritySounds[5]), 1);
    // One claim completes this achievement, already while the drop window is still open.
    EXPECT_TRUE(PlayerData::Save.ComletedAchieves[collector.Id]);
    // Keeping the skin closes the drop and leads back to the list; the new skin is then the last
    // in WeaponsList.
    ASSERT_TRUE(game->Tap(kDrop + "/KeepButton"));
    game->Advance(0.5);
    EXPECT_TRUE(IsCurrent(kAchievements));
    EXPECT_EQ(PlayerData::WeaponsList.back()->Weapon->Id, Data::Config.Howl->Id);
    EXPECT_TRUE(game->Shown(Row(collector.Id) + "/Completed"));
    EXPECT_FALSE(game->Shown(Row(collector.Id) + "/ClaimButton"));
}

TEST_F(AchievementsTest, ClaimingAMoneyLevelPaysItMovesOnAndDisablesTheButtonUntilTheNextTarget) {
    Boot({{"TotalOpened", 10}});
    auto& opened = Find<OpenedCasesAchievement>();
    // The start-up check, naming what was unlocked.
    EXPECT_EQ(game->Text(kNotificationText), "Achievement unlocked: " + opened.Title);
    // The flag is set at start-up, as soon as the notice is given, and before the player has
    // claimed anything.
    EXPECT_TRUE(PlayerData::Save.NotifiedAchieves[opened.Id]);
    EXPECT_TRUE(BadgeUp());
    // Read after Boot and before the claim, so the payment is checked as a difference and does not
    // depend on the starting balance.
    const float money = PlayerData::Money();
    OpenList();
    ASSERT_TRUE(game->Tap(Row(opened.Id) + "/ClaimButton"));
    game->Frames(2);
    EXPECT_FLOAT_EQ(PlayerData::Money(), money + opened.RewardsAmounts[0]);
    EXPECT_EQ(PlayerData::Save.AchieveProgress[opened.Id], 2);
    // Claiming clears the flag so that the next level can be announced in its turn. It stays clear
    // here because 10 openings fall short of the new target of 50.
    EXPECT_FALSE(PlayerData::Save.NotifiedAchieves[opened.Id]);
    EXPECT_EQ(Plays(Data::Config.MoneySound), 1);
    EXPECT_EQ(game->Text(Row(opened.Id) + "/Progress"), "10 / 50");
    EXPECT_EQ(game->Text(Row(opened.Id) + "/Levels"), "2 / " + std::to_string(opened.LevelsCount));
    EXPECT_FALSE(Claimable(opened.Id));
    EXPECT_FALSE(BadgeUp());

    // Copied by value, since the reference must not be used once Restart has replaced the
    // catalogue.
    const int id = opened.Id;
    const float paid = money + opened.RewardsAmounts[0];
    game->Restart();  // the catalogue is loaded afresh
    // Level and money survive the restart, so the claim was saved and is not paid a second time.
    EXPECT_EQ(PlayerData::Save.AchieveProgress[id], 2);
    EXPECT_FLOAT_EQ(PlayerData::Money(), paid);
}

TEST_F(AchievementsTest, ALevelWhoseNextTargetIsAlreadyMetNotifiesAgainAndStaysClaimable) {
    // A profit of 600 meets the first two targets, 100 and 500, at once.
    Boot({{"CasinoProfit", 600}});
    auto& gambler = Find<GamblerAchievement>();
    OpenList();
    // The old notice has to be gone first, or the one found after the claim could still be the
    // start-up one.
    game->Advance(4);  // the start-up notice has gone
    ASSERT_FALSE(game->Shown(kNotification));
    ASSERT_TRUE(game->Tap(Row(gambler.Id) + "/ClaimButton"));
    game->Frames(2);
    EXPECT_EQ(PlayerData::Save.AchieveProgress[gambler.Id], 2);
    EXPECT_TRUE(game->Shown(kNotification));
    // The claim clears the flag and the check for level 2 sets it again within the same two
    // frames, because 600 already covers 500.
    EXPECT_TRUE(PlayerData::Save.NotifiedAchieves[gambler.Id]);
    EXPECT_TRUE(Claimable(gambler.Id));
    ASSERT_TRUE(game->Tap(Row(gambler.Id) + "/ClaimButton"));
    game->Frames(2);
    EXPECT_EQ(PlayerData::Save.AchieveProgress[gambler.Id], 3);
    EXPECT_FALSE(Claimable(gambler.Id));  // 600 is short of the third target
    // The 100 is the balance the game starts with. Claiming does not use up the profit, so both
    // rewards come from the same 600.
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100 + gambler.RewardsAmounts[0] + gambler.RewardsAmounts[1]);
}

TEST_F(AchievementsTest, TheLastLevelFinishesTheAchievementAndTheBadgeDisregardsIt) {
    nlohmann::json levels = {1, 1, 1, 1};
    // Puts the achievement at its last level, so that a single claim finishes it. Id and level
    // count come from the catalogue SetUp loaded; the lookup is repeated after Boot.
    levels[Find<OpenedCasesAchievement>().Id] = Find<OpenedCasesAchievement>().LevelsCount;
    Boot({{"TotalOpened", 100000}, {"AchieveProgress", levels}});
    auto& opened = Find<OpenedCasesAchievement>();
    OpenList();
    ASSERT_TRUE(Claimable(opened.Id));
    ASSERT_TRUE(game->Tap(Row(opened.Id) + "/ClaimButton"));
    game->Frames(2);
    EXPECT_TRUE(PlayerData::Save.ComletedAchieves[opened.Id]);
    // The level stays at LevelsCount and does not step past it, so it remains a valid level
    // number.
    EXPECT_EQ(PlayerData::Save.AchieveProgress[opened.Id], opened.LevelsCount);
    const std::string row = Row(opened.Id);
    EXPECT_TRUE(game->Shown(row + "/Completed"));
    for (const char* part : {"/Progress", "/MoneyReward", "/SkinReward", "/ClaimButton"})
        EXPECT_FALSE(game->Shown(row + part)) << part;
    // The 100000 openings still meet the last target, so the badge stays down only because
    // finished achievements are passed over.
    EXPECT_FALSE(BadgeUp());
}

TEST_F(AchievementsTest, ARankRewardGivesItsSkinAndCountsItCollected) {
    Boot({{"Level", 7}});
    auto& ranks = Find<ToGlobalAchievement>();
    // Reward skins are given by sprite name; at() throws if the catalogue has no weapon for it.
    const WeaponPtr skin = Data::WeaponsBySprites.at(ranks.RewardsSkins[0]);
    OpenList();
    ASSERT_TRUE(game->Tap(Row(ranks.Id) + "/ClaimButton"));
    game->Advance(0.5);
    EXPECT_TRUE(IsCurrent(kDrop));
    // Checked while the drop is still open: the skin counts as collected, exactly once, before the
    // player chooses to keep or sell it.
    const auto& collected = PlayerData::Save.CollectorWeapons;
    EXPECT_EQ(std::count(collected.begin(), collected.end(), skin->Id), 1);
    EXPECT_EQ(PlayerData::Save.AchieveProgress[ranks.Id], 2);
    // Selling leads back to the list just as keeping does, and the level already gained is not
    // taken back.
    ASSERT_TRUE(game->Tap(kDrop + "/SellButton"));
    game->Advance(0.5);
    EXPECT_TRUE(IsCurrent(kAchievements));
    EXPECT_TRUE(Claimable(ranks.Id));  // rank 7 meets the second target too
    EXPECT_EQ(game->Text(Row(ranks.Id) + "/Progress"), "Next goal: " + Data::Config.RankNames[7]);
}

TEST_F(AchievementsTest, TwoAchievementsClaimableTogetherAreEachNotifiedOnceAlsoAcrossARestart) {
    Boot({{"Level", 3}, {"TotalOpened", 10}});
    EXPECT_TRUE(game->Shown(kNotification));
    const auto& told = PlayerData::Save.NotifiedAchieves;
    EXPECT_TRUE(told[Find<ToGlobalAchievement>().Id]);
    EXPECT_TRUE(told[Find<OpenedCasesAchievement>().Id]);
    // An unmet achievement must not be marked, or its later unlocking would go unannounced.
    EXPECT_FALSE(told[Find<GamblerAchievement>().Id]);
    game->Advance(4);
    ASSERT_FALSE(game->Shown(kNotification));
    // Both achievements are still claimable, so the flags alone keep this second call quiet.
    Achievements::Instance->Notify();
    game->Frames(1);
    EXPECT_FALSE(game->Shown(kNotification));
    EXPECT_TRUE(BadgeUp());

    // The flags are part of the save and silence the notice after a restart too. The badge does
    // not depend on them and stays up as long as something can be claimed.
    game->Restart();
    EXPECT_FALSE(game->Shown(kNotification));
    EXPECT_TRUE(BadgeUp());
}

TEST_F(AchievementsTest, ARankUpChecksTheAchievements) {
    Boot({{"Level", 2}, {"Exp", 1600}});
    // Rank 2 is short of the first goal at rank 3, so whatever raises the badge later comes from
    // the rank-up.
    EXPECT_FALSE(BadgeUp());
    GoHome();
    // The rank-up takes place while the home screen runs; 25 seconds leave room for it. The exact
    // check for rank 3 below also rules out a second step.
    game->Advance(25);
    ASSERT_EQ(PlayerData::Save.Level, 3);
    EXPECT_TRUE(BadgeUp());
    EXPECT_TRUE(PlayerData::Save.NotifiedAchieves[Find<ToGlobalAchievement>().Id]);
}

}  // namespace
