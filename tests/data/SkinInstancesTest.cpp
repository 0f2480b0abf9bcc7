// Skin instances: grade thresholds, price bands and roundings, the StatTrak share and the best drop.
#include <gtest/gtest.h>

#include <cmath>

#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "engine/Random.h"

namespace {

// Two calls with the same bounds give separate records with equal Ids, such as
// id-50.000000-50.000000, so the tests compare pointers when they need to tell one instance from
// another.
WeaponPtr SkinPriced(float min, float max) {
    auto weapon = std::make_shared<Weapon>();
    weapon->WeaponName = "Rifle";
    weapon->SkinName = "Blue";
    weapon->Id = "id-" + std::to_string(min) + "-" + std::to_string(max);
    weapon->CollectionName = "Alpha";
    weapon->PriceInterval = {min, max};
    return weapon;
}

// PlayerData is global, so it is reset both before and after each test. Otherwise a best drop left
// by one test would decide the comparisons in the next.
class SkinInstancesTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerData::Reset();
        // Reseeding for each test keeps its draws independent of the tests that ran before it, so
        // the statistical checks give the same answer on every run.
        engine::Random::Shared().Seed(2026);
    }
    void TearDown() override { PlayerData::Reset(); }
};

TEST(SkinInstancesQuality, EachThresholdBelongsToTheBetterGrade) {
    // Gives the very next float above x; the 2.0f only sets the direction. It shows that a
    // threshold is inclusive: 0.07f is still FactoryNew, while its upper neighbour is already
    // MinimalWear.
    const auto above = [](float x) { return std::nextafter(x, 2.0f); };
    using Q = WeaponQuality;
    const struct {
        float skinFloat;
        Q quality;
    } cases[] = {
        {0.001f, Q::FactoryNew},    {0.07f, Q::FactoryNew},        {above(0.07f), Q::MinimalWear},
        {0.2f, Q::MinimalWear},     {above(0.2f), Q::FieldTested}, {0.4f, Q::FieldTested},
        {above(0.4f), Q::WellWorn}, {0.5f, Q::WellWorn},           {above(0.5f), Q::BattleScarred},
        {1.0f, Q::BattleScarred},
    };
    for (const auto& c : cases) EXPECT_EQ(SkinInstances::QualityOf(c.skinFloat), c.quality) << c.skinFloat;
}

TEST(SkinInstancesPrice, BandsAndTheTwoRoundings) {
    const PriceInterval range{10, 20};
    // Grades count from worst to best, and each takes an equal fifth of the interval. For 10 to 20
    // the width is 2, so q = 0 covers 10 to 12 and q = 4 covers 18 to 20. Neighbouring bands share
    // a limit.
    for (int q = 0; q < kQualityCount; ++q) {
        const auto band = SkinInstances::PriceBand(range, static_cast<WeaponQuality>(q));
        EXPECT_FLOAT_EQ(band.MinPrice, 10 + 2.0f * q);
        EXPECT_FLOAT_EQ(band.MaxPrice, 12 + 2.0f * q);
    }
    // Only a value that binary floats hold exactly can be a true tie: 0.125 is 1/8, midway between
    // 0.12 and 0.13, while 2.675f is stored as about 2.67499995.
    const struct {
        float base;
        bool statTrak;
        float price;
    } cases[] = {
        {2.675f, false, 2.67f},                         // the float is just below 2.675
        {0.125f, false, 0.12f},                         // a true tie goes to the even neighbour
        {10, true, 13},         {3.334f, true, 4.33f},  // 3.33 * 1.3 = 4.329
        {3.335f, true, 4.34f},  // 3.34 * 1.3 = 4.342: the base is rounded before the factor
        {0, true, 0},
    };
    // Exact equality is intended: the result has to be the same float as the two-decimal literal,
    // with no leftover from the multiplication.
    for (const auto& c : cases) EXPECT_EQ(SkinInstances::FinalPrice(c.base, c.statTrak), c.price) << c.base;
}

TEST_F(SkinInstancesTest, OrdinaryDrawsFollowTheGradeTableAndPriceBands) {
    const WeaponPtr skin = SkinPriced(10, 20);
    // With 20000 draws the standard error of a share is at most about 0.0035, so the tolerance of
    // 0.012 used below is more than three of them.
    constexpr int kDraws = 20000;
    int statTrak = 0;
    int grades[kQualityCount] = {};
    for (int i = 0; i < kDraws; ++i) {
        const auto instance = SkinInstances::InitWeaponSave(skin, false, false);
        ASSERT_EQ(instance->Weapon, skin);  // the very catalogue record
        EXPECT_EQ(instance->Id, skin->Id);
        EXPECT_EQ(instance->CollectionName, "Alpha");
        ASSERT_GE(instance->SkinFloat, 0.001f);
        ASSERT_LE(instance->SkinFloat, 1.0f);
        ASSERT_EQ(instance->WeaponQuality, SkinInstances::QualityOf(instance->SkinFloat));
        const auto band = SkinInstances::PriceBand(skin->PriceInterval, instance->WeaponQuality);
        // The band limits the base price, so a StatTrak price is checked against the band times
        // 1.3: 18 to 20 becomes 23.4 to 26. The extra cent leaves room for rounding.
        const float factor = instance->IsStatTrack ? 1.3f : 1.0f;
        ASSERT_GE(instance->Price, band.MinPrice * factor - 0.01f);
        ASSERT_LE(instance->Price, band.MaxPrice * factor + 0.01f);
        // Rounding a price that already has two decimals must not change it.
        ASSERT_EQ(static_cast<float>(NumberText::Round(instance->Price, 2)), instance->Price);
        statTrak += instance->IsStatTrack;
        ++grades[static_cast<int>(instance->WeaponQuality)];
    }
    EXPECT_NEAR(statTrak / double(kDraws), 0.2, 0.012);
    // In enum order, worst grade first. Each share is the width of the grade's float range over
    // the whole 0.001 to 1.0: FactoryNew has 0.069 / 0.999, about 0.069, and the worst grade 0.5 /
    // 0.999, about 0.501.
    const double shares[kQualityCount] = {0.501, 0.100, 0.200, 0.130, 0.069};
    for (int q = 0; q < kQualityCount; ++q) EXPECT_NEAR(grades[q] / double(kDraws), shares[q], 0.012) << q;
    // Creating an instance does not put it in the player's weapon list.
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
}

TEST_F(SkinInstancesTest, HighQualityIsFactoryNewStatTrakInTheTopFifth) {
    const WeaponPtr skin = SkinPriced(10, 20);
    for (int i = 0; i < 2000; ++i) {
        const auto instance = SkinInstances::InitWeaponSave(skin, true, false);
        EXPECT_EQ(instance->WeaponQuality, WeaponQuality::FactoryNew);
        EXPECT_TRUE(instance->IsStatTrack);
        EXPECT_GE(instance->SkinFloat, 0.001f);
        EXPECT_LE(instance->SkinFloat, 0.07f);
        // The top fifth of 10 to 20 starts at 18, so with the StatTrak factor the price lies
        // between 23.4 and 26.
        EXPECT_GE(instance->Price, 18 * 1.3f - 0.01f);
        EXPECT_LE(instance->Price, 20 * 1.3f + 0.01f);
    }
}

TEST_F(SkinInstancesTest, AFixedPriceAlwaysCostsThatPrice) {
    // With equal bounds every grade's band shrinks to the single price 7.777, so the grade no
    // longer matters and only the StatTrak flag can change the result.
    const WeaponPtr skin = SkinPriced(7.777f, 7.777f);
    for (int i = 0; i < 500; ++i) {
        const auto instance = SkinInstances::InitWeaponSave(skin, false, false);
        EXPECT_EQ(instance->Price, instance->IsStatTrack ? 10.11f : 7.78f);  // 7.78 * 1.3 = 10.114
    }
}

TEST_F(SkinInstancesTest, BestDropRules) {
    // The first drop becomes the best drop even at price 0.
    const auto free = SkinInstances::InitWeaponSave(SkinPriced(0, 0), false, true);
    EXPECT_EQ(PlayerData::Save.BestDrop, free);

    // Never changed by an instance that is not a drop, however dear.
    SkinInstances::InitWeaponSave(SkinPriced(5000, 9000), false, false);
    EXPECT_EQ(PlayerData::Save.BestDrop, free);

    // A dearer drop replaces it; one of the same price does not.
    const auto dear = SkinInstances::InitWeaponSave(SkinPriced(50, 50), false, true);
    ASSERT_GT(dear->Price, 0);
    EXPECT_EQ(PlayerData::Save.BestDrop, dear);
    // A plain draw costs 50 and a StatTrak one 65. If dear is plain, the loop runs until the first
    // StatTrak draw. If dear is itself StatTrak, no draw can beat it, and a plain one matches
    // neither branch.
    for (int i = 0; i < 50; ++i) {
        const auto same = SkinInstances::InitWeaponSave(SkinPriced(50, 50), false, true);
        if (same->Price == dear->Price) {
            EXPECT_EQ(PlayerData::Save.BestDrop, dear);
        } else if (same->Price > dear->Price) {
            // The loop has to stop here: dear is no longer the best drop, so a later draw at the
            // old price would fail the first check.
            EXPECT_EQ(PlayerData::Save.BestDrop, same);  // StatTrak: 65
            break;
        }
    }
    // A cheaper drop leaves it.
    const auto best = PlayerData::Save.BestDrop;
    // Even as StatTrak this costs at most 2.6, far below the 50 or 65 held by the best drop.
    SkinInstances::InitWeaponSave(SkinPriced(1, 2), false, true);
    EXPECT_EQ(PlayerData::Save.BestDrop, best);
}

}  // namespace
