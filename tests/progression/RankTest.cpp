// The rank in the whole game: the experience bar fills when the home window opens, ranks up at its end,
// shows the rank-up window and the new badges, unlocks the operation at rank 7 and stops at rank 18.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Label.h"
#include "progression/ProgressionKit.h"
#include "progression/RankUpManager.h"

namespace {

using namespace progressionkit;

// Fixture for rank tests, which write a save with BootAt, visit home and let the bar run out. A
// rank-up happens at the end of the bar's fill and not when experience is added, so checking the
// level without GoHome and Settle would be too early.
class RankTest : public PreparedGame {
protected:
    void SetUp() override {
        Boot();  // the catalogue, for the rank table
        // A copy, because BootAt replaces the game while its arguments are still worked out from
        // this table.
        floors = Data::Config.RanksMaxExp;
    }
    // A save at `level` with `exp` experience in total.
    void BootAt(int level, float exp, bool unlocked = false) {
        // The unlock flag stays false unless given, even for ranks of 7 and above. Some tests
        // depend on such a save.
        Boot({{"Level", level}, {"Exp", exp}, {"IsOperationUnlocked", unlocked}});
    }
    // Long enough for any fill to end (about a thousand fixed steps).
    void Settle() { game->Advance(25); }
    int Level() const { return PlayerData::Save.Level; }
    float FloorOf(int level) const { return floors[static_cast<std::size_t>(level)]; }
    // Reads the floor of the next rank as well, so it is meant for levels below 18.
    float SpanOf(int level) const { return FloorOf(level + 1) - FloorOf(level); }
    // Counts every call recorded since the game was booted, so a count of 0 followed by 1 shows
    // when the sound was played.
    int Sounds(const engine::SoundClip& clip) {
        const auto& calls = game->Audio().Calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.clip == clip; }));
    }

    std::vector<float> floors;
};

TEST_F(RankTest, ANewSaveShowsTheFirstSpanEmpty) {
    EXPECT_FLOAT_EQ(ExpBar().maxValue(), SpanOf(0));
    EXPECT_FLOAT_EQ(ExpBar().value(), 0);
    EXPECT_EQ(Level(), 0);
}

TEST_F(RankTest, ExperienceBelowTheRankFloorShowsAnEmptyBarNotANegativeOne) {
    // The experience lies 250 under the rank's floor, so a plain subtraction would give -250. The
    // bar has to stop at 0.
    BootAt(3, FloorOf(3) - 250);
    EXPECT_FLOAT_EQ(ExpBar().maxValue(), SpanOf(3));
    EXPECT_FLOAT_EQ(ExpBar().value(), 0);
}

TEST_F(RankTest, ExperienceExactlyAtTheNextFloorFillsTheBarAndRanksUp) {
    // The boundary itself: the amount equals the whole span of rank 4, which must count as full.
    // The bar then starts rank 5 at 0 of that rank's span.
    BootAt(4, FloorOf(5));
    GoHome();
    Settle();
    EXPECT_EQ(Level(), 5);
    EXPECT_TRUE(IsCurrent(kRankUp));
    EXPECT_FLOAT_EQ(ExpBar().value(), 0);
    EXPECT_FLOAT_EQ(ExpBar().maxValue(), SpanOf(5));
    // The home header and the profile show the rank separately, so both must follow the rank-up.
    EXPECT_EQ(Widget<engine::Image>(kHome + "/Header/Rank")->sprite, Data::Config.RankIcons[5]);
    EXPECT_EQ(game->Text("Game/Windows/ProfileWindow/ProfileMainWindow/Hero/RankName"),
              Data::Config.RankNames[5]);
    EXPECT_EQ(Widget<engine::Image>("Game/Windows/ProfileWindow/ProfileMainWindow/Hero/Rank")->sprite,
              Data::Config.RankIcons[5]);
}

TEST_F(RankTest, TheRankUpWindowShowsTheOldBadgeThenTheNewOneWithItsNameAndSound) {
    BootAt(4, FloorOf(5) + 10);
    GoHome();
    // Steps one frame at a time and stops as soon as the window is current. Settle would run past
    // the moment when the old badge is still shown. The limit of 2000 keeps a missing rank-up from
    // looping forever.
    for (int i = 0; i < 2000 && !IsCurrent(kRankUp); ++i) game->Frames(1);
    ASSERT_TRUE(IsCurrent(kRankUp));
    game->Frames(2);
    auto* content = game->Find(kRankUp)->GetComponent<RankUpManager>();
    EXPECT_EQ(content->_rank->sprite, Data::Config.RankIcons[4]);
    EXPECT_EQ(Sounds(Data::Config.RankUpSound), 0);
    game->Advance(2);
    EXPECT_EQ(content->_rank->sprite, Data::Config.RankIcons[5]);
    EXPECT_EQ(content->_rankName->text(), Data::Config.RankNames[5]);
    EXPECT_EQ(Sounds(Data::Config.RankUpSound), 1);

    ASSERT_TRUE(game->Tap(kRankUp + "/ContinueButton"));
    game->Advance(0.5);
    EXPECT_TRUE(IsCurrent(kHome));
}

TEST_F(RankTest, TheRankUpThatOpensTheOperationSaysSo) {
    struct Case {
        int from;
        const char* note;
    };
    // The start at 7 is booted with the unlock flag still false, so that rank-up sets the flag as
    // well, yet it gets the ordinary note. The special text belongs to the step from 6 to 7 and
    // not to the change of the flag.
    for (const Case c : {Case{6, "The operation is open: its levels wait on the home screen"},
                         Case{4, "You reached a new rank"}, Case{7, "You reached a new rank"}}) {
        SCOPED_TRACE(c.from);
        BootAt(c.from, FloorOf(c.from + 1) + 10);
        GoHome();
        for (int i = 0; i < 2000 && !IsCurrent(kRankUp); ++i) game->Frames(1);
        ASSERT_TRUE(IsCurrent(kRankUp));
        game->Advance(2);
        EXPECT_EQ(game->Text(kRankUp + "/Note"), c.note);
    }
}

TEST_F(RankTest, ExperienceGainedWhileAnotherWindowIsCurrentMovesTheBarOnlyAtTheNextHomeVisit) {
    BootAt(6, FloorOf(6) + 100);
    ASSERT_TRUE(game->Tap(kHome + "/Navigation/SettingsNav"));
    // The gain comes while the settings window is current, so the bar has to wait at 100 and moves
    // to 130 only after GoHome.
    PlayerData::SetExp(PlayerData::Exp() + 30);
    Settle();
    EXPECT_FLOAT_EQ(ExpBar().value(), 100);
    GoHome();
    game->Advance(1);
    EXPECT_GT(ExpBar().value(), 100);
    Settle();
    EXPECT_FLOAT_EQ(ExpBar().value(), 130);
    EXPECT_EQ(Level(), 6);
}

TEST_F(RankTest, AGainWorthTwoRanksRaisesTheRankOncePerHomeVisit) {
    // Rank 6 with experience 50 past the floor of rank 8. The first visit ends at rank 7 with an
    // empty bar, the second at rank 8, and the third only fills the bar to the remaining 50.
    BootAt(6, FloorOf(8) + 50, true);
    GoHome();
    Settle();
    EXPECT_EQ(Level(), 7);
    EXPECT_FLOAT_EQ(ExpBar().value(), 0);
    EXPECT_FLOAT_EQ(ExpBar().maxValue(), SpanOf(7));
    Settle();
    EXPECT_EQ(Level(), 7);  // nothing more until home opens again

    GoHome();
    Settle();
    EXPECT_EQ(Level(), 8);
    GoHome();
    Settle();
    EXPECT_EQ(Level(), 8);
    EXPECT_FLOAT_EQ(ExpBar().value(), 50);
}

// One rank-up by a single step: the rank it starts from and the unlock flag in the save before and
// after it.
struct UnlockCase {
    int from;
    bool flagBefore;
    bool flagAfter;
};

// Combines the boot helpers of RankTest with a parameter, so each unlock case runs on its own
// freshly booted game.
class OperationUnlockTest : public RankTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(OperationUnlockTest, ReachingRankSevenOrMoreUnlocksTheOperationAndItsTile) {
    const UnlockCase c = GetParam();
    BootAt(c.from, FloorOf(c.from + 1), c.flagBefore);
    GoHome();
    Settle();
    // Fatal, because the flag says nothing about unlocking if the rank-up itself did not happen.
    ASSERT_EQ(Level(), c.from + 1);
    EXPECT_EQ(PlayerData::Save.IsOperationUnlocked, c.flagAfter);
    // Locked or not the tile takes taps (locked, it says from which rank it opens).
    EXPECT_TRUE(Widget<engine::Button>(kTile)->interactable);
    // Asks for the object's own state, since the rank-up window is now current in place of home.
    EXPECT_EQ(game->Find(kTile + "/Lock")->activeSelf(), !c.flagAfter);  // behind the rank-up window
    EXPECT_EQ(game->Find(kTile + "/RankRequired")->activeSelf(), !c.flagAfter);

    game->Restart();
    EXPECT_EQ(PlayerData::Save.Level, c.from + 1);
    EXPECT_EQ(PlayerData::Save.IsOperationUnlocked, c.flagAfter);
}

// 5 to 6 stays locked and 6 to 7 unlocks. From 7 to 8 an open operation stays open, and a save
// that reached 7 without the flag gets it at the next rank-up.
INSTANTIATE_TEST_SUITE_P(Ranks, OperationUnlockTest,
                         ::testing::Values(UnlockCase{5, false, false}, UnlockCase{6, false, true},
                                           UnlockCase{7, true, true}, UnlockCase{7, false, true}));

TEST_F(RankTest, FromSeventeenToEighteenTheBarStaysFullAndNeverAnimatesAgain) {
    BootAt(17, FloorOf(18));
    GoHome();
    Settle();
    EXPECT_EQ(Level(), 18);
    // Elsewhere a rank-up empties the bar for the next span. Rank 18 has no next span, so the bar
    // stays at its end.
    EXPECT_FLOAT_EQ(ExpBar().value(), ExpBar().maxValue());

    int raised = 0;
    // Subscribed only after the last rank-up, so the count covers just the later gain and home
    // visit. Neither may raise the event at the top rank.
    auto kept = PlayerData::OnExpChanged.Subscribe([&raised] { ++raised; });
    PlayerData::SetExp(PlayerData::Exp() + 5000);
    GoHome();
    Settle();
    kept.Drop();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Level(), 18);
    EXPECT_FLOAT_EQ(ExpBar().value(), ExpBar().maxValue());

    // After a restart the full bar must be there at once, without a visit to home to fill it.
    game->Restart();
    EXPECT_FLOAT_EQ(ExpBar().value(), ExpBar().maxValue());
    EXPECT_EQ(game->Text("Game/Windows/ProfileWindow/ProfileMainWindow/Hero/RankName"),
              Data::Config.RankNames[18]);
}

}  // namespace
