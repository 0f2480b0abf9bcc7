// Case value: the odds every authored case shows, and the mean drop price against a long seeded run.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <optional>

#include "cases/CaseOddsView.h"
#include "cases/CaseOpen.h"
#include "cases/CaseValue.h"
#include "cases/CasesPanel.h"
#include "cases/DropOdds.h"
#include "data/CatalogueReader.h"
#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/Save.h"
#include "data/SkinInstances.h"
#include "engine/Assets.h"
#include "engine/Random.h"
#include "progression/CatalogueKinds.h"
#include "progression/OpenedCasesAchievement.h"
#include "progression/ToGlobalAchievement.h"
#include "shop/ShopBlock.h"

namespace {

class AuthoredCases : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::Assets::SetRoot(LOOTLINE_ASSET_DIR);
        Data::Reset();
        Data::Initialize(CatalogueKinds());
    }
    static void TearDownTestSuite() {
        Data::Reset();
        PlayerData::Reset();
    }
    // A case as its info screen shows it: skins sorted by rarity, which the advert threshold reads.
    static Case Shown(const Case& authored) {
        Case shown = authored;
        CasesPanel::SortByRarity(shown.Weapons);
        return shown;
    }
    static std::vector<const Case*> All() {
        std::vector<const Case*> cases;
        for (const char* folder : {"Cases", "NewCases", "SpecialCases"})
            for (const auto& c : Data::CasesIn(folder)) cases.push_back(c.get());
        return cases;
    }
};

TEST_F(AuthoredCases, OddsOfEveryCaseSumToAllRollsAndEachRarityHasItsOwnSkins) {
    ASSERT_FALSE(All().empty());
    for (const Case* authored : All()) {
        const Case shown = Shown(*authored);
        for (bool advert : {false, true}) {
            const auto odds = CaseValue::Chances(shown, advert);
            int total = 0;
            for (const auto& o : odds) {
                total += o.rolls;
                EXPECT_GT(o.rolls, 0);
                // No stand-in: the panel's skins of a rarity are the ones that rarity really drops.
                for (const WeaponPtr& skin : CaseOpen::Candidates(o.rarity, shown))
                    EXPECT_EQ(skin->Rarity, o.rarity) << shown.CaseName;
            }
            // Shown as rolls / 10 with one decimal, so the percentages add up to exactly 100.0.
            EXPECT_EQ(total, DropOdds::ROLLS) << shown.CaseName << (advert ? " (advert)" : "");
            EXPECT_GT(CaseValue::ExpectedDropPrice(shown, advert), 0) << shown.CaseName;
        }
    }
}

// A case that gives back more than it costs turns the money into nothing worth chasing; one far below
// that feels rigged. Every paid case returns 0.80 to 0.95 of its price by the odds panel's own reckoning.
TEST_F(AuthoredCases, EveryPaidCaseReturnsBetweenEightyAndNinetyFivePercentOfItsPrice) {
    int paid = 0;
    for (const Case* authored : All()) {
        const std::optional<double> back = CaseValue::ReturnPerUnit(Shown(*authored));
        if (!back) continue;
        ++paid;
        EXPECT_GE(*back, 0.80) << authored->CaseName << " returns " << *back << " $ per 1 $";
        EXPECT_LE(*back, 0.95) << authored->CaseName << " returns " << *back << " $ per 1 $";
    }
    EXPECT_GT(paid, 0);
}

// A new player's first hour as the authored content decides it: the starting balance, 30 free openings
// sold, the opening achievement's levels they reach, every link offer followed and the first rank's
// skin sold. It grows the balance by a part of it, not by multiples, so that a rare drop still means
// something. The day's market draws by fixed rules the catalogue does not set, so it stays outside.
TEST_F(AuthoredCases, ANewPlayersFirstHourGrowsTheBalanceByAPartOfItNotAMultiple) {
    constexpr int kOpenings = 30;
    constexpr double kLimit = 1.6;
    const double start = Save{}.Money;
    double perFree = 0;
    int free = 0;
    for (const char* folder : {"Cases", "NewCases"})
        for (const auto& c : Data::CasesIn(folder))
            if (c->CasePrice <= 0) perFree += CaseValue::ExpectedDropPrice(Shown(*c), false), ++free;
    ASSERT_GT(free, 0);
    perFree /= free;

    double thanks = 0, rankSkin = 0;
    for (const auto& achievement : Data::Achievements) {
        if (const auto* opened = dynamic_cast<const OpenedCasesAchievement*>(achievement.get()))
            for (std::size_t i = 0; i < opened->LevelsTargets.size() && i < opened->RewardsAmounts.size();
                 ++i)
                if (opened->LevelsTargets[i] <= kOpenings) thanks += opened->RewardsAmounts[i];
        if (const auto* ranks = dynamic_cast<const ToGlobalAchievement*>(achievement.get())) {
            ASSERT_FALSE(ranks->RewardsSkins.empty());
            const auto skin = Data::WeaponsBySprites.find(ranks->RewardsSkins.front());
            ASSERT_NE(skin, Data::WeaponsBySprites.end()) << "the first rank reward is no catalogue skin";
            // Factory New StatTrak: the mean of the top band, times the StatTrak factor.
            const PriceInterval band =
                SkinInstances::PriceBand(skin->second->PriceInterval, WeaponQuality::FactoryNew);
            rankSkin = (double{band.MinPrice} + band.MaxPrice) / 2 * SkinInstances::STAT_TRAK_FACTOR;
        }
    }
    EXPECT_GT(rankSkin, 0) << "no rank achievement with a skin reward";

    // A new save sets every link's reward to the configured one; a slot beyond the list pays nothing.
    double links = 0;
    const std::size_t linkCount = CatalogueReader::LoadLinks().Links.size();
    for (const ShopBlock& block : ShopBlock::LoadAll())
        for (const ShopOffer& offer : block.Offers)
            if (offer.ClaimType == ClaimType::Link && offer.Id >= 0 &&
                static_cast<std::size_t>(offer.Id) < linkCount)
                links += Data::Config.MarketLinkReward;

    const double balance = start + kOpenings * perFree + thanks + links + rankSkin;
    EXPECT_LE(balance, kLimit * start)
        << start << " $ + " << kOpenings << " free openings at " << perFree << " $ + the opening achievement "
        << thanks << " $ + links " << links << " $ + the first rank's skin " << rankSkin << " $ = " << balance
        << " $";
}

// A seeded run of a million drops made exactly as an opening makes them: the rarity of a cell, its skin,
// the instance. The sample mean is off the exact mean by its standard error s / sqrt(n) times a normal
// variable; 5 standard errors leave a chance below one in a million of a false alarm, and the two
// roundings to cents each move a mean by at most half a cent (times the StatTrak factor for the second),
// so 1.2 cents are added. A missed StatTrak factor or a wrong grade share shifts the mean by percents,
// far beyond that.
TEST_F(AuthoredCases, ExpectedDropPriceMatchesAMillionSeededDrops) {
    // Chroma spans five rarities with a knife at the top: a long tail, the hardest mean to match.
    for (const char* name : {"Chroma"})
        for (bool advert : {false, true}) {
            const Case* authored = nullptr;
            for (const Case* c : All())
                if (c->CaseName == name) authored = c;
            ASSERT_NE(authored, nullptr) << name;
            const Case shown = Shown(*authored);
            engine::Random::Shared().Seed(20261224);
            constexpr int kDrops = 1'000'000;
            double sum = 0, squares = 0;
            for (int i = 0; i < kDrops; ++i) {
                const WeaponPtr skin = CaseOpen::GetWeaponByRarity(DropOdds::GetRarity(shown, advert), shown);
                const double price = SkinInstances::InitWeaponSave(skin, false, false)->Price;
                sum += price;
                squares += price * price;
            }
            const double mean = sum / kDrops;
            const double deviation = std::sqrt(std::max(0.0, squares / kDrops - mean * mean));
            const double tolerance = 5 * deviation / std::sqrt(double{kDrops}) + 0.012;
            EXPECT_NEAR(CaseValue::ExpectedDropPrice(shown, advert), mean, tolerance)
                << name << (advert ? " (advert)" : "") << ", sample deviation " << deviation;
        }
}

TEST(CaseValueOfASkin, GradeSharesCoverTheWearRangeAndAFixedPriceGainsTheStatTrakShare) {
    double shares = 0;
    for (int q = 0; q < kQualityCount; ++q)
        shares += SkinInstances::QualityShare(static_cast<WeaponQuality>(q));
    EXPECT_NEAR(shares, 1.0, 1e-7);  // the wear ends are single-precision numbers
    EXPECT_NEAR(SkinInstances::QualityShare(WeaponQuality::BattleScarred), 0.5 / 0.999, 1e-6);
    // One skin at 10: four in five at 10, one in five at 13.
    EXPECT_NEAR(SkinInstances::ExpectedPrice({10, 10}), 10.6, 1e-6);
    // Bands of 0 to 5: Battle-Scarred (half the draws) around 0.5, Factory New (7 %) around 4.5.
    double base = 0;
    for (int q = 0; q < kQualityCount; ++q)
        base += SkinInstances::QualityShare(static_cast<WeaponQuality>(q)) * (q + 0.5);
    EXPECT_NEAR(SkinInstances::ExpectedPrice({0, 5}), base * 1.06, 1e-6);
}

TEST(CaseValueOfACase, FreeCasesHaveNoReturnPerUnitAndPaidOnesDivideByThePrice) {
    Case c;
    auto skin = std::make_shared<Weapon>();
    skin->Rarity = WeaponRarity::Rare;
    skin->PriceInterval = {10, 10};
    auto rarer = std::make_shared<Weapon>(*skin);
    rarer->Rarity = WeaponRarity::Mythically;
    rarer->PriceInterval = {100, 100};
    c.Weapons = {skin, rarer};
    // 781 rolls of 10.6, 219 of 106.
    EXPECT_NEAR(CaseValue::ExpectedDropPrice(c, false), (781 * 10.6 + 219 * 106) / 1000, 1e-6);
    EXPECT_FALSE(CaseValue::ReturnPerUnit(c).has_value());
    c.CasePrice = 20;
    EXPECT_NEAR(*CaseValue::ReturnPerUnit(c), (781 * 10.6 + 219 * 106) / 1000 / 20, 1e-6);
}

}  // namespace

namespace {

TEST(CaseOddsText, OneDecimalPercentAndOneInN) {
    const struct {
        int rolls;
        const char* text;
    } cases[] = {{781, "78.1 %  1 in 1.3"}, {120, "12.0 %  1 in 8.3"}, {5, "0.5 %  1 in 200"}, {0, "-"}};
    for (const auto& c : cases) EXPECT_EQ(CaseOddsView::ChanceText(c.rolls), c.text);
}

}  // namespace
