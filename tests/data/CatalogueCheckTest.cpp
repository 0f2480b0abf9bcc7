// The data check: proves, on the authored assets, every assumption the game makes of its catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <typeinfo>

#include "cases/DropOdds.h"
#include "data/CatalogueReader.h"
#include "data/Data.h"
#include "data/SkinInstances.h"
#include "engine/Assets.h"
#include "engine/services/Device.h"
#include "progression/CatalogueKinds.h"
#include "progression/CollectorAchievement.h"
#include "progression/GamblerAchievement.h"
#include "progression/OpenedCasesAchievement.h"
#include "progression/ToGlobalAchievement.h"
#include "shop/ShopBlock.h"

namespace {

namespace fs = std::filesystem;
using R = WeaponRarity;

const char* const kCaseFolders[] = {"Cases", "NewCases", "SpecialCases"};

// The number serves both for arithmetic on neighbouring rarities and as the index into Shares, so
// it has to stay within 0 to kRarityCount - 1.
int Rank(R rarity) { return static_cast<int>(rarity); }
float Mid(const Weapon& skin) { return (skin.PriceInterval.MinPrice + skin.PriceInterval.MaxPrice) * 0.5f; }
// Takes a negative price as free too; CasesNamesAndPrices then insists on exactly 0.
bool IsFree(const Case& c) { return c.CasePrice <= 0; }

// Hands out plain pointers to cases that Data owns, so they must not be kept beyond the
// Data::Reset in TearDownTestSuite. The order is that of kCaseFolders, then that of each folder.
std::vector<const Case*> AllCases() {
    std::vector<const Case*> cases;
    for (const char* folder : kCaseFolders)
        for (const auto& c : Data::CasesIn(folder)) cases.push_back(c.get());
    return cases;
}
// Gives the first match in AllCases order, or null when no case has the name; callers test for
// null.
const Case* CaseNamed(const std::string& name) {
    for (const Case* c : AllCases())
        if (c->CaseName == name) return c;
    return nullptr;
}
std::pair<R, R> Span(const Case& c) {
    // Starts inverted, so the first skin sets both ends. A case without skins keeps low at
    // Immortal and high at Common, which is why the rarity test asserts that Weapons is not empty
    // before it calls this.
    R low = R::Immortal, high = R::Common;
    for (const auto& skin : c.Weapons) {
        low = std::min(low, skin->Rarity);
        high = std::max(high, skin->Rarity);
    }
    return {low, high};
}
// How many of the 1,000 rolls give each rarity when the case is opened with threshold T.
std::vector<int> Shares(const Case& c, int threshold) {
    std::vector<int> shares(kRarityCount, 0);
    const auto [low, high] = Span(c);
    // Counts outcomes by trying each roll once, with no randomness, so the result is exact and
    // repeatable. A roll that yields no rarity is not counted, and the shares may then sum to less
    // than DropOdds::ROLLS.
    for (int roll = 0; roll < DropOdds::ROLLS; ++roll)
        if (auto rarity = DropOdds::RarityForRoll(low, high, threshold, roll)) ++shares[Rank(*rarity)];
    return shares;
}
// Drops of this rarity happen in normal openings (and so in every kind of opening).
bool CanDrop(const Case& c, R rarity) { return Shares(c, 780)[Rank(rarity)] > 0; }

// Loads the catalogue once for the whole suite, and the tests only read it. A load error is caught
// and kept in _initializeError, so that SetUp can report its text in each test.
class CatalogueCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The root has to be set before Initialize, which loads the catalogue from the assets.
        engine::Assets::SetRoot(LOOTLINE_ASSET_DIR);
        Data::Reset();
        try {
            Data::Initialize(CatalogueKinds());
        } catch (const std::exception& error) {
            _initializeError = error.what();
        }
    }
    static void TearDownTestSuite() { Data::Reset(); }
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to read a
    // half-loaded catalogue.
    void SetUp() override { ASSERT_EQ(_initializeError, "") << "the catalogue does not load"; }

    static inline std::string _initializeError;
};

TEST_F(CatalogueCheck, EveryAssetLoads) {
    // A walk over the case files that stops early does not throw out of Initialize; it leaves its
    // message here, so it needs a check of its own.
    EXPECT_EQ(Data::CaseWalkError(), "") << "a case file stopped the walk";
    // The configuration is the only asset at the data root, so "the first" is never a surprise.
    const auto root = engine::Assets::LoadAll("");
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(root[0].name, "Config");
    std::size_t files = 0;
    for (const char* folder : kCaseFolders) files += engine::Assets::LoadAll(folder).size();
    // Compares the cases held by Data with the assets found in the same folders: a file that was
    // skipped makes the counts differ even if nothing reported an error.
    EXPECT_EQ(AllCases().size(), files);
    EXPECT_NO_THROW(ShopBlock::LoadAll());
    EXPECT_NO_THROW(CatalogueReader::LoadLinks());
}

TEST_F(CatalogueCheck, CasesNamesAndPrices) {
    EXPECT_GE(Data::CasesIn("Cases").size() + Data::CasesIn("NewCases").size(), 20u);
    // The cases the battlepass quests name, each exactly once.
    for (const char* name : {"Broken Fang", "Winter Offensive", "Chroma", "Breakout", "Prisma", "Arsenal",
                             "Arsenal 2", "Arsenal 3", "Operation Bravo", "Ancient", "Control", "Havoc",
                             "Overpass", "Rising Sun", "St. Marc", "Gods and Monsters", "Cobblestone"}) {
        const auto cases = AllCases();
        // Counting, rather than looking the name up with CaseNamed, also catches a name used by
        // two cases, where the lookup would quietly take the first.
        const auto count =
            std::count_if(cases.begin(), cases.end(), [&](const Case* c) { return c->CaseName == name; });
        EXPECT_EQ(count, 1) << name;
    }
    // The sponsored special case is the first of its folder.
    ASSERT_FALSE(Data::CasesIn("SpecialCases").empty());
    // Position matters here: the price check below also takes element 0 of this folder as the
    // sponsored case and leaves it out.
    EXPECT_EQ(Data::CasesIn("SpecialCases")[0]->CaseName, "Tollbrook");

    std::set<std::string> collections;
    // A set keeps equal prices once and in rising order, so its size counts distinct prices and
    // its two ends are the cheapest and the dearest.
    std::set<float> paidPrices;
    int free = 0;
    for (const Case* c : AllCases()) {
        EXPECT_TRUE(collections.insert(c->CollectionName).second)
            << "collection named twice: " << c->CollectionName;
        EXPECT_FALSE(c->CaseName.empty());
        if (IsFree(*c)) {
            ++free;
            EXPECT_EQ(c->CasePrice, 0) << c->CaseName << ": a free case costs exactly 0";
        } else if (c != Data::CasesIn("SpecialCases")[0].get()) {
            paidPrices.insert(c->CasePrice);
        }
    }
    EXPECT_GE(free, 2);
    // Fatal, because the comparison of the two ends dereferences iterators that an empty set does
    // not have.
    ASSERT_GE(paidPrices.size(), 4u) << "paid cases over a range of prices";
    // The dearest paid case costs at least five times the cheapest: with a cheapest of 20, some
    // case must cost 100 or more.
    EXPECT_GE(*paidPrices.rbegin(), 5 * *paidPrices.begin());
}

TEST_F(CatalogueCheck, EveryCaseSpansContiguousRaritiesThatCanAllDrop) {
    int immortal = 0;
    for (const Case* c : AllCases()) {
        SCOPED_TRACE(c->CaseName);
        ASSERT_FALSE(c->Weapons.empty());
        const auto [low, high] = Span(*c);
        EXPECT_GE(high, R::Ancient) << "its highest rarity must reach Ancient";
        // The span counts both ends, so a difference of 5 means six rarities: ranks 1 to 6 pass,
        // ranks 0 to 6 fail.
        EXPECT_LE(Rank(high) - Rank(low), 5) << "at most six rarities, or the rarest never gets a roll";
        // Visits each rank between the ends, so a gap fails. A case with skins of ranks 2, 3 and 5
        // is reported for rank 4.
        for (int r = Rank(low); r <= Rank(high); ++r)
            EXPECT_TRUE(std::any_of(c->Weapons.begin(), c->Weapons.end(),
                                    [&](const WeaponPtr& s) { return Rank(s->Rarity) == r; }))
                << "no skin of rarity " << r;
        // Normal openings, and advert openings with either threshold the first skin may choose.
        for (int threshold : {780, 760, 650}) {
            // Simulates all rolls for this threshold; one roll in the thousand is enough for a
            // rarity to count as reachable.
            const auto shares = Shares(*c, threshold);
            for (int r = Rank(low); r <= Rank(high); ++r)
                EXPECT_GT(shares[r], 0) << "rarity " << r << " never drops at threshold " << threshold;
        }
        // The comparison binds tighter than +=, so this adds 1 for a case that reaches Immortal
        // and 0 otherwise.
        immortal += high == R::Immortal;
    }
    EXPECT_GE(immortal, 2) << "Immortal skins in a few cases";
}

TEST_F(CatalogueCheck, BattlepassQuestDropsArePossible) {
    // Quest 2 of levels 1 to 10: a drop of an exact rarity from the named cases.
    const struct {
        std::vector<const char*> cases;
        R rarity;
    } quests[] = {
        {{"Broken Fang"}, R::Rare},
        {{"Winter Offensive"}, R::Rare},
        {{"Chroma"}, R::Rare},
        {{"Breakout"}, R::Mythically},
        {{"Prisma"}, R::Mythically},
        {{"Arsenal", "Arsenal 2", "Arsenal 3"}, R::Mythically},
        {{"Operation Bravo"}, R::Legendary},
        {{"Ancient"}, R::Legendary},
        {{"Control"}, R::Legendary},
        {{"Havoc"}, R::Legendary},
    };
    for (const auto& quest : quests) {
        bool possible = false;
        // One case that can drop the rarity is enough for the quest. An unknown name adds nothing,
        // so a quest whose names are all unknown leaves possible false and fails below.
        for (const char* name : quest.cases)
            if (const Case* c = CaseNamed(name)) possible = possible || CanDrop(*c, quest.rarity);
        EXPECT_TRUE(possible) << quest.cases[0] << " cannot drop rarity " << Rank(quest.rarity);
    }
    // Levels 11 to 15: Ancient from a free case, Ancient from a paid case, ExceedinglyRare from a free case.
    const auto any = [](bool wantFree, R rarity) {
        const auto cases = AllCases();
        // Both conditions must hold for the same case: a free case without the rarity and a paid
        // case with it do not satisfy a quest for free cases.
        return std::any_of(cases.begin(), cases.end(),
                           [&](const Case* c) { return IsFree(*c) == wantFree && CanDrop(*c, rarity); });
    };
    EXPECT_TRUE(any(true, R::Ancient));
    EXPECT_TRUE(any(false, R::Ancient));
    EXPECT_TRUE(any(true, R::ExceedinglyRare));
}

TEST_F(CatalogueCheck, SkinsAreDistinctAndPricesRiseWithRarity) {
    EXPECT_GE(Data::AllWeapons.size(), 250u);
    std::set<std::string> ids;
    // Starts with the picture of Howl, which is not among AllWeapons, so a catalogue skin that
    // reuses it fails as a duplicate as well.
    std::set<engine::Sprite> pictures{Data::Config.Howl->SkinSprite};
    // Holds the sum of mid prices and the number of skins per rank. The map is sorted by rank, and
    // the rising averages at the end depend on that order.
    std::map<int, std::pair<double, int>> midsByRarity;
    for (const auto& skin : Data::AllWeapons) {
        SCOPED_TRACE(skin->CollectionName + ": " + skin->WeaponName + " | " + skin->SkinName);
        EXPECT_FALSE(skin->WeaponName.empty());
        EXPECT_FALSE(skin->SkinName.empty());
        EXPECT_TRUE(ids.insert(skin->Id).second) << "two skins share an Id";
        EXPECT_TRUE(pictures.insert(skin->SkinSprite).second) << "two skins share a picture";
        EXPECT_GT(skin->PriceInterval.MinPrice, 0);
        EXPECT_LE(skin->PriceInterval.MinPrice, skin->PriceInterval.MaxPrice);
        // The first access to a rank creates a sum of 0 and a count of 0, so no setup is needed,
        // and an entry that exists has a count of at least 1 when the average is taken.
        auto& [sum, count] = midsByRarity[Rank(skin->Rarity)];
        sum += Mid(*skin);
        ++count;
    }
    // Inside every case each skin is dearer (by mid price) than every skin of a lower rarity.
    for (const Case* c : AllCases())
        for (const auto& lower : c->Weapons)
            for (const auto& higher : c->Weapons)
                if (lower->Rarity < higher->Rarity) {
                    // Only the middles are compared, so intervals may overlap: 2 to 10 (mid 6)
                    // against 5 to 9 (mid 7) passes, while equal middles fail.
                    EXPECT_LT(Mid(*lower), Mid(*higher))
                        << c->CaseName << ": " << lower->SkinName << " against " << higher->SkinName;
                }
    // And across the catalogue the average rises too.
    double previous = -1;
    for (const auto& [rarity, entry] : midsByRarity) {
        const double average = entry.first / entry.second;
        EXPECT_GT(average, previous) << "rarity " << rarity;
        previous = average;
    }
}

TEST_F(CatalogueCheck, TenSkinsOfAnyTradeableRarityHaveAContractResult) {
    for (const auto& skin : Data::AllWeapons) {
        // Ancient and above have no contract result to look for; for the others the result is a
        // skin one rank higher in the same collection.
        if (skin->Rarity >= R::Ancient) continue;
        const auto found = Data::CasesDictionary.find(skin->CollectionName);
        // Fatal, since the iterator is dereferenced on the next line; it also shows that the
        // skin's CollectionName is a key of CasesDictionary.
        ASSERT_NE(found, Data::CasesDictionary.end()) << skin->CollectionName;
        const auto& weapons = found->second->Weapons;
        EXPECT_TRUE(
            std::any_of(weapons.begin(), weapons.end(),
                        [&](const WeaponPtr& w) { return Rank(w->Rarity) == Rank(skin->Rarity) + 1; }))
            << skin->CollectionName << " has no result for rarity " << Rank(skin->Rarity);
    }
}

TEST_F(CatalogueCheck, MarketPriceWindowsAreFull) {
    int block0 = 0, block1 = 0;
    for (const auto& skin : Data::AllWeapons) {
        const float mid = Mid(*skin);
        // Each true condition adds 1. The windows overlap, so a skin of mid price 110 counts for
        // both.
        block0 += mid >= 75 && mid <= 125;
        block1 += mid >= 100 && mid <= 150;
    }
    EXPECT_GE(block0, 20) << "daily skin offers draw from the first 20 skins of mid price 75 to 125";
    EXPECT_GE(block1, 10) << "hot offers draw from the first 10 skins of mid price 100 to 150";
}

// The chance that one fresh instance of the skin (random grade, StatTrak and price) is priced in [low, high).
double ChanceInBand(const Weapon& skin, double low, double high, bool closed) {
    // Grade shares of a wear value drawn from [0.001, 1].
    static const double kGrade[kQualityCount] = {0.5 / 0.999, 0.1 / 0.999, 0.2 / 0.999, 0.13 / 0.999,
                                                 0.069 / 0.999};
    // Adds up, over each grade and both StatTrak outcomes, the chance of that combination times
    // the part of its price range inside the band. The grade shares sum to 1 (0.5 + 0.1 + 0.2 +
    // 0.13 + 0.069 = 0.999), so the total lies between 0 and 1.
    double chance = 0;
    for (int q = 0; q < kQualityCount; ++q) {
        const auto band = SkinInstances::PriceBand(skin.PriceInterval, static_cast<WeaponQuality>(q));
        // The first number multiplies the price, the second is how often that happens: 80 in 100
        // instances keep the price, 20 in 100 cost 1.3 times as much.
        for (const auto& [factor, share] : {std::pair{1.0, 0.8}, std::pair{1.3, 0.2}}) {
            const double a = band.MinPrice * factor, b = band.MaxPrice * factor;
            // A range with no width would mean dividing by zero, so it is treated as a single
            // price that is either inside the band or not. Only here does closed matter, because
            // one exact price has no weight within a wider range.
            if (b - a < 1e-9) {
                chance += kGrade[q] * share * ((a >= low && (a < high || (closed && a == high))) ? 1 : 0);
            } else {
                // Takes the price as evenly spread, so the chance is the overlap divided by the
                // width. A range of 10 to 20 against a band of 15 to 40 overlaps by 5 of 10,
                // giving one half; ranges that do not meet give a negative overlap, which max
                // turns into 0.
                chance += kGrade[q] * share * std::max(0.0, std::min(b, high) - std::max(a, low)) / (b - a);
            }
        }
    }
    return chance;
}

TEST_F(CatalogueCheck, EveryUpgraderBandHasCandidatesForEveryBase) {
    // Bases priced above 0.5 and below 300, on a fine geometric grid (the bands scale with the base).
    // Each band of one listing must come out non-empty at least 95 times in 100.
    constexpr int kSteps = 600;
    for (int i = 0; i <= kSteps; ++i) {
        // Equal steps of i multiply the base by the same factor, about 1.011: step 0 gives 0.5,
        // step 300 about 12.2 and step 600 gives 300. The clamp moves the two ends just inside the
        // open limits.
        const double base = std::clamp(0.5 * std::pow(600.0, double(i) / kSteps), 0.51, 299.99);
        const double a = base * 100;
        const struct {
            double low, high;
            bool closed;
            // For a base of 12, a is 1200 and the bands are 20 to 26.7, 26.7 to 48 and 48 to 400.
            // Neighbours share a limit, so the upper end is left out of the first two and a price
            // belongs to one band only.
            const char* name;
        } bands[] = {{a / 60, a / 45, false, "high chance"},
                     {a / 45, a / 25, false, "medium chance"},
                     {a / 25, a / 3, true, "low chance"}};
        for (const auto& band : bands) {
            // Logarithm of the chance that no skin lands in the band. With independent skins the
            // misses multiply, so their logarithms add; log1p stays accurate when a skin's chance
            // is tiny.
            double logEmpty = 0;
            // The cap just below 1 keeps the logarithm finite for a skin that is certain to land
            // in the band.
            for (const auto& skin : Data::AllWeapons)
                logEmpty +=
                    std::log1p(-std::min(ChanceInBand(*skin, band.low, band.high, band.closed), 1 - 1e-12));
            // Turns the sum back into a chance. Four skins with a chance of one half each leave
            // the band empty 1 time in 16, so 0.9375 fails; a fifth brings it to about 0.969 and
            // passes.
            EXPECT_GE(1 - std::exp(logEmpty), 0.95) << "base " << base << ", " << band.name << " band";
        }
    }
}

TEST_F(CatalogueCheck, ConfigurationTables) {
    const auto& config = Data::Config;
    EXPECT_GE(config.RarityIcons.size(), 8u);
    EXPECT_GE(config.Glows.size(), 8u);
    EXPECT_GE(config.RaritySounds.size(), 8u);
    // The names, icons and experience limits of the ranks are parallel tables, so their lengths
    // have to change together.
    EXPECT_EQ(config.RankIcons.size(), 19u);
    EXPECT_EQ(config.RankNames.size(), 19u);
    ASSERT_EQ(config.RanksMaxExp.size(), 19u);
    // Strictly rising, so two ranks with the same limit fail. Starting at 1 keeps i - 1 valid.
    for (std::size_t i = 1; i < config.RanksMaxExp.size(); ++i)
        EXPECT_LT(config.RanksMaxExp[i - 1], config.RanksMaxExp[i]) << "rank " << i;
    EXPECT_GE(config.Avatars.size(), 8u);
    EXPECT_GE(config.Backgrounds.size(), 4u);
    EXPECT_GE(config.MusicList.size(), 2u);
    EXPECT_GT(config.MarketLinkReward, 0);
    for (const auto* picture : {&config.DefaultAvatar, &config.AchieveNotification,
                                &config.BattlepassNotification, &config.SettingsOff, &config.SettingsOn})
        EXPECT_FALSE(picture->IsEmpty());
    // Gathers file names without folder or extension, so a clip at Sounds/Click.wav is known as
    // Click. UniversalButtons is matched against these names, including upper and lower case.
    std::set<std::string> clipNames;
    for (const auto* clip : {&config.LostSound, &config.WonSound, &config.NotificationSound,
                             &config.RankUpSound, &config.AlertSound, &config.InspectWeapon, &config.CaseDrop,
                             &config.SympleClick, &config.MoneySound, &config.ScrollingSound}) {
        EXPECT_FALSE(clip->IsEmpty());
        clipNames.insert(fs::path(clip->Path()).stem().string());
    }
    // The rarity sounds may be named by a button as well; the clips of MusicList are not added, so
    // a button naming one of them fails.
    for (const auto& clip : config.RaritySounds) clipNames.insert(fs::path(clip.Path()).stem().string());
    EXPECT_FALSE(config.UniversalButtons.empty());
    for (const auto& name : config.UniversalButtons)
        EXPECT_TRUE(clipNames.count(name)) << "no sound clip " << name;
}

TEST_F(CatalogueCheck, HowlBelongsToAnExistingCollectionAndNoCase) {
    const auto& howl = *Data::Config.Howl;
    EXPECT_TRUE(Data::CasesDictionary.count(howl.CollectionName)) << howl.CollectionName;
    EXPECT_FALSE(howl.WeaponName.empty());
    EXPECT_FALSE(howl.SkinName.empty());
    // The collection named by Howl exists, yet Howl must not be found among the ordinary skins,
    // neither by Id nor by picture.
    for (const auto& skin : Data::AllWeapons) {
        EXPECT_NE(skin->Id, howl.Id);
        EXPECT_NE(skin->SkinSprite, howl.SkinSprite);
    }
}

TEST_F(CatalogueCheck, BattlepassLevels) {
    // Indexed by level Id, so the order is part of the check: Id 0 must be FirstLevel and Id 14
    // LastLevel.
    static const char* const kClasses[] = {
        "FirstLevel",    "SecondLevel",  "ThirdLevel",      "FourthLevel",     "FifthLevel",
        "SixthLevel",    "SeventhLevel", "EighthLevel",     "NinthLevel",      "TenthLevel",
        "EleventhLevel", "TwelfthLevel", "ThirteenthLevel", "FourteenthLevel", "LastLevel"};
    ASSERT_EQ(Data::BattlepassLevels.size(), 15u);
    std::set<int> ids;
    for (const auto& level : Data::BattlepassLevels) {
        SCOPED_TRACE("level Id " + std::to_string(level->Id));
        // Both bounds are fatal because the Id indexes kClasses below. Together with the count of
        // 15 and the duplicate check they mean that each Id from 0 to 14 occurs once.
        ASSERT_GE(level->Id, 0);
        ASSERT_LT(level->Id, 15);
        EXPECT_TRUE(ids.insert(level->Id).second);
        // The class of level n is the n-th class.
        EXPECT_NE(std::string(typeid(*level).name()).find(kClasses[level->Id]), std::string::npos)
            << typeid(*level).name();
        for (const auto* text : {&level->FirstTitle, &level->FirstDescription, &level->SecondTitle,
                                 &level->SecondDescription, &level->ThirdTitle, &level->ThirdDescription})
            EXPECT_FALSE(text->empty());
        EXPECT_GT(level->FirstTarget, 0);
        EXPECT_GT(level->SecondTarget, 0);
        EXPECT_GT(level->ThirdTarget, 0);
        // A reward is stored as a picture and the skin is found through it, so a picture that is
        // no key of WeaponsBySprites names no skin.
        EXPECT_TRUE(Data::WeaponsBySprites.count(level->Reward))
            << "reward is no skin: " << level->Reward.Path();
    }
}

TEST_F(CatalogueCheck, Achievements) {
    const auto count = static_cast<int>(Data::Achievements.size());
    std::set<int> ids;
    // Set when an achievement of that kind turns up, for the gambler and opened-cases kinds only
    // if it has two or more levels. Without the checks after the loop, a missing kind would pass
    // unnoticed.
    bool collector = false, gamblerLevels = false, openedLevels = false, rankSkins = false;
    const auto rising = [](const std::vector<std::int32_t>& values) {
        // Looks for a neighbouring pair whose left value is not smaller than the right one;
        // finding none means strictly rising. {10, 20, 20} stops at the two 20s and fails, while
        // an empty list or a single value passes.
        return std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end();
    };
    for (const auto& achievement : Data::Achievements) {
        SCOPED_TRACE(achievement->Title);
        EXPECT_GE(achievement->Id, 0);
        EXPECT_LT(achievement->Id, count);
        EXPECT_TRUE(ids.insert(achievement->Id).second);
        EXPECT_FALSE(achievement->Title.empty());
        EXPECT_FALSE(achievement->Description.empty());
        // The casts pick the rules by the object's real class; an achievement of some other class
        // gets just the common checks above.
        if (auto* a = dynamic_cast<CollectorAchievement*>(achievement.get())) {
            collector = true;
            EXPECT_EQ(a->LevelsCount, 1);
            EXPECT_EQ(a->RewardType, RewardType::Skin);
            EXPECT_EQ(a->Reward, Data::Config.Howl->SkinSprite) << "the collector gives Howl";
        } else if (auto* a = dynamic_cast<GamblerAchievement*>(achievement.get())) {
            gamblerLevels = gamblerLevels || a->LevelsCount >= 2;
            EXPECT_EQ(a->RewardType, RewardType::Money);
            EXPECT_TRUE(rising(a->LevelsTargets));
            for (int amount : a->RewardsAmounts) EXPECT_GT(amount, 0);
        } else if (auto* a = dynamic_cast<OpenedCasesAchievement*>(achievement.get())) {
            openedLevels = openedLevels || a->LevelsCount >= 2;
            EXPECT_EQ(a->RewardType, RewardType::Money);
            EXPECT_TRUE(rising(a->LevelsTargets));
            for (int amount : a->RewardsAmounts) EXPECT_GT(amount, 0);
        } else if (auto* a = dynamic_cast<ToGlobalAchievement*>(achievement.get())) {
            rankSkins = true;
            EXPECT_EQ(a->RewardType, RewardType::Skin);
            EXPECT_TRUE(rising(a->LevelsTargets));
            // Targets are positions in RankNames: with 19 names they run from 1 to 18, and
            // position 0 is refused as a target.
            for (int target : a->LevelsTargets) {
                EXPECT_GE(target, 1);
                EXPECT_LT(target, static_cast<int>(Data::Config.RankNames.size()));
            }
            for (const auto& picture : a->RewardsSkins)
                EXPECT_TRUE(Data::WeaponsBySprites.count(picture)) << "reward is no skin: " << picture.Path();
        }
    }
    EXPECT_TRUE(collector);
    EXPECT_TRUE(gamblerLevels);
    EXPECT_TRUE(openedLevels);
    EXPECT_TRUE(rankSkins);
}

TEST_F(CatalogueCheck, MarketBlocksAndLinks) {
    const auto blocks = ShopBlock::LoadAll();
    // The list is copied out of the loaded object, so it stays valid for the whole test.
    const auto links = CatalogueReader::LoadLinks().Links;
    // Fatal, because kViews has three entries and is indexed by block position.
    ASSERT_EQ(blocks.size(), 3u);
    const char* const kViews[] = {"DailyOfferView", "HotOfferView", "EarnOfferView"};
    // Collects the pairs of reward and claim seen in block 0; the loop after the blocks requires
    // all four combinations, in any order.
    std::set<std::pair<RewardType, ClaimType>> daily;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto& block = blocks[i];
        SCOPED_TRACE(block.Title);
        EXPECT_EQ(block.Id, static_cast<int>(i)) << "a block's Id is its position";
        EXPECT_EQ(block.OfferTemplate, kViews[i]);
        EXPECT_FALSE(block.Title.empty());
        ASSERT_FALSE(block.Offers.empty());
        for (std::size_t k = 0; k < block.Offers.size(); ++k) {
            const auto& offer = block.Offers[k];
            EXPECT_EQ(offer.Id, static_cast<int>(k)) << "a slot's Id is its position";
            if (i == 0) {
                EXPECT_TRUE(offer.ClaimType == ClaimType::Free || offer.ClaimType == ClaimType::Ad);
                daily.insert({offer.RewardType, offer.ClaimType});
            }
            if (i == 1) {
                EXPECT_EQ(offer.RewardType, RewardType::Skin);
                EXPECT_EQ(offer.ClaimType, ClaimType::Money);
            }
            // An earn offer finds its link by using its Id as the position in links, so offer 4
            // needs at least five links.
            if (i == 2) {
                EXPECT_EQ(offer.RewardType, RewardType::Money);
                EXPECT_EQ(offer.ClaimType, ClaimType::Link);
                EXPECT_LT(static_cast<std::size_t>(offer.Id), links.size())
                    << "an earn offer without its link";
            }
        }
    }
    for (auto reward : {RewardType::Money, RewardType::Skin})
        for (auto claim : {ClaimType::Free, ClaimType::Ad})
            EXPECT_TRUE(daily.count({reward, claim})) << "daily rewards lack one of free/advert x money/skin";
    for (const auto& link : links) {
        EXPECT_TRUE(engine::Device::IsWebAddress(link.URL)) << link.URL;
        EXPECT_FALSE(link.Description.empty());
        EXPECT_GT(link.Reward, 0);
    }
}

TEST_F(CatalogueCheck, EveryReferencedFileExists) {
    // Many references share a file; the set reduces them to one check and one message per path.
    std::set<std::string> paths;
    // Works for pictures and sound clips alike, needing only IsEmpty and Path. An empty reference
    // is skipped here; the configuration pictures and clips that must be set are checked in
    // ConfigurationTables.
    const auto add = [&](const auto& ref) {
        if (!ref.IsEmpty()) paths.insert(ref.Path());
    };
    for (const Case* c : AllCases()) {
        add(c->CollectionIcon);
        add(c->CaseSprite);
        for (const auto& skin : c->Weapons) {
            add(skin->SkinSprite);
            add(skin->CollectionIcon);
        }
    }
    const auto& config = Data::Config;
    add(config.Howl->SkinSprite);
    for (const auto* list :
         {&config.RarityIcons, &config.RankIcons, &config.Glows, &config.Avatars, &config.Backgrounds})
        for (const auto& picture : *list) add(picture);
    for (const auto& picture : {config.DefaultAvatar, config.AchieveNotification,
                                config.BattlepassNotification, config.SettingsOff, config.SettingsOn})
        add(picture);
    for (const auto& clip : {config.LostSound, config.WonSound, config.NotificationSound, config.RankUpSound,
                             config.AlertSound, config.InspectWeapon, config.CaseDrop, config.SympleClick,
                             config.MoneySound, config.ScrollingSound})
        add(clip);
    for (const auto* list : {&config.RaritySounds, &config.MusicList})
        for (const auto& clip : *list) add(clip);
    for (const auto& level : Data::BattlepassLevels) add(level->Reward);
    for (const auto& achievement : Data::Achievements) {
        // Only these two kinds are asked for reward pictures; the gambler and opened-cases kinds
        // pay money.
        if (auto* a = dynamic_cast<CollectorAchievement*>(achievement.get())) add(a->Reward);
        if (auto* a = dynamic_cast<ToGlobalAchievement*>(achievement.get()))
            for (const auto& picture : a->RewardsSkins) add(picture);
    }
    for (const auto& link : CatalogueReader::LoadLinks().Links) add(link.Icon);

    // Paths are kept as the assets name them and turned into real files only here. A folder of
    // that name does not count, and since the check is not fatal, one run lists all missing files.
    for (const auto& path : paths)
        EXPECT_TRUE(fs::is_regular_file(engine::Assets::Resolve(path))) << "missing file " << path;
}

}  // namespace
