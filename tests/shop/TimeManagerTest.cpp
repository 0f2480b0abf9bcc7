// The day clock: when a new day is told, and how claimed offers are handed to the countdowns.
#include <gtest/gtest.h>

#include <memory>

#include "data/DateText.h"
#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/LocalTime.h"
#include "shop/MarketData.h"
#include "shop/TimeManager.h"

namespace {

// Drives the clock component on a bare engine with a fake device, without booting the game. A test
// sets the saved day, the offers and the device time first, boots the clock, and then runs frames
// and seconds while subscriptions count what it tells. The first pass differs from the later ones,
// so tests run one frame before they advance time. The helper here dereferences the parsed date
// unchecked and therefore needs valid text.
engine::LocalTime At(const std::string& text) { return *DateText::Parse(text); }

// A bare engine with one clock on it; `device` null leaves the clock without a date.
class ClockFixture : public ::testing::Test {
protected:
    // Player and market data are static and outlive a test, so they are cleared both before and
    // after it.
    void SetUp() override {
        PlayerData::Reset();
        MarketData::Reset();
    }
    void TearDown() override {
        // The engine goes first, so that the clock is gone before the data it reads is cleared.
        _engine.reset();
        PlayerData::Reset();
        MarketData::Reset();
    }
    TimeManager& Boot(engine::Device* device) {
        _engine = std::make_unique<engine::Engine>();
        auto* clock = _engine->Root()->CreateChild("Clock")->AddComponent<TimeManager>(device);
        // The fixture holds the subscription as a member, so that it lasts beyond this call for as
        // long as the test counts days.
        dayKept = clock->OnDayChanged.Subscribe([this] { ++dayChanges; });
        return *clock;
    }
    // Offers of one block with the given claim flags.
    void Offers(std::initializer_list<bool> claimed) {
        auto block = std::make_shared<ShopBlockSave>();
        // Ids start from 0 in every call, so offers of different blocks can share an id.
        int id = 0;
        for (bool flag : claimed) {
            auto offer = std::make_shared<OfferSave>();
            offer->Id = id++;
            offer->IsClaimed = flag;
            block->OffersValues.push_back(offer);
        }
        // Each call appends one more entry, and all of them point at the same block of the
        // fixture.
        MarketData::MarketOffers.emplace_back(&_block, block);
    }
    engine::Engine& Engine() { return *_engine; }

    engine::FakeDevice device{std::filesystem::temp_directory_path()};
    int dayChanges = 0;
    engine::Subscription dayKept;

private:
    ShopBlock _block;
    std::unique_ptr<engine::Engine> _engine;
};

// The name becomes part of the test's name, so it may hold only letters and digits and must differ
// from the other cases.
struct DayCase {
    const char* name;
    const char* lastOffersDay;
    const char* now;
    bool newDay;
};

class DayCheck : public ClockFixture, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayCheck, NewDayIsToldOnTheTickAfterTheFirst) {
    const DayCase& c = GetParam();
    // The saved day and the device time are both set before the clock exists, since it reads the
    // date from its creation on.
    PlayerData::Save.LastOffersDay = c.lastOffersDay;
    device.SetNow(At(c.now));
    Boot(&device);
    Engine().RunFrames(1);  // the first pass only hands out offers
    EXPECT_EQ(dayChanges, 0);
    Engine().Advance(1.05);
    EXPECT_EQ(dayChanges, c.newDay ? 1 : 0);
}

// The calendar date decides, not the time passed: two seconds across midnight make a new day,
// while almost 24 hours within one date do not. The minimum date of a fresh save asks for no
// renewal, but unreadable text does.
INSTANTIATE_TEST_SUITE_P(
    TimeManager, DayCheck,
    ::testing::Values(DayCase{"FifthAgainstSixth", "2026-03-05 23:59:59", "2026-03-06 00:00:01", true},
                      DayCase{"SameDay", "2026-03-05 00:00:00", "2026-03-05 23:59:59", false},
                      // The whole date counts: the same day number a month or a year later is a new day.
                      DayCase{"SameDayNumberAMonthLater", "2026-03-05 10:00:00", "2026-04-05 10:00:00", true},
                      DayCase{"SameDayNumberAYearLater", "2025-04-05 10:00:00", "2026-04-05 10:00:00", true},
                      DayCase{"FreshSaveNeverDate", "0001-01-01 00:00:00", "2026-04-05 10:00:00", false},
                      DayCase{"UnreadableDayRenews", "yesterday", "2026-04-05 10:00:00", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockFixture, NoDayChangeWhileTheDateIsUnknown) {
    // A real saved day, so that only the missing current date can hold the day change back.
    PlayerData::Save.LastOffersDay = "2026-03-05 10:00:00";
    TimeManager& clock = Boot(nullptr);
    Engine().RunFrames(1);
    Engine().Advance(5);
    EXPECT_FALSE(clock.HasDate());
    EXPECT_EQ(clock.CurrentDate(), DateText::MinDate());
    EXPECT_EQ(dayChanges, 0);
}

TEST_F(ClockFixture, DateFollowsTheDeviceClockFromCreation) {
    device.SetNow(At("2026-12-23 23:59:30"));
    TimeManager& clock = Boot(&device);
    // Checked before any frame has run: the date is there as soon as the clock is created.
    EXPECT_EQ(DateText::Format(clock.CurrentDate()), "2026-12-23 23:59:30");
    Engine().RunFrames(1);
    device.SetNow(At("2026-12-23 23:59:31"));
    Engine().Advance(1.05);
    EXPECT_EQ(DateText::Format(clock.CurrentDate()), "2026-12-23 23:59:31");
}

TEST_F(ClockFixture, DayChangeRepeatsUntilTheOffersAreRenewed) {
    PlayerData::Save.LastOffersDay = "2026-03-05 10:00:00";
    device.SetNow(At("2026-03-06 10:00:00"));
    TimeManager& clock = Boot(&device);
    Engine().RunFrames(1);
    // Holds two ticks, at one and two seconds, and the day is told on both because nobody has
    // renewed the offers.
    Engine().Advance(2.05);
    EXPECT_EQ(dayChanges, 2);
    // Stands in for the renewal: once the saved day equals the current one, three more seconds add
    // nothing.
    PlayerData::Save.LastOffersDay = DateText::Format(clock.CurrentDate());
    Engine().Advance(3);
    EXPECT_EQ(dayChanges, 2);
}

TEST_F(ClockFixture, EveryClaimedOfferIsHandedOutOnEveryTick) {
    Offers({true, false, true});
    Offers({false, true});
    TimeManager& clock = Boot(&device);
    std::vector<int> seen;
    const auto kept = clock.OnMarketTime.Subscribe([&](const OfferSave& offer) {
        EXPECT_TRUE(offer.IsClaimed);
        seen.push_back(offer.Id);
    });
    Engine().RunFrames(1);
    // The first block gives its ids 0 and 2, the second its id 1; the unclaimed offers in between
    // are skipped.
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 1}));  // map order, then list order
    seen.clear();
    Engine().Advance(1.05);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ClockFixture, TimeChangedOnEveryTickButTheFirst) {
    TimeManager& clock = Boot(&device);
    int ticks = 0;
    const auto kept = clock.OnTimeChanged.Subscribe([&] { ++ticks; });
    Engine().RunFrames(1);
    EXPECT_EQ(ticks, 0);
    // Ticks at one, two and three seconds; the extra 0.05 keeps the third from falling just
    // outside.
    Engine().Advance(3.05);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
