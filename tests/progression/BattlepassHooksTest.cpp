// The quest hooks of the fifteen battlepass levels, driven by a table of play events: which case names,
// free and paid cases, exact rarities, contract results and casino profit types each level counts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "progression/EighthLevel.h"
#include "progression/EleventhLevel.h"
#include "progression/FifthLevel.h"
#include "progression/FirstLevel.h"
#include "progression/FourteenthLevel.h"
#include "progression/FourthLevel.h"
#include "progression/LastLevel.h"
#include "progression/NinthLevel.h"
#include "progression/SecondLevel.h"
#include "progression/SeventhLevel.h"
#include "progression/SixthLevel.h"
#include "progression/TenthLevel.h"
#include "progression/ThirdLevel.h"
#include "progression/ThirteenthLevel.h"
#include "progression/TwelfthLevel.h"

namespace {

using R = WeaponRarity;

// Builds the level class for a number from 1 to 15. Id and targets are set afterwards by the
// fixture's Level.
std::unique_ptr<BattlepassLevel> MakeLevel(int number) {
    switch (number) {
        case 1:
            return std::make_unique<FirstLevel>();
        case 2:
            return std::make_unique<SecondLevel>();
        case 3:
            return std::make_unique<ThirdLevel>();
        case 4:
            return std::make_unique<FourthLevel>();
        case 5:
            return std::make_unique<FifthLevel>();
        case 6:
            return std::make_unique<SixthLevel>();
        case 7:
            return std::make_unique<SeventhLevel>();
        case 8:
            return std::make_unique<EighthLevel>();
        case 9:
            return std::make_unique<NinthLevel>();
        case 10:
            return std::make_unique<TenthLevel>();
        case 11:
            return std::make_unique<EleventhLevel>();
        case 12:
            return std::make_unique<TwelfthLevel>();
        case 13:
            return std::make_unique<ThirteenthLevel>();
        case 14:
            return std::make_unique<FourteenthLevel>();
        // Takes 15 and any number outside the cases above, so a wrong number yields the last level
        // and no error.
        default:
            return std::make_unique<LastLevel>();
    }
}

// Sets just the name and the price, the two things by which the rules tell cases apart. A price of
// 0 makes a free case.
Case MakeCase(const std::string& name, float price) {
    Case opened;
    opened.CaseName = name;
    opened.CasePrice = price;
    return opened;
}

// One play event told to a level, and what it must add to the level's three progresses.
struct HookCase {
    int level;
    std::string event;
    // Kept in the table and called long after the loop that made it has ended, so the lambdas
    // capture by value.
    std::function<void(BattlepassLevel&)> tell;
    // An event that must count nothing leaves these at 0.
    float first = 0, second = 0, third = 0;
};

// gtest uses this to print the parameter of a failed test; without it the struct would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const HookCase& c) {
    return out << "level " << c.level << ": " << c.event;
}

// The rules as the operation's authors wrote them, one line per level.
enum class DropFrom { Named, Free, Paid };
// Casino stands for both games, so roulette and crash profits count alike.
enum class Third { Roulette, Crash, Casino, Contract };
// What one level counts. Quest 1 goes by case name on every level, while quest 2 may go by name or
// by price, whatever the name. The contract result is read only where third is Contract.
struct Rule {
    std::vector<std::string> cases;  // openings that count for quest 1
    DropFrom dropFrom;               // where the drop of quest 2 comes from
    R rarity;                        // the exact rarity of quest 2
    Third third;
    R contractResult = R::Common;  // for contract quests
};

// Row i belongs to level i + 1. Quest 2 and a contract quest may ask for different rarities: the
// Arsenal row wants a Mythically drop but a Legendary contract result.
const Rule kRules[15] = {
    {{"Broken Fang"}, DropFrom::Named, R::Rare, Third::Roulette},
    {{"Winter Offensive"}, DropFrom::Named, R::Rare, Third::Roulette},
    {{"Chroma"}, DropFrom::Named, R::Rare, Third::Roulette},
    {{"Breakout"}, DropFrom::Named, R::Mythically, Third::Contract, R::Mythically},
    {{"Prisma"}, DropFrom::Named, R::Mythically, Third::Contract, R::Mythically},
    {{"Arsenal", "Arsenal 2", "Arsenal 3"}, DropFrom::Named, R::Mythically, Third::Contract, R::Legendary},
    {{"Operation Bravo"}, DropFrom::Named, R::Legendary, Third::Crash},
    {{"Ancient"}, DropFrom::Named, R::Legendary, Third::Crash},
    {{"Control"}, DropFrom::Named, R::Legendary, Third::Crash},
    {{"Havoc"}, DropFrom::Named, R::Legendary, Third::Contract, R::Ancient},
    {{"Overpass"}, DropFrom::Free, R::Ancient, Third::Contract, R::Ancient},
    {{"Rising Sun"}, DropFrom::Free, R::Ancient, Third::Contract, R::Ancient},
    {{"St. Marc"}, DropFrom::Paid, R::Ancient, Third::Casino},
    {{"Gods and Monsters"}, DropFrom::Free, R::ExceedinglyRare, Third::Casino},
    {{"Cobblestone"}, DropFrom::Free, R::ExceedinglyRare, Third::Casino},
};

// AddThird takes a pointer, so the skins are static and their addresses stay valid for the whole
// run. There is one per rarity, and the rarity serves as the index, so it must lie below
// kRarityCount.
Weapon& SkinOf(R rarity) {
    static Weapon skins[kRarityCount];
    Weapon& skin = skins[static_cast<int>(rarity)];
    skin.Rarity = rarity;
    return skin;
}

// Relies on the enumerators running from commoner to rarer. The step is not checked against the
// end of the enum.
R Above(R rarity) { return static_cast<R>(static_cast<int>(rarity) + 1); }

// Derives the events of all levels from kRules, both those that must count and near misses that
// must not. It runs while gtest registers the tests, before any SetUp, so it stores plain values
// and lambdas and touches no level or player data.
std::vector<HookCase> Table() {
    std::vector<HookCase> table;
    for (int level = 1; level <= 15; ++level) {
        const Rule& rule = kRules[level - 1];
        // Quest 1: each named case counts one, whatever its price; a name off the list (or in another
        // case) counts nothing.
        for (const std::string& name : rule.cases)
            for (float price : {0.0f, 4.5f})
                table.push_back({level, "opening \"" + name + "\" priced " + std::to_string(price),
                                 [name, price](BattlepassLevel& l) { l.AddFirst(MakeCase(name, price)); },
                                 1});
        // The first name stands for the level wherever one case is enough; the loops over
        // rule.cases cover the others, such as "Arsenal 2".
        const std::string caseName = rule.cases.front();
        std::string lower = caseName;
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, and char may be signed.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        table.push_back({level, "opening \"" + lower + "\"",
                         [lower](BattlepassLevel& l) { l.AddFirst(MakeCase(lower, 0)); }});
        // "Tideline" is on no level's list, so by name it never counts. Quest 2 below uses it to
        // show that price alone decides.
        table.push_back(
            {level, "opening another case", [](BattlepassLevel& l) { l.AddFirst(MakeCase("Tideline", 2)); }});

        // Quest 2: the exact rarity from the right kind of case.
        const R rarity = rule.rarity;
        // Where price decides, the fitting case has a name off the list: level 11 gets "Tideline"
        // at price 0, level 13 gets it at 3.
        Case counting = rule.dropFrom == DropFrom::Named  ? MakeCase(caseName, 3)
                        : rule.dropFrom == DropFrom::Free ? MakeCase("Tideline", 0)
                                                          : MakeCase("Tideline", 3);
        // The reverse of the fitting case. For level 11 this is "Overpass" at price 3: the right
        // name for quest 1, but not free, so its drop must not count for quest 2.
        Case other = rule.dropFrom == DropFrom::Named  ? MakeCase("Tideline", 0)
                     : rule.dropFrom == DropFrom::Free ? MakeCase(caseName, 3)
                                                       : MakeCase(caseName, 0);
        // Each listed name is tried, at price 0, so a named case counts even when it is free.
        if (rule.dropFrom == DropFrom::Named)
            for (const std::string& name : rule.cases)
                table.push_back(
                    {level, "a counted drop from \"" + name + "\"",
                     [name, rarity](BattlepassLevel& l) { l.AddSecond(MakeCase(name, 0), rarity); }, 0, 1});
        else
            table.push_back({level, "a counted drop from a fitting case",
                             [counting, rarity](BattlepassLevel& l) { l.AddSecond(counting, rarity); }, 0,
                             1});
        // The wanted rarity is not a minimum: a level asking for Rare ignores the next rarer drop
        // as well as the one below.
        table.push_back({level, "a rarer drop from a fitting case",
                         [counting, rarity](BattlepassLevel& l) { l.AddSecond(counting, Above(rarity)); }});
        table.push_back(
            {level, "a commoner drop from a fitting case", [counting, rarity](BattlepassLevel& l) {
                 l.AddSecond(counting, static_cast<R>(static_cast<int>(rarity) - 1));
             }});
        table.push_back({level, "the rarity from a case that does not fit",
                         [other, rarity](BattlepassLevel& l) { l.AddSecond(other, rarity); }});

        // Quest 3: profits of the casino games it names, contracts of the exact result rarity.
        const bool roulette = rule.third == Third::Roulette || rule.third == Third::Casino;
        // A Casino rule makes both flags true, a Contract rule neither.
        const bool crash = rule.third == Third::Crash || rule.third == Third::Casino;
        // Casino progress grows by the amount won, not by one per win. Every level is told of both
        // games, and those that do not count a game expect 0 from it.
        table.push_back({level, "a roulette win of 60",
                         [](BattlepassLevel& l) { l.AddThird(60.0f, ThirdQuestType::Roullette); }, 0, 0,
                         roulette ? 60.0f : 0.0f});
        table.push_back({level, "a crash cash-out of 12.5",
                         [](BattlepassLevel& l) { l.AddThird(12.5f, ThirdQuestType::Crash); }, 0, 0,
                         crash ? 12.5f : 0.0f});
        if (rule.third == Third::Contract) {
            // Copied into a local because the lambdas outlive this pass of the loop. A contract
            // adds 1, however much the skin is worth.
            const R result = rule.contractResult;
            table.push_back(
                {level, "a contract of the named result",
                 [result](BattlepassLevel& l) { l.AddThird(&SkinOf(result), ThirdQuestType::Contract); }, 0,
                 0, 1});
            // As with drops, a better result than the named one does not count.
            table.push_back({level, "a contract of a rarer result", [result](BattlepassLevel& l) {
                                 l.AddThird(&SkinOf(Above(result)), ThirdQuestType::Contract);
                             }});
        } else {
            // Levels with casino quests must ignore contracts, so they are told of the three
            // results that the contract levels ask for.
            for (R result : {R::Mythically, R::Legendary, R::Ancient})
                table.push_back({level, "a contract", [result](BattlepassLevel& l) {
                                     l.AddThird(&SkinOf(result), ThirdQuestType::Contract);
                                 }});
        }
    }
    return table;
}

// Each test starts and ends with fresh player data, because Data and PlayerData are static and
// shared by all tests in the program.
class BattlepassHooks : public ::testing::TestWithParam<HookCase> {
protected:
    void SetUp() override {
        Data::Reset();
        PlayerData::Reset();
    }
    void TearDown() override { PlayerData::Reset(); }

    // A level with Id level - 1 and targets far away, so every event is counted.
    static std::unique_ptr<BattlepassLevel> Level(int number) {
        auto level = MakeLevel(number);
        // The Id picks the record in BPProgress that the hooks write to, so level 1 uses record 0.
        level->Id = number - 1;
        // The table's largest single event adds 60, far below 1000, so no quest closes before its
        // event is counted.
        level->FirstTarget = level->SecondTarget = level->ThirdTarget = 1000;
        return level;
    }
};

TEST_P(BattlepassHooks, EachLevelCountsExactlyItsOwnEvents) {
    const HookCase& c = GetParam();
    auto level = Level(c.level);
    c.tell(*level);
    const auto& progress = PlayerData::Save.BPProgress;
    // Goes through the records of all levels, so an event that lands in a neighbour's record is
    // caught too.
    for (std::size_t i = 0; i < progress.size(); ++i) {
        const bool own = static_cast<int>(i) == c.level - 1;
        EXPECT_FLOAT_EQ(progress[i].FirstProgress, own ? c.first : 0) << "record " << i;
        EXPECT_FLOAT_EQ(progress[i].SecondProgress, own ? c.second : 0) << "record " << i;
        EXPECT_FLOAT_EQ(progress[i].ThirdProgress, own ? c.third : 0) << "record " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(FifteenLevels, BattlepassHooks, ::testing::ValuesIn(Table()));

// The TEST_F tests share the fixture but get no parameter, so they must not call GetParam.
TEST_F(BattlepassHooks, AQuestStopsCountingAtItsTargetButTheLastEventMayCarryItPast) {
    auto level = Level(1);
    level->FirstTarget = 2;
    level->ThirdTarget = 50;
    auto& progress = PlayerData::Save.BPProgress[0];
    // The first two openings reach the target of 2 and the other three are ignored.
    for (int i = 0; i < 5; ++i) level->AddFirst(MakeCase("Broken Fang", 0));
    EXPECT_FLOAT_EQ(progress.FirstProgress, 2);
    EXPECT_TRUE(level->CheckFirst());

    // Progress is compared with the target before adding. 30 is below 50, so 45.5 is added in full
    // and gives 75.5; that is past the target, so the 60 is dropped.
    level->AddThird(30.0f, ThirdQuestType::Roullette);
    level->AddThird(45.5f, ThirdQuestType::Roullette);
    level->AddThird(60.0f, ThirdQuestType::Roullette);
    EXPECT_FLOAT_EQ(progress.ThirdProgress, 75.5f);
    EXPECT_TRUE(level->CheckThird());
    EXPECT_FALSE(level->IsComplete());  // quest 2 is still open
}

TEST_F(BattlepassHooks, ALevelIsCompleteOnlyWhenAllThreeQuestsReachTheirTargets) {
    struct Case3 {
        float first, second, third;
        bool complete;
    };
    // Reaching a target exactly or passing it completes a quest, while 4.999 of 5 does not:
    // nothing is rounded up.
    for (const Case3& c : {Case3{5, 5, 5, true}, Case3{4.99f, 5, 5, false}, Case3{5, 4, 5, false},
                           Case3{5, 5, 4.999f, false}, Case3{9, 7, 80, true}}) {
        auto level = Level(3);
        level->FirstTarget = level->SecondTarget = level->ThirdTarget = 5;
        // Written straight into the record of level 3, past the hooks, which would stop adding
        // once a target is reached.
        PlayerData::Save.BPProgress[2] = {c.first, c.second, c.third};
        EXPECT_EQ(level->IsComplete(), c.complete) << c.first << " " << c.second << " " << c.third;
    }
}

TEST_F(BattlepassHooks, ALevelWithoutAProgressRecordCountsNothingAndIsNeverComplete) {
    auto level = Level(1);
    // The fifteen levels use Ids 0 to 14, so 15 is the first without a record.
    level->Id = 15;
    // A progress of 0 would already meet a target of 0, so a false CheckFirst can come only from
    // the missing record.
    level->FirstTarget = 0;
    level->AddFirst(MakeCase("Broken Fang", 0));
    EXPECT_FALSE(level->CheckFirst());
    // The opening must not end up in another level's record either.
    for (const auto& record : PlayerData::Save.BPProgress) EXPECT_FLOAT_EQ(record.FirstProgress, 0);
}

}  // namespace
