// The operation in the whole game: the home tile, the window's quest bars and claim area, the notice of
// a passed level, claims of a level and of the last one, and the case openings that feed the quests.
#include <gtest/gtest.h>

#include <algorithm>

#include "cases/CaseOpen.h"
#include "cases/CaseTestKit.h"
#include "engine/Animator.h"
#include "engine/Label.h"
#include "progression/BPProgressBar.h"
#include "progression/Battlepass.h"
#include "progression/BattlepassManager.h"
#include "progression/ProgressionKit.h"

namespace {

using namespace progressionkit;

const std::string kReward = kBattlepass + "/RewardCard/Reward";
const std::string kClaim = kBattlepass + "/ClaimButton";

// Builds the BPProgress array of a save: fifteen records, where level i sits at index i - 1. Only
// the record of the given level carries the three values, so Progress(3, a, b, c) fills index 2
// and every other level starts from zero.
nlohmann::json Progress(int level, float first, float second, float third) {
    nlohmann::json records = nlohmann::json::array();
    for (int i = 1; i <= 15; ++i)
        records.push_back(
            i == level ? nlohmann::json{{"FirstProgress", first},
                                        {"SecondProgress", second},
                                        {"ThirdProgress", third}}
                       : nlohmann::json{{"FirstProgress", 0}, {"SecondProgress", 0}, {"ThirdProgress", 0}});
    return records;
}

// Fixture whose boot helpers each write a whole new save.json and replace the running game.
// Widgets, catalogue pointers and changes to PlayerData::Save must therefore be taken or made
// after the last boot, since those from before it belong to a game that is gone.
class BattlepassTest : public PreparedGame {
protected:
    // Starts on a new player's save, with the operation still locked. The tests of the locked
    // state use this game as it is; the others boot again with BootOn or BootDone.
    void SetUp() override { Boot(); }
    // An unlocked operation on `level` with that level's progress; the targets of the catalogue's first
    // level are 10, 5 and 50, and each test sets the progress it needs relative to its own level's.
    void BootOn(int level, float first, float second, float third, bool complete = false) {
        Boot({{"Level", 7},
              {"Exp", 9000},
              {"IsOperationUnlocked", true},
              {"IsOperationComplete", complete},
              {"BattlepassLevel", level},
              {"BPProgress", Progress(level, first, second, third)}});
    }
    // Progress that meets the current level's targets (each quest: done or short by `shortBy`).
    void BootDone(int level, bool first, bool second, bool third, float shortBy = 1) {
        // The targets live in the catalogue, so a game has to be up before they can be read.
        // BootOn below replaces this game, which is why the three sums are worked out into plain
        // floats first and `target` is not touched afterwards.
        Boot();
        const BattlepassLevel* target = nullptr;
        // Catalogue Ids count from zero while the saved level counts from one: level 3 is the
        // entry with Id 2.
        for (const auto& l : Data::BattlepassLevels)
            if (l->Id == level - 1) target = l.get();
        // Stops a level outside the catalogue before the null pointer is read. A fatal assertion
        // leaves only this helper, not the test that called it.
        ASSERT_NE(target, nullptr);
        // With the first level's targets of 10, 5 and 50, BootDone(1, true, false, true) saves 10,
        // 4 and 50.
        const float a = target->FirstTarget - (first ? 0 : shortBy);
        const float b = target->SecondTarget - (second ? 0 : shortBy);
        const float c = target->ThirdTarget - (third ? 0 : shortBy);
        BootOn(level, a, b, c);
    }
    // Enters the way a player does, so home must be current and the operation unlocked. The long
    // advance lets the quest bars finish filling, because stars and claim area change only when a
    // bar reaches its end.
    void OpenWindow() {
        ASSERT_TRUE(game->Tap(kTile));
        game->Advance(3);
    }
    // Quests count from 1 to 3, as in the widget paths. Another number finds no widget, and the
    // null pointer would be read.
    engine::Color StarColour(int quest) {
        return Widget<engine::Image>(kBattlepass + "/Quest" + std::to_string(quest) + "/Star")->color;
    }
    engine::Slider& Bar(int quest) {
        return *Widget<engine::Slider>(kBattlepass + "/Quest" + std::to_string(quest) + "/Bar");
    }
    // Gives access to the component's own yellow and grey, so that the star checks need no colour
    // values copied into the tests.
    BPProgressBar& BarOwner(int quest) {
        return *Widget<BPProgressBar>(kBattlepass + "/Quest" + std::to_string(quest));
    }
};

// Runs on the new save from SetUp. The tile and the navigation button must behave alike: the tap
// is accepted, home stays current and the alert gives the reason.
TEST_F(BattlepassTest, BeforeRankSevenTheTileShowsTheLockAndTheRankNoteAndATapSaysWhenItOpens) {
    EXPECT_TRUE(game->Shown(kTile + "/Lock"));
    EXPECT_TRUE(game->Shown(kTile + "/RankRequired"));
    EXPECT_FALSE(game->Shown(kTile + "/Level"));
    EXPECT_FALSE(game->Shown(kTile + "/Quests"));
    for (const std::string& way : {kTile, kHome + "/Navigation/BattlepassNav"}) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(game->Tap(way));
        game->Advance(0.5);
        EXPECT_TRUE(IsCurrent(kHome));
        EXPECT_TRUE(game->Shown("Game/Messages/AlertPanel"));
        EXPECT_EQ(game->Text("Game/Messages/AlertPanel/Face/Text"), "The operation opens at rank 7");
        // Lets time pass before the second way is tried, so its tap does not land right after the
        // first alert appeared.
        game->Advance(3);
    }
}

TEST_F(BattlepassTest, TheUnlockedTileShowsTheLevelAndTheQuestsDone) {
    // The second quest is one short of its target, so two of the three count on the tile.
    BootDone(3, true, false, true);
    EXPECT_TRUE(Widget<engine::Button>(kTile)->interactable);
    EXPECT_FALSE(game->Shown(kTile + "/Lock"));
    EXPECT_FALSE(game->Shown(kTile + "/RankRequired"));
    EXPECT_EQ(game->Text(kTile + "/Level"), "3");
    EXPECT_EQ(game->Text(kTile + "/Quests"), "2 / 3");
}

TEST_F(BattlepassTest, TwoQuestsDoneTurnTwoStarsYellowAndKeepTheRewardLocked) {
    BootDone(1, true, false, true);
    OpenWindow();
    // The colours come from the first quest's bar but are compared with all three stars, so the
    // quests are also held to one shared pair of colours.
    const BPProgressBar& owner = BarOwner(1);
    EXPECT_EQ(StarColour(1), owner.yellow);
    EXPECT_EQ(StarColour(2), owner.grey);
    EXPECT_EQ(StarColour(3), owner.yellow);
    EXPECT_FALSE(Widget<engine::Button>(kClaim)->interactable);
    EXPECT_EQ(Widget<engine::Image>(kReward)->color, BattlepassManager::Locked);
    EXPECT_TRUE(game->Shown(kBattlepass + "/RewardCard/Lock"));
    EXPECT_FALSE(BattlepassManager::IsReadyToClaim);
    EXPECT_EQ(game->Text(kBattlepass + "/CurrentLevel"), "1");
    // The texts are compared with the catalogue entry of the current level, so rewording the
    // catalogue does not break the test.
    EXPECT_EQ(game->Text(kBattlepass + "/Quest1/Title"), Data::BPCurrentLevel->FirstTitle);
    EXPECT_EQ(game->Text(kBattlepass + "/Quest3/Description"), Data::BPCurrentLevel->ThirdDescription);
}

TEST_F(BattlepassTest, AllThreeDoneMakeTheClaimAreaClaimableOnce) {
    BootDone(2, true, true, true);
    // Each filled bar raises the event; only the first may switch the area, so a colour put on the
    // reward after it must survive the other two.
    const engine::Color marker{1, 2, 3, 255};
    int raises = 0;
    auto* reward = Widget<engine::Image>(kReward);
    // Subscribed before the window opens, because the bars raise the event while they fill inside
    // OpenWindow.
    auto kept = Battlepass::OnQuestCompleted.Subscribe([&] {
        if (++raises == 1) reward->color = marker;
    });
    OpenWindow();
    // The handler writes to locals of this test, so it is dropped as soon as the raises are over.
    kept.Drop();
    EXPECT_EQ(raises, 3);
    EXPECT_EQ(reward->color, marker);
    for (int quest = 1; quest <= 3; ++quest) EXPECT_EQ(StarColour(quest), BarOwner(1).yellow) << quest;
    EXPECT_TRUE(Widget<engine::Button>(kClaim)->interactable);
    EXPECT_FALSE(game->Shown(kBattlepass + "/RewardCard/Lock"));
    EXPECT_TRUE(BattlepassManager::IsReadyToClaim);
    // The attention clip keeps replaying while the level stays claimable.
    int playing = 0;
    // Each pass samples the clip first and then runs one frame. The comparison adds 1 or 0, so
    // `playing` is the number of frames, out of 240, on which the clip was active.
    for (int frame = 0; frame < 240; ++frame, game->Frames(1))
        playing += Widget<engine::Animator>(kClaim)->PlayingClip() == "Active";
    EXPECT_GT(playing, 48);  // longer than one clip
}

TEST_F(BattlepassTest, TheClaimableLookSurvivesReopeningTheWindow) {
    BootDone(2, true, true, true);
    OpenWindow();
    EXPECT_EQ(Widget<engine::Image>(kReward)->color, BattlepassManager::Unlocked);
    GoHome();
    game->Advance(0.5);
    OpenWindow();  // shown again: the look stays, though the bars do not switch it a second time
    EXPECT_EQ(Widget<engine::Image>(kReward)->color, BattlepassManager::Unlocked);
    EXPECT_TRUE(Widget<engine::Button>(kClaim)->interactable);
}

// The bar and the level judge the same progress differently. With a target of 50 the save holds
// 49.995: the bar treats that as reached and turns the star yellow, while IsComplete still finds
// the level unfinished, and the claim button follows IsComplete.
TEST_F(BattlepassTest, ABarWithinAHundredthOfItsTargetShowsFullAndYellowButTheClaimStaysOff) {
    BootDone(1, true, true, false, 0.005f);
    OpenWindow();
    EXPECT_FLOAT_EQ(Bar(3).value(), Bar(3).maxValue());
    EXPECT_EQ(StarColour(3), BarOwner(3).yellow);
    EXPECT_FALSE(Data::BPCurrentLevel->IsComplete());
    EXPECT_FALSE(Widget<engine::Button>(kClaim)->interactable);
}

TEST_F(BattlepassTest, ClaimingALevelShowsTheRewardAndMakesTheNextLevelCurrentWithItsOwnProgress) {
    BootDone(1, true, true, true);
    // A copy, not a reference, so the check after the claim compares with the values from before
    // it.
    const BattlepassSave before = PlayerData::Save.BPProgress[0];
    PlayerData::Save.BPProgress[1] = {2, 1, 3};  // whatever the next level holds stays as it is
    // Set by hand so that the claim has something to clear. If the flag stayed true, the next
    // level would count as already announced.
    PlayerData::Save.IsCurrentNotified = true;
    // Looked up before the claim, because the claim moves BPCurrentLevel on to the next level and
    // its reward.
    const WeaponPtr reward = Data::WeaponsBySprites.at(Data::BPCurrentLevel->Reward);
    int levelCompletes = 0;
    auto levelKept = BattlepassManager::OnLevelComplete.Subscribe([&levelCompletes] { ++levelCompletes; });
    OpenWindow();
    // Forgets the sounds of opening the window, so the rarity sound found below can only come from
    // the claim.
    game->Audio().ClearCalls();
    ASSERT_TRUE(game->Tap(kClaim));
    game->Advance(0.5);

    levelKept.Drop();
    EXPECT_TRUE(IsCurrent(kDrop));
    EXPECT_EQ(levelCompletes, 1);
    // Both numberings move together: the saved level goes from 1 to 2 and the catalogue Id from 0
    // to 1.
    EXPECT_EQ(PlayerData::Save.BattlepassLevel, 2);
    ASSERT_NE(Data::BPCurrentLevel, nullptr);
    EXPECT_EQ(Data::BPCurrentLevel->Id, 1);
    EXPECT_FLOAT_EQ(PlayerData::Save.BPProgress[0].ThirdProgress, before.ThirdProgress);
    EXPECT_FLOAT_EQ(PlayerData::Save.BPProgress[1].FirstProgress, 2);
    EXPECT_FLOAT_EQ(PlayerData::Save.BPProgress[1].ThirdProgress, 3);
    EXPECT_FALSE(PlayerData::Save.IsCurrentNotified);
    EXPECT_FALSE(BattlepassManager::IsReadyToClaim);
    // The collection already holds the weapon while the drop window is open, before the player
    // chooses to keep or sell it.
    const auto& collected = PlayerData::Save.CollectorWeapons;
    EXPECT_EQ(std::count(collected.begin(), collected.end(), reward->Id), 1);
    const auto& calls = game->Audio().Calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const auto& c) { return c.clip == Data::Config.RaritySounds[5]; }));

    // Keeping the weapon is what puts it in the inventory. It is appended, hence the look at the
    // back of the list, and closing the drop leads back to the operation window.
    ASSERT_TRUE(game->Tap(kDrop + "/KeepButton"));
    game->Advance(3);
    EXPECT_TRUE(IsCurrent(kBattlepass));
    ASSERT_FALSE(PlayerData::WeaponsList.empty());
    const WeaponSavePtr kept = PlayerData::WeaponsList.back();
    EXPECT_EQ(kept->Weapon->Id, reward->Id);
    EXPECT_EQ(kept->WeaponQuality, WeaponQuality::FactoryNew);
    EXPECT_TRUE(kept->IsStatTrack);
    EXPECT_EQ(game->Text(kBattlepass + "/CurrentLevel"), "2");
    // The window must redraw for level 2 without being opened again: grey star, locked reward, and
    // a first bar heading for the 2 written into that level's record above.
    EXPECT_EQ(StarColour(1), BarOwner(1).grey);
    EXPECT_FALSE(Widget<engine::Button>(kClaim)->interactable);
    EXPECT_EQ(Widget<engine::Image>(kReward)->color, BattlepassManager::Locked);
    EXPECT_TRUE(game->Shown(kBattlepass + "/RewardCard/Lock"));
    EXPECT_NEAR(Bar(1).value(), 2, 0.01);  // still easing towards it

    // The new level and the kept weapon must both come back after a restart, so neither may live
    // in memory only.
    game->Restart();
    EXPECT_EQ(PlayerData::Save.BattlepassLevel, 2);
    EXPECT_EQ(Data::BPCurrentLevel->Id, 1);
    EXPECT_EQ(PlayerData::WeaponsList.back()->Weapon->Id, reward->Id);
}

TEST_F(BattlepassTest, ClaimingTheLastLevelCompletesTheOperationWithoutALevelEvent) {
    // Level 15 has the last record, index 14, so there is no next level to move to. The claim sets
    // the completion flag, leaves the saved level at 15 and must not raise OnLevelComplete.
    BootDone(15, true, true, true);
    int levelCompletes = 0;
    auto levelKept = BattlepassManager::OnLevelComplete.Subscribe([&levelCompletes] { ++levelCompletes; });
    OpenWindow();
    ASSERT_TRUE(game->Tap(kClaim));
    game->Advance(0.5);
    levelKept.Drop();
    EXPECT_TRUE(PlayerData::Save.IsOperationComplete);
    EXPECT_EQ(PlayerData::Save.BattlepassLevel, 15);
    EXPECT_EQ(levelCompletes, 0);

    // Sells this time, so the other way out of the drop window is also seen to return to the
    // operation.
    ASSERT_TRUE(game->Tap(kDrop + "/SellButton"));
    game->Advance(1);
    EXPECT_TRUE(IsCurrent(kBattlepass));
    // Once the operation is complete the button is hidden, not merely disabled as it is on an
    // unfinished level.
    EXPECT_FALSE(game->Shown(kClaim));
    EXPECT_TRUE(game->Shown(kBattlepass + "/RewardCard/Checkmark"));
    EXPECT_FALSE(game->Shown(kBattlepass + "/RewardCard/Lock"));
    EXPECT_TRUE(game->Shown(kBattlepass + "/RewardCard/OperationCompleted"));
    GoHome();
    EXPECT_EQ(game->Text(kTile + "/Level"), "15");
    EXPECT_EQ(game->Text(kTile + "/Quests"), "3 / 3");

    // A finished operation counts nothing more.
    const BattlepassSave kept = PlayerData::Save.BPProgress[14];
    // Compared with a copy taken after the claim, so only this opening could make a difference.
    CaseOpen::Instance->OpenCase(casekit::FindCase("Cobblestone"), true);
    casekit::RunUntilStopped(*game);
    EXPECT_FLOAT_EQ(PlayerData::Save.BPProgress[14].FirstProgress, kept.FirstProgress);
}

TEST_F(BattlepassTest, OpeningsCountForTheCurrentLevelAndItsCompletionIsAnnouncedOnceAcrossARestart) {
    // Only the first quest is open and it is one short, 9 of 10, so a single opening completes the
    // level.
    BootDone(1, false, true, true);
    const float first = PlayerData::Save.BPProgress[0].FirstProgress;
    Case* fang = casekit::FindCase("Broken Fang");
    CaseOpen::Instance->OpenCase(fang, true);
    // No frame has run since OpenCase, so the count, the notice and its flag must all be set
    // within that call and not when the case stops.
    EXPECT_FLOAT_EQ(PlayerData::Save.BPProgress[0].FirstProgress, first + 1);
    EXPECT_TRUE(game->Shown(kNotification));
    EXPECT_EQ(game->Text(kNotificationText), "Level 1 passed!");
    EXPECT_TRUE(PlayerData::Save.IsCurrentNotified);
    casekit::RunUntilStopped(*game);
    ASSERT_TRUE(game->Tap(kDrop + "/KeepButton"));
    game->Advance(4);
    EXPECT_FALSE(game->Shown(kNotification));
    EXPECT_EQ(game->Text(kTile + "/Quests"), "2 / 3");  // the tile follows at the next home visit
    GoHome();
    EXPECT_EQ(game->Text(kTile + "/Quests"), "3 / 3");

    game->Restart();
    // The case is looked up again because `fang` was found in the game before the restart.
    CaseOpen::Instance->OpenCase(casekit::FindCase("Broken Fang"), true);
    game->Frames(2);
    EXPECT_FALSE(game->Shown(kNotification));
    // The first quest stays at 10 and does not go to 11. The notice stays away because the saved
    // flag says the level was already announced.
    EXPECT_FLOAT_EQ(PlayerData::Save.BPProgress[0].FirstProgress, first + 1);  // done: no more counting
}

TEST_F(BattlepassTest, ALockedOperationCountsNoOpening) {
    // The same case adds one to the first quest in the test above, so the zeros below come from
    // the lock and not from the choice of case.
    CaseOpen::Instance->OpenCase(casekit::FindCase("Broken Fang"), true);
    // Runs the opening to its end, so that progress added late would be noticed too.
    casekit::RunUntilStopped(*game);
    EXPECT_FLOAT_EQ(PlayerData::Save.BPProgress[0].FirstProgress, 0);
    EXPECT_FLOAT_EQ(PlayerData::Save.BPProgress[0].SecondProgress, 0);
}

}  // namespace
