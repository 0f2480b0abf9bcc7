// Statistics record and file: bounded history, the ten dearest drops, and a file that can only cost the
// statistics.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/CatalogueFixture.h"
#include "stats/StatsFile.h"
#include "stats/StatsRecord.h"

namespace {

// Feeds the record far more points than it may hold, to show that old ones are thinned out rather
// than cut off at either end: step 0 and step 99,999 must both survive.
TEST(StatsRecord, BalanceSeriesStaysBoundedAndKeepsFirstAndNewestPoints) {
    StatsRecord record;
    // Whole numbers below 2^24 are exact in a float, so the newest balance can be compared with
    // 99,999 by plain equality.
    for (int i = 0; i < 100'000; ++i) record.AddBalance(static_cast<float>(i));
    EXPECT_LE(record.balance.size(), StatsRecord::MAX_BALANCE_POINTS);
    EXPECT_GT(record.balance.size(), StatsRecord::MAX_BALANCE_POINTS / 2);
    EXPECT_EQ(record.balance.front().step, 0);
    EXPECT_EQ(record.balance.back().step, 99'999);
    EXPECT_EQ(record.balance.back().balance, 99'999.0f);
    for (std::size_t i = 1; i < record.balance.size(); ++i)
        ASSERT_LT(record.balance[i - 1].step, record.balance[i].step);
}

TEST(StatsRecord, KeepsTheTenDearestDropsDearestFirstAndCountsEveryRarity) {
    StatsRecord record;
    // Prices run 0 to 16 and then 0 to 12 again, so the ten kept are 16, 15, 14, 13 and then 12,
    // 11 and 10 twice each. Ties are therefore part of the list, which is why the order check
    // below allows equal neighbours.
    for (int i = 0; i < 30; ++i)
        record.AddDrop(
            {"Skin " + std::to_string(i), static_cast<WeaponRarity>(i % 3), static_cast<float>(i % 17)});
    ASSERT_EQ(record.dearest.size(), StatsRecord::DEAREST_COUNT);
    EXPECT_EQ(record.dearest.front().price, 16);
    EXPECT_EQ(record.dearest.front().name, "Skin 16");  // the first of the two at 16
    for (std::size_t i = 1; i < record.dearest.size(); ++i)
        EXPECT_GE(record.dearest[i - 1].price, record.dearest[i].price);
    // Rarities 0, 1 and 2 get ten drops each; the sum shows that drops too cheap for the list are
    // still counted.
    EXPECT_EQ(record.dropsByRarity[0] + record.dropsByRarity[1] + record.dropsByRarity[2], 30);
}

TEST(StatsRecord, MoneyWonAndLostAreKeptApartPerSource) {
    StatsRecord record;
    // The sign picks the side: -10 is stored as 10 under lost, and the later 25 goes to won
    // without being netted to 15.
    record.AddMoney(StatSource::Roulette, -10);
    record.AddMoney(StatSource::Roulette, 25);
    record.AddMoney(StatSource::Sponsor, 200);
    EXPECT_EQ(record.flows[static_cast<int>(StatSource::Roulette)].won, 25);
    EXPECT_EQ(record.flows[static_cast<int>(StatSource::Roulette)].lost, 10);
    EXPECT_EQ(record.flows[static_cast<int>(StatSource::Sponsor)].won, 200);
}

TEST(StatsFile, RoundTripsAWholeRecord) {
    TempFolder folder;
    StatsRecord record;
    record.AddBalance(100);
    record.AddBalance(97.5f);
    record.AddDrop({"Rifle | Blue", WeaponRarity::Legendary, 12.5f});
    record.AddMoney(StatSource::Crash, -3);
    record.openingsByCase["Chroma"] = 4;
    std::string error;
    ASSERT_TRUE(StatsFile::Write(folder.Path() / "stats.json", record, error)) << error;
    const StatsRecord read = StatsFile::Load(folder.Path() / "stats.json");
    EXPECT_EQ(StatsFile::ToText(read), StatsFile::ToText(record));
    EXPECT_EQ(read.openingsByCase.at("Chroma"), 4);
    ASSERT_EQ(read.dearest.size(), 1u);
    EXPECT_EQ(read.dearest[0].rarity, WeaponRarity::Legendary);
}

// The index becomes the first total, which lets a test tell which battle it is looking at, and
// even indices are won. One opponent goes with two totals because the player has one too.
StatsRecord::Battle MakeBattle(int index) {
    return {{"Chroma", "Prisma"}, {"Marlow"}, {static_cast<double>(index), 2.5}, index % 2 == 0, 8.48, 3};
}

TEST(StatsRecord, KeepsTheLastTwentyBattlesNewestFirst) {
    StatsRecord record;
    for (int i = 0; i < 25; ++i) record.AddBattle(MakeBattle(i));
    ASSERT_EQ(record.battles.size(), StatsRecord::BATTLE_COUNT);
    // Battles 0 to 24 go in and twenty stay, so 24 is in front and 5 is the oldest left.
    EXPECT_EQ(record.battles.front().totals[0], 24);
    EXPECT_EQ(record.battles.back().totals[0], 5);
}

TEST(StatsFile, RoundTripsTheBattlesAndRefusesMoreThanItKeeps) {
    StatsRecord record;
    for (int i = 0; i < 3; ++i) record.AddBattle(MakeBattle(i));
    StatsRecord read;
    ASSERT_TRUE(StatsFile::FromText(StatsFile::ToText(record), read));
    ASSERT_EQ(read.battles.size(), 3u);
    // Newest first, the three battles stand as 2, 1, 0, so place 1 holds index 1, an odd one and
    // thus lost.
    EXPECT_EQ(read.battles[1].cases, (std::vector<std::string>{"Chroma", "Prisma"}));
    EXPECT_EQ(read.battles[1].opponents, (std::vector<std::string>{"Marlow"}));
    EXPECT_EQ(read.battles[1].totals, (std::vector<double>{1, 2.5}));
    EXPECT_FALSE(read.battles[1].won);
    EXPECT_EQ(StatsFile::ToText(read), StatsFile::ToText(record));

    // Written by hand: longer than the game keeps, or totals that do not match the players.
    nlohmann::json text = nlohmann::json::parse(StatsFile::ToText(record));
    nlohmann::json tooMany = text;
    for (int i = 0; i < 21; ++i) tooMany["Battles"].push_back(text["Battles"][0]);
    nlohmann::json mismatched = text;
    mismatched["Battles"][0]["Totals"] = {1.0};
    // The target starts with one battle, so the size check shows that a refused text leaves the
    // battles it already had in place.
    for (const auto& damaged : {tooMany, mismatched}) {
        StatsRecord kept;
        kept.AddBattle(MakeBattle(7));
        EXPECT_FALSE(StatsFile::FromText(damaged.dump(), kept));
        EXPECT_EQ(kept.battles.size(), 1u);
    }
    // A file from before the battles reads as none.
    nlohmann::json older = text;
    older.erase("Battles");
    StatsRecord fromOlder;
    ASSERT_TRUE(StatsFile::FromText(older.dump(), fromOlder));
    EXPECT_TRUE(fromOlder.battles.empty());
}

TEST(StatsFile, AFileAsTheEarlierWriterLaidItOutStillReads) {
    // Members in name order, whole amounts with ".0", a float balance as its double.
    const std::string earlier =
        R"({"Balance":[[0,100.0],[1,91.02999877929688]],"BalanceSteps":2,"Battles":[{"Cases":["Chroma"],)"
        R"("Opponents":["Marlow"],"Paid":8.48,"Totals":[1.0,2.5],"Won":true,"Worth":3.0}],)"
        R"("Dearest":[{"Name":"AK | Ember","Price":12.5,"Rarity":3}],"DropsByRarity":[1,0,0,1,0,0,0,0],)"
        R"("Flows":{"Case sales":{"Lost":0.0,"Won":12.5},"Upgrader":{"Lost":3.0,"Won":0.0}},)"
        R"("OpeningsByCase":{"Chroma":2}})";
    StatsRecord read;
    ASSERT_TRUE(StatsFile::FromText(earlier, read));
    ASSERT_EQ(read.balance.size(), 2u);
    EXPECT_EQ(read.balance[1].step, 1);
    // The long decimal in the text is how 91.03f looks once widened to a double, so reading it
    // back into a float must give 91.03f again.
    EXPECT_FLOAT_EQ(read.balance[1].balance, 91.03f);
    EXPECT_EQ(read.balanceSteps, 2);
    ASSERT_EQ(read.battles.size(), 1u);
    EXPECT_TRUE(read.battles[0].won);
    EXPECT_EQ(read.battles[0].totals, (std::vector<double>{1, 2.5}));
    ASSERT_EQ(read.dearest.size(), 1u);
    EXPECT_EQ(read.dearest[0].name, "AK | Ember");
    EXPECT_EQ(read.dropsByRarity[3], 1);
    EXPECT_EQ(read.openingsByCase.at("Chroma"), 2);
    // What it writes now reads back to the same record and the same bytes.
    StatsRecord again;
    ASSERT_TRUE(StatsFile::FromText(StatsFile::ToText(read), again));
    EXPECT_EQ(StatsFile::ToText(again), StatsFile::ToText(read));
    EXPECT_FLOAT_EQ(again.balance[1].balance, read.balance[1].balance);
}

TEST(StatsFile, ANameThatIsNotUtf8IsWrittenWithTheReplacementCharacter) {
    StatsRecord record;
    // Neither \xff nor \xfe can occur in UTF-8, so each becomes its own replacement character. The
    // literal is split because E is a hex digit and would otherwise be taken into the \xfe escape.
    record.AddDrop(
        {"AK | \xff\xfe"
         "Ember",
         WeaponRarity::Rare, 4});
    StatsRecord read;
    ASSERT_TRUE(StatsFile::FromText(StatsFile::ToText(record), read));
    ASSERT_EQ(read.dearest.size(), 1u);
    EXPECT_EQ(read.dearest[0].name,
              "AK | \xef\xbf\xbd\xef\xbf\xbd"
              "Ember");
}

TEST(StatsFile, MissingOrUnreadableFilesGiveEmptyStatistics) {
    TempFolder folder;
    const auto path = folder.Path() / "stats.json";
    EXPECT_TRUE(StatsFile::Load(path).balance.empty());
    // The last two entries are well-formed JSON with a bad part: two rarity counters where eight
    // are written, and a rarity of 9. The first of them also has a valid balance point, so a
    // reader that kept what it had read so far would fail the check.
    const std::string damaged[] = {
        "",
        "{",
        "[]",
        "null",
        R"({"BalanceSteps": "x"})",
        R"({"BalanceSteps":1,"Balance":[[0,1]],"DropsByRarity":[1,2],"OpeningsByCase":{},"Flows":{},"Dearest":[]})",
        R"({"BalanceSteps":1,"Balance":[],"DropsByRarity":[0,0,0,0,0,0,0,0],"OpeningsByCase":{},"Flows":{},)"
        R"("Dearest":[{"Name":"x","Rarity":9,"Price":1}]})",
    };
    for (const std::string& text : damaged) {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Load opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        const StatsRecord read = StatsFile::Load(path);
        EXPECT_TRUE(read.balance.empty() && read.dearest.empty() && read.dropsByRarity[0] == 0) << text;
    }
}

}  // namespace
