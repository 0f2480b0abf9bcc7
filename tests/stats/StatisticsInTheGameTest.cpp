// The recorder in the booted game: an opening, its drop and its sale reach the tab and stats.json; the
// file never touches the save, and a damaged one costs only the statistics.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cases/CaseTestKit.h"
#include "data/CatalogueFixture.h"
#include "engine/Engine.h"
#include "engine/FiniteDraw.h"
#include "stats/Statistics.h"
#include "stats/StatsFile.h"

namespace {

using namespace casekit;
namespace fs = std::filesystem;

// Plays the booted game on a data folder and follows the statistics from the live record to the
// page and to stats.json. The first two tests produce their entries by tapping through the game.
// The last two boot twice on one temporary folder: the first game leaves its files and quits, the
// test then replaces stats.json, and the second game has to cope with what it finds. The recorder
// is reached through its singleton, so it belongs to the game that is currently running.
const std::string kStats = "Game/Windows/ProfileWindow/ProfileStatsWindow";

// Reads in binary mode, so that the text holds the file's bytes unchanged. A file that cannot be
// opened gives an empty text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(StatisticsInTheGame, AnOpeningAndItsSaleReachTheTabAndTheFile) {
    TestGame game;
    game.Frames(2);
    ShowCase(game, "Chroma");
    // Set rather than earned, so that the money for the opening shows up in no source's flow.
    PlayerData::SetMoney(50);
    game.Tap(kInfo + "/OpenButton");
    RunUntilStopped(game);
    game.Tap(kDrop + "/SellButton");
    game.Advance(0.5);

    const StatsRecord& record = Statistics::Instance->Record();
    EXPECT_EQ(record.openingsByCase.at("Chroma"), 1);
    // Asserted, because the sale is compared with the first entry further down and an empty list
    // must not be indexed.
    ASSERT_EQ(record.dearest.size(), 1u);
    // The opening is what it cost, the sale what it brought: two sources, nothing booked twice.
    const auto& openings = record.flows[static_cast<int>(StatSource::CaseOpenings)];
    const auto& sales = record.flows[static_cast<int>(StatSource::CaseSales)];
    EXPECT_FLOAT_EQ(static_cast<float>(openings.lost), FindCase("Chroma")->CasePrice);
    EXPECT_EQ(openings.won, 0);
    EXPECT_EQ(sales.lost, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(sales.won), record.dearest[0].price);
    // The last point of the balance line has to be the balance after the sale, not after the
    // opening.
    EXPECT_EQ(record.balance.back().balance, PlayerData::Money());

    // The case view has to be left first, since the profile is reached from the home window's
    // navigation.
    game.Tap(kCaseView + "/TopBar/BackButton");
    game.Advance(0.5);
    game.Tap("Game/Windows/HomeWindow/Navigation/ProfileNav");
    game.Advance(0.5);
    game.Tap("Game/Windows/ProfileWindow/ProfileMainWindow/StatisticsButton");
    game.Advance(0.5);
    EXPECT_TRUE(game.Shown(kStats + "/Charts"));
    EXPECT_EQ(game.Text(kStats + "/Charts/Content/CasesCard/Case0/Name"), "Chroma");
    EXPECT_EQ(game.Text(kStats + "/Charts/Content/CasesCard/Case0/Value"), "1");
    EXPECT_FALSE(game.Shown(kStats + "/Charts/Content/Empty"));

    // Pausing makes the game write its files, so they are read only after it.
    game.Pause();
    const std::string save = ReadText(game.SavePath());
    EXPECT_EQ(save.find("OpeningsByCase"), std::string::npos) << "the history stays out of the save";
    const StatsRecord written = StatsFile::Load(game.DataDir() / "stats.json");
    // Comparing the texts covers everything the file format writes in one check, and includes the
    // way back through Load.
    EXPECT_EQ(StatsFile::ToText(written), StatsFile::ToText(record));

    // Reset asks first; Cancel keeps everything.
    game.Tap(kStats + "/ResetButton");
    game.Advance(0.2);
    ASSERT_TRUE(game.Shown("Game/Messages/ConfirmPanel"));
    EXPECT_EQ(game.Text("Game/Messages/ConfirmPanel/Card/Question"),
              "Reset all statistics? The charts start again from nothing.");
    game.Tap("Game/Messages/ConfirmPanel/Card/CancelButton");
    game.Advance(0.2);
    EXPECT_FALSE(Statistics::Instance->Record().openingsByCase.empty());
    // Cancel has closed the question, so the reset is asked for again before Yes.
    game.Tap(kStats + "/ResetButton");
    game.Advance(0.2);
    game.Tap("Game/Messages/ConfirmPanel/Card/YesButton");
    game.Advance(0.2);
    EXPECT_TRUE(Statistics::Instance->Record().openingsByCase.empty());
    EXPECT_TRUE(game.Shown(kStats + "/Charts/Content/Empty"));
    // The file is emptied by the reset itself; no pause lies in between that could have written
    // it.
    EXPECT_TRUE(StatsFile::Load(game.DataDir() / "stats.json").openingsByCase.empty());
}

TEST(StatisticsInTheGame, ASponsorVisitIsBookedAsSponsorMoneyAndMovesTheBalanceLine) {
    TestGame game;
    game.Frames(2);
    game.Tap("Game/Windows/HomeWindow/Navigation/SpecialCaseNav");
    game.Advance(0.5);
    // Taken just before the tap, so that the 200 can be checked both as sponsor money and as the
    // rise of the balance line.
    const float before = PlayerData::Money();
    game.Tap(kSpecial + "/SponsorButton");
    game.Frames(1);
    const StatsRecord& record = Statistics::Instance->Record();
    EXPECT_EQ(record.flows[static_cast<int>(StatSource::Sponsor)].won, 200);
    EXPECT_EQ(record.balance.back().balance, before + 200);
}

// Balance points at the float limits once made the chart's span endless and the renderer crash: the
// page draws only finite commands, whatever the file holds.
TEST(StatisticsInTheGame, BalancePointsAtTheFloatLimitsDrawAFiniteChart) {
    TempFolder folder;
    {
        // The inner scope ends this game before the second one boots on the same folder.
        TestGame first({.dataDir = folder.Path()});
        first.Quit();
    }
    StatsRecord record;
    record.balanceSteps = 3;
    // Each value fits a float, but the distance between the first two is 6.8e38, about twice the
    // largest float. The 7.25 is there to be found in the written text.
    record.balance = {{0, 3.4e38f}, {1, -3.4e38f}, {2, 7.25f}};
    std::string error;
    ASSERT_TRUE(StatsFile::Write(folder.Path() / "stats.json", record, error)) << error;
    std::string text = ReadText(folder.Path() / "stats.json");
    // A hand-edited point beyond any float.
    const auto at = text.find("7.25");
    ASSERT_NE(at, std::string::npos) << text;
    // Replaces exactly the four characters of 7.25. 1e300 is a valid double, but far too large for
    // a float.
    text.replace(at, 4, "1e300");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the next game reads it.
    std::ofstream(folder.Path() / "stats.json", std::ios::binary | std::ios::trunc) << text;

    TestGame game({.dataDir = folder.Path()});
    game.Tap("Game/Windows/HomeWindow/Navigation/ProfileNav");
    game.Advance(0.5);
    game.Tap("Game/Windows/ProfileWindow/ProfileMainWindow/StatisticsButton");
    game.Advance(0.5);
    ASSERT_TRUE(game.Shown(kStats + "/Charts"));
    engine::DrawList list;
    // Collects the draw commands of the open page, so that their numbers can be checked without
    // looking at a picture.
    game.Engine().BuildDrawList(list);
    EXPECT_TRUE(engine::AllFinite(list));
}

TEST(StatisticsInTheGame, ADamagedStatisticsFileCostsOnlyTheStatistics) {
    TempFolder folder;
    {
        TestGame first({.dataDir = folder.Path()});
        first.Frames(2);
        // An amount other than the starting balance, which shows later that the save was really
        // loaded and not begun anew.
        PlayerData::SetMoney(321);
        first.Quit();
    }
    // Truncates the good file and leaves text that cannot be parsed, while save.json beside it
    // stays as the first game wrote it.
    std::ofstream(folder.Path() / "stats.json", std::ios::binary | std::ios::trunc) << "{ not json";
    TestGame game({.dataDir = folder.Path()});
    game.Frames(2);
    EXPECT_EQ(PlayerData::Money(), 321);
    EXPECT_TRUE(Statistics::Instance->Record().openingsByCase.empty());
    EXPECT_TRUE(fs::exists(folder.Path() / "save.json"));
}

}  // namespace
