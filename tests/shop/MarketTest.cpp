// The market: the day's offers, their generation and restore, opening the window and the day change.
#include <gtest/gtest.h>

#include <set>

#include "data/Data.h"
#include "data/DateText.h"
#include "engine/services/LocalTime.h"
#include "shop/ShopBlockView.h"
#include "shop/ShopTestKit.h"
#include "ui/windows/HomeWindow.h"

using namespace shopkit;

namespace {

// Puts the values of all offers in one list, by block and then by slot, so one comparison tells
// whether the offers were drawn again.
std::vector<std::string> Values() {
    std::vector<std::string> values;
    for (const auto& [block, saved] : MarketData::MarketOffers)
        for (const auto& offer : saved->OffersValues) values.push_back(offer->Value);
    return values;
}

TEST(MarketTest, NewSaveGeneratesTheDaysOffersAtStartUp) {
    TestGame game(At("2026-12-23 12:00:00"));
    // The saved day keeps the full time of the draw, not just the date.
    EXPECT_EQ(PlayerData::Save.LastOffersDay, "2026-12-23 12:00:00");
    const auto& blocks = MarketManager::Instance->Market->GetBlocks();
    ASSERT_EQ(MarketData::MarketOffers.size(), blocks.size());
    ASSERT_EQ(PlayerData::Save.ShopBlocks.size(), blocks.size());
    // Comparing the shared pointers checks that they are one record and not equal copies. A claim
    // marked through the market is then already in the save.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The save and the market share the very records.
        EXPECT_EQ(PlayerData::Save.ShopBlocks[i], MarketData::MarketOffers[i].second);
        EXPECT_EQ(MarketData::MarketOffers[i].second->OffersValues.size(), blocks[i].Offers.size());
        for (const auto& offer : MarketData::MarketOffers[i].second->OffersValues)
            EXPECT_FALSE(offer->IsClaimed);
    }
    // Every link pays the configured reward for a new player.
    for (const auto& link : MarketData::Links.Links) EXPECT_EQ(link.Reward, Data::Config.MarketLinkReward);
}

TEST(MarketTest, MoneyOffersAreWholeAmountsFrom50To99) {
    TestGame game;
    std::set<int> seen;
    // Many rounds are needed because the draw is random: they make it very likely that both ends
    // of the range turn up for the last check.
    for (int day = 0; day < 300; ++day) {
        MarketManager::Instance->GenerateNewOffers();
        for (const auto& [block, saved] : MarketData::MarketOffers)
            for (const ShopOffer& slot : block->Offers) {
                // Link offers are left out because they pay the configured link reward and not a
                // drawn amount.
                if (slot.RewardType != RewardType::Money || slot.ClaimType == ClaimType::Link) continue;
                // The slot's id is its index in the saved list. With at(), an id outside the list
                // throws and does not read past the end.
                const std::string& value = saved->OffersValues.at(static_cast<std::size_t>(slot.Id))->Value;
                const int amount = std::stoi(value);
                // Turning the number back into text catches anything that is not a plain whole
                // number. From "75.50", stoi would read 75, and "75" does not match the original.
                EXPECT_EQ(std::to_string(amount), value);
                EXPECT_GE(amount, 50);
                EXPECT_LE(amount, 99);
                seen.insert(amount);
            }
    }
    EXPECT_TRUE(seen.count(50) && seen.count(99));  // both ends are drawn
}

TEST(MarketTest, SkinOffersComeFromTheirBlocksPriceWindow) {
    TestGame game;
    for (int day = 0; day < 50; ++day) {
        MarketManager::Instance->GenerateNewOffers();
        for (const auto& [block, saved] : MarketData::MarketOffers)
            for (const auto& offer : saved->OffersValues) {
                if (offer->RewardType != RewardType::Skin) continue;
                // The candidates are worked out from the same catalogue that the draw used, so the
                // offered skin must be among them by its id.
                const auto candidates = MarketManager::Candidates(block->Id);
                ASSERT_TRUE(offer->Weapon);
                EXPECT_EQ(offer->Value, offer->Weapon->Id);
                EXPECT_TRUE(std::any_of(candidates.begin(), candidates.end(),
                                        [&](const WeaponPtr& skin) { return skin->Id == offer->Value; }));
                // A fresh instance, not the player's and never the best drop.
                EXPECT_NE(PlayerData::Save.BestDrop, offer->Weapon);
            }
    }
}

// A catalogue of plain skins with the given mid prices, in order.
class CandidateWindows : public ::testing::Test {
protected:
    // The catalogue is shared by the whole program, so it is put back afterwards for the tests
    // that need the real one.
    void SetUp() override { _saved = Data::AllWeapons; }
    void TearDown() override { Data::AllWeapons = _saved; }
    // Each skin gets an interval of 10 on either side of its mid price, so 99.5 becomes 89.5 to
    // 109.5. The id carries the position, which lets a test name the expected skins by index.
    void Catalogue(const std::vector<float>& mids) {
        Data::AllWeapons.clear();
        for (std::size_t i = 0; i < mids.size(); ++i) {
            auto skin = std::make_shared<Weapon>();
            skin->Id = "skin" + std::to_string(i);
            skin->PriceInterval = {mids[i] - 10, mids[i] + 10};
            Data::AllWeapons.push_back(skin);
        }
    }
    static std::vector<std::string> Ids(const std::vector<WeaponPtr>& skins) {
        std::vector<std::string> ids;
        for (const auto& skin : skins) ids.push_back(skin->Id);
        return ids;
    }

private:
    std::vector<WeaponPtr> _saved;
};

TEST_F(CandidateWindows, BothEndsOfTheWindowQualify) {
    // The prices at 100 and 125 lie in both windows and so appear in both results. Halves are
    // exact in floating point, so a skin at the edge is not decided by rounding.
    Catalogue({99.5f, 100, 150, 150.5f, 74.5f, 75, 125, 125.5f});
    // 150.5 and 99.5 miss block 1's window of 100 to 150; 74.5 and 125.5 miss block 0's of 75 to 125.
    EXPECT_EQ(Ids(MarketManager::Candidates(1)),
              (std::vector<std::string>{"skin1", "skin2", "skin6", "skin7"}));
    EXPECT_EQ(Ids(MarketManager::Candidates(0)),
              (std::vector<std::string>{"skin0", "skin1", "skin5", "skin6"}));
    // A block without a price window gives an empty list, not an error.
    EXPECT_TRUE(MarketManager::Candidates(2).empty());
}

TEST_F(CandidateWindows, OnlyTheFirstCandidatesInCatalogueOrder) {
    // All 30 skins fit both windows, so only the limits of 10 and 20 can shorten the lists. The
    // last ids then show that the first skins in catalogue order were kept.
    Catalogue(std::vector<float>(30, 110));
    const auto block1 = Ids(MarketManager::Candidates(1));
    const auto block0 = Ids(MarketManager::Candidates(0));
    ASSERT_EQ(block1.size(), 10u);
    ASSERT_EQ(block0.size(), 20u);
    EXPECT_EQ(block1.back(), "skin9");
    EXPECT_EQ(block0.back(), "skin19");
}

TEST(MarketTest, OpeningTwiceADayShowsTheSameOffersAndKeepsClaims) {
    TestGame game;
    OpenMarket(game);
    ASSERT_TRUE(MarketIsCurrent());
    const auto before = Values();
    game.Tap(OfferPath(kDailyBlock, kFreeMoney) + "/ClaimButton");
    game.Tap(kMarket + "/TopBar/BackButton");
    game.Advance(0.5);
    OpenMarket(game);
    EXPECT_EQ(Values(), before);
    // The claim is stored in the record and not in the window, so it is still there when the
    // market is opened again.
    EXPECT_TRUE(Record(kDailyBlock, kFreeMoney)->IsClaimed);
    EXPECT_TRUE(game.Shown(OfferPath(kDailyBlock, kFreeMoney) + "/Claimed"));
}

TEST(MarketTest, ClockWithoutTodaysOffersGeneratesWhenTheMarketOpens) {
    TestGame game;
    // This makes the saved day out of date without moving the clock, so the draw must come from
    // opening the market and not from a change of day.
    PlayerData::Save.LastOffersDay = DateText::NeverText();
    const auto before = Values();
    OpenMarket(game);
    EXPECT_EQ(PlayerData::Save.LastOffersDay, "2026-12-23 12:00:00");
    EXPECT_NE(Values(), before);
}

TEST(MarketTest, OfflineTheMarketStaysShut) {
    TestGame::Options options;
    // This has to be set before the game is made, as the options are handed over at construction.
    options.online = false;
    TestGame game(options);
    OpenMarket(game);
    EXPECT_FALSE(MarketIsCurrent());
    EXPECT_TRUE(game.Shown(kAlert));
    EXPECT_EQ(game.Text(kAlertText), "Please check the internet connection!");
}

TEST(MarketTest, DayChangeRedrawsTheOpenMarket) {
    TestGame game(At("2026-12-23 23:59:58"));
    OpenMarket(game);
    game.Tap(OfferPath(kDailyBlock, kFreeMoney) + "/ClaimButton");
    const auto before = Values();
    // Kept for its address alone. Once the rows are rebuilt the old object may be gone, so it must
    // not be read through this pointer.
    engine::GameObject* oldRow = game.Find(kRows + "/Block0");
    game.Device().SetNow(*DateText::Parse("2026-12-24 00:00:01"));
    // Setting the clock does nothing by itself. The game has to run on for a little over a second
    // to notice the new day.
    game.Advance(1.1);
    EXPECT_EQ(PlayerData::Save.LastOffersDay, "2026-12-24 00:00:01");
    EXPECT_NE(Values(), before);
    EXPECT_FALSE(Record(kDailyBlock, kFreeMoney)->IsClaimed);
    EXPECT_NE(game.Find(kRows + "/Block0"), oldRow);  // rebuilt
    EXPECT_TRUE(game.Shown(OfferPath(kDailyBlock, kFreeMoney) + "/Money"));
    EXPECT_TRUE(MarketIsCurrent());
}

// Alternating two dates once renewed the offers at every change, so a free offer could be claimed again
// and again: only a later day renews, and a clock set back keeps today's claims.
TEST(MarketTest, AClockSetBackKeepsTodaysOffersAndClaims) {
    TestGame game(At("2026-12-24 10:00:00"));
    OpenMarket(game);
    game.Tap(OfferPath(kDailyBlock, kFreeMoney) + "/ClaimButton");
    const float money = PlayerData::Money();
    const auto before = Values();
    // The clock goes back a day, returns to five seconds after the start, and then goes back more
    // than a year. None of these is a later day than the one saved, so the offers must survive all
    // three.
    for (const char* now : {"2026-12-23 10:00:00", "2026-12-24 10:00:05", "2025-01-01 00:00:00"}) {
        SCOPED_TRACE(now);
        game.Device().SetNow(*DateText::Parse(now));
        game.Advance(1.1);
        EXPECT_EQ(Values(), before);
        EXPECT_TRUE(Record(kDailyBlock, kFreeMoney)->IsClaimed);
        EXPECT_FALSE(game.Shown(OfferPath(kDailyBlock, kFreeMoney) + "/ClaimButton"));
    }
    EXPECT_EQ(PlayerData::Money(), money);
    // The next real day still renews, so the earlier jumps back have not blocked the change of
    // day.
    game.Device().SetNow(*DateText::Parse("2026-12-25 00:00:01"));
    game.Advance(1.1);
    EXPECT_FALSE(Record(kDailyBlock, kFreeMoney)->IsClaimed);
}

// Past year 9999 the saved date once did not read back, so the offers renewed every second.
TEST(MarketTest, PastYear9999TheOffersRenewOnceADay) {
    TestGame game(At("9999-12-31 23:59:58"));
    // Compared as text, "10000" sorts before "9999", so this date counts as later only if the days
    // are compared as dates.
    game.Device().SetNow(*DateText::Parse("10000-01-01 00:00:01"));
    game.Advance(1.1);
    EXPECT_EQ(PlayerData::Save.LastOffersDay, "10000-01-01 00:00:01");
    OpenMarket(game);
    game.Tap(OfferPath(kDailyBlock, kFreeMoney) + "/ClaimButton");
    const auto renewed = Values();
    // Three seconds give several chances for a second draw, which would change the values and lose
    // the claim.
    game.Advance(3.1);
    EXPECT_EQ(Values(), renewed);
    EXPECT_TRUE(Record(kDailyBlock, kFreeMoney)->IsClaimed);
}

// With the market closed there is nothing to redraw. The records change, but the player stays in
// the home window.
TEST(MarketTest, DayChangeElsewhereOnlyRenewsTheOffers) {
    TestGame game(At("2026-12-23 23:59:58"));
    const auto before = Values();
    game.Device().SetNow(*DateText::Parse("2026-12-24 00:00:01"));
    game.Advance(1.1);
    EXPECT_NE(Values(), before);
    EXPECT_EQ(UIManager::Instance->GetCurrent(), UIManager::Instance->GetWindow<HomeWindow>());
    EXPECT_FALSE(game.Shown(kMarket));
}

TEST(MarketTest, DayChangeClosesAPendingPurchase) {
    TestGame game(At("2026-12-23 23:59:58"));
    OpenMarket(game);
    game.Tap(OfferPath(kHotBlock, 0) + "/BuyButton");
    ASSERT_TRUE(game.Shown(kConfirm));
    // Taken while the question is still open, so the check at the end shows that closing it bought
    // nothing.
    const float money = PlayerData::Money();
    game.Device().SetNow(*DateText::Parse("2026-12-24 00:00:01"));
    game.Advance(1.1);
    EXPECT_FALSE(game.Shown(kConfirm));
    EXPECT_EQ(PlayerData::Money(), money);
}

TEST(MarketTest, RestartKeepsTheOffersAndTheirClaims) {
    TestGame game;
    OpenMarket(game);
    game.Tap(OfferPath(kDailyBlock, kFreeMoney) + "/ClaimButton");
    const auto before = Values();
    const std::string day = PlayerData::Save.LastOffersDay;
    // Everything needed later is copied before this, since the restart loads the records anew from
    // the save.
    game.Restart();
    EXPECT_EQ(Values(), before);
    EXPECT_EQ(PlayerData::Save.LastOffersDay, day);
    EXPECT_TRUE(Record(kDailyBlock, kFreeMoney)->IsClaimed);
    // The offer beside the claimed one stays open, so claims are restored one by one and not for
    // the whole block.
    EXPECT_FALSE(Record(kDailyBlock, kFreeSkin)->IsClaimed);
    // The restored records are the save's own again.
    EXPECT_EQ(PlayerData::Save.ShopBlocks[0], MarketData::MarketOffers[0].second);
    // The weapon must be present before its id is read. The id has to match the saved value, which
    // is what links the offer to its skin.
    ASSERT_TRUE(Record(kHotBlock, 0)->Weapon);
    EXPECT_EQ(Record(kHotBlock, 0)->Weapon->Id, Record(kHotBlock, 0)->Value);
}

}  // namespace
