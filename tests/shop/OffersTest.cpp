// The three offer views: what they show, their claims and the countdown to midnight.
#include <gtest/gtest.h>

#include "cases/WeaponManager.h"
#include "data/Data.h"
#include "data/DateText.h"
#include "shop/HotOfferView.h"
#include "shop/ShopOfferView.h"
#include "shop/ShopTestKit.h"

using namespace shopkit;

namespace {

// Apart from the table of countdown cases, the tests boot a whole game, open the market by tapping
// and claim offers the way a player does. They then look at both sides of a claim: what the window
// shows under the offer's path, and what the saved record, the balance and the inventory hold. A
// claim goes from button to record to payment, and a redraw or restart then shows how long it
// lasts. Offers and managers are reached through shared singletons, so the market has to be opened
// before its cards can be tapped.
std::string Claim(int block, int offer) {
    // Any block other than the hot and earn ones falls through to the claim button, so block 0,
    // offer 0 ends in "/Block0/Offers/Offer0/ClaimButton".
    const char* button = block == kHotBlock    ? "/BuyButton"
                         : block == kEarnBlock ? "/GoButton"
                                               : "/ClaimButton";
    return OfferPath(block, offer) + button;
}

struct CountdownCase {
    const char* now;
    const char* shown;
};

class Countdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(Countdown, RunsToTheNextLocalMidnight) {
    const auto now = DateText::Parse(GetParam().now);
    // Stops the case here when the text does not parse, because the next line dereferences the
    // result.
    ASSERT_TRUE(now);
    EXPECT_EQ(ShopOfferView::CountdownText(*now), GetParam().shown);
}

// 24:00:00 less 12:34:56 leaves 11:25:04, also on the last day of a year. Midnight itself counts
// as zero left, not as a full 24 hours.
INSTANTIATE_TEST_SUITE_P(Offers, Countdown,
                         ::testing::Values(CountdownCase{"2026-12-23 23:59:30", "00:00:30"},
                                           CountdownCase{"2026-12-23 00:00:00", "00:00:00"},
                                           CountdownCase{"2026-12-23 00:00:01", "23:59:59"},
                                           CountdownCase{"2026-12-31 12:34:56", "11:25:04"}));

TEST(OffersTest, FreeMoneyOfferPaysOnceAndCountsDownToMidnight) {
    TestGame game(At("2026-12-23 23:59:00"));
    // Written to the record before the market opens, so that both the label "73$" and the payment
    // of 73 can be traced to this one value.
    Record(kDailyBlock, kFreeMoney)->Value = "73";
    OpenMarket(game);
    EXPECT_EQ(game.Text(OfferPath(kDailyBlock, kFreeMoney) + "/Money"), "73$");
    const float before = PlayerData::Money();
    game.Tap(Claim(kDailyBlock, kFreeMoney));
    EXPECT_FLOAT_EQ(PlayerData::Money(), before + 73);
    EXPECT_EQ(Record(kDailyBlock, kFreeMoney)->ClaimTime, "2026-12-23 23:59:00");
    const std::string offer = OfferPath(kDailyBlock, kFreeMoney);
    EXPECT_TRUE(game.Shown(offer + "/Claimed"));
    EXPECT_FALSE(game.Shown(offer + "/Money"));
    // The clock stands at 23:59:00, so one minute is left.
    EXPECT_EQ(game.Text(offer + "/Timer"), "00:01:00");
    // The countdown follows the clock every second.
    game.Device().SetNow(*DateText::Parse("2026-12-23 23:59:30"));
    // Slightly more than one second, so that a tick of the clock falls inside it and picks up the
    // new device time.
    game.Advance(1.05);
    EXPECT_EQ(game.Text(offer + "/Timer"), "00:00:30");
    // Nothing more to tap.
    EXPECT_FALSE(game.Shown(Claim(kDailyBlock, kFreeMoney)));

    // The claim has to come back from the save, and loading it must not pay the 73 again.
    game.Restart();
    EXPECT_TRUE(Record(kDailyBlock, kFreeMoney)->IsClaimed);
    EXPECT_FLOAT_EQ(PlayerData::Money(), before + 73);
}

TEST(OffersTest, FreeSkinOfferOpensTheDropViewOverTheMarket) {
    TestGame game;
    OpenMarket(game);
    // Taken before the claim, so that the sale further down can be compared with the price of this
    // very skin.
    const WeaponSavePtr skin = Record(kDailyBlock, kFreeSkin)->Weapon;
    ASSERT_TRUE(skin);
    EXPECT_TRUE(game.Shown(OfferPath(kDailyBlock, kFreeSkin) + "/Skin"));
    EXPECT_FALSE(game.Shown(OfferPath(kDailyBlock, kFreeSkin) + "/Money"));
    game.Tap(Claim(kDailyBlock, kFreeSkin));
    EXPECT_TRUE(game.Shown(kDrop));
    // The drop view lies in the overlay and does not replace the market as the current window.
    EXPECT_TRUE(MarketIsCurrent());
    EXPECT_TRUE(Record(kDailyBlock, kFreeSkin)->IsClaimed);
    // Read after the claim, so that the difference is the sale alone.
    const float before = PlayerData::Money();
    game.Tap(kDrop + "/SellButton");
    EXPECT_FLOAT_EQ(PlayerData::Money(), before + skin->Price);
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
}

// The hot offer of slot 0 set to a skin at `price`, and the market redrawn.
class HotOffer : public ::testing::Test {
protected:
    void SetUp() override {
        OpenMarket(game);
        skin = Record(kHotBlock, 0)->Weapon;
        ASSERT_TRUE(skin);
        skin->Price = 123.45f;
        // Runs after the price is changed, so that the card and the purchase start from 123.45 and
        // not from the price the skin was generated with.
        MarketManager::Instance->Market->Initialize();
    }
    std::string Offer() const { return OfferPath(kHotBlock, 0); }
    // Goes through the confirmation panel up to Yes. A failed ASSERT in here only leaves this
    // helper; the calling test carries on with its own checks.
    void Buy() {
        game.Tap(Offer() + "/BuyButton");
        ASSERT_TRUE(game.Shown(kConfirm));
        // What the purchase is: the skin and the price charged (the card shows it rounded).
        EXPECT_EQ(game.Text(kConfirm + "/Card/Question"),
                  "Buy " + skin->Weapon->WeaponName + " | " + skin->Weapon->SkinName + " for 98.75 $?");
        game.Tap(kConfirm + "/Card/YesButton");
    }
    TestGame game;
    WeaponSavePtr skin;
};

TEST_F(HotOffer, ShowsBothPricesOfAFifthOff) {
    EXPECT_EQ(game.Text(Offer() + "/DefaultPrice"), "123$");
    EXPECT_EQ(game.Text(Offer() + "/NewPrice"), "99");
    // A fifth of 123.45 is 24.69, and the sale amount is expected as 24.7. The price charged is
    // therefore 98.75, which the card shows as 99.
    EXPECT_FLOAT_EQ(HotOfferView::SaleAmount(123.45f), 24.7f);
    EXPECT_TRUE(game.Shown(Offer() + "/Sale"));
}

TEST_F(HotOffer, ExactlyEnoughMoneyBuysItAndLeavesNothing) {
    // Computed in float from the two amounts instead of written as 98.75, since the last bits
    // could differ and the balance is compared with exactly 0 after the purchase.
    PlayerData::SetMoney(123.45f - 24.7f);
    EXPECT_NEAR(PlayerData::Money(), 98.75f, 1e-4);
    Buy();
    EXPECT_EQ(PlayerData::Money(), 0);
    ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
    EXPECT_EQ(PlayerData::WeaponsList[0], skin);  // straight into the inventory
    EXPECT_FALSE(game.Shown(kDrop));
    EXPECT_FALSE(game.Shown(kConfirm));
    EXPECT_TRUE(Record(kHotBlock, 0)->IsClaimed);
    EXPECT_TRUE(game.Shown(Offer() + "/Claimed"));
    EXPECT_TRUE(game.Shown(Offer() + "/Timer"));
}

TEST_F(HotOffer, TooLittleMoneyIsRefusedAndNothingChanges) {
    // Five hundredths short of 98.75, yet both round to 99: the check has to use the unrounded
    // price.
    PlayerData::SetMoney(98.7f);
    Buy();
    EXPECT_EQ(game.Text(kAlertText), "Not enough money!");
    EXPECT_FLOAT_EQ(PlayerData::Money(), 98.7f);
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
    EXPECT_FALSE(Record(kHotBlock, 0)->IsClaimed);
}

TEST_F(HotOffer, CancelBuysNothing) {
    game.Tap(Offer() + "/BuyButton");
    game.Tap(kConfirm + "/Card/CancelButton");
    EXPECT_FALSE(game.Shown(kConfirm));
    // The untouched 100 would have covered the 98.75, so it is Cancel alone that prevents the
    // purchase.
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
    EXPECT_FALSE(Record(kHotBlock, 0)->IsClaimed);
}

TEST(OffersTest, EarnOfferPaysOnceARunAndAlwaysOpensItsLink) {
    TestGame game;
    OpenMarket(game);
    ScrollToBlock(game, kEarnBlock);
    // A copy, so that it can still be compared after the restart below, whatever happens to the
    // list.
    const Link link = MarketData::Links.Links.at(1);
    const std::string offer = OfferPath(kEarnBlock, 1);
    EXPECT_EQ(game.Text(offer + "/Reward"), Record(kEarnBlock, 1)->Value + "$");
    EXPECT_EQ(game.Text(offer + "/Description"), link.Description);
    game.Tap(Claim(kEarnBlock, 1));
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100 + link.Reward);
    EXPECT_EQ(game.Device().OpenedUrls(), std::vector<std::string>{link.URL});
    EXPECT_TRUE(game.Shown(offer + "/Claimed"));
    EXPECT_FALSE(game.Shown(offer + "/Reward"));
    // Again: the link opens, nothing is paid.
    game.Tap(Claim(kEarnBlock, 1));
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100 + link.Reward);
    EXPECT_EQ(game.Device().OpenedUrls().size(), 2u);
    // A new day keeps it claimed for the run: its record now carries no reward.
    MarketManager::Instance->GenerateNewOffers();
    MarketManager::Instance->Market->Initialize();
    EXPECT_EQ(Record(kEarnBlock, 1)->Value, "0");
    EXPECT_TRUE(game.Shown(offer + "/Claimed"));
    // The neighbouring offer was not claimed, so the mark belongs to one link and not to the whole
    // block.
    EXPECT_FALSE(game.Shown(OfferPath(kEarnBlock, 0) + "/Claimed"));

    // After a restart the link's authored reward holds again, for its look and its payment.
    game.Restart();
    OpenMarket(game);
    ScrollToBlock(game, kEarnBlock);
    EXPECT_FALSE(game.Shown(offer + "/Claimed"));
    // Read again after the restart, so that only the second payment is measured.
    const float money = PlayerData::Money();
    game.Tap(Claim(kEarnBlock, 1));
    EXPECT_FLOAT_EQ(PlayerData::Money(), money + link.Reward);
}

TEST(OffersTest, EarnOfferPaysNothingWhenNoBrowserCouldBeStarted) {
    TestGame game;
    OpenMarket(game);
    // The device stays reachable here; only starting the browser fails, which has its own message.
    game.Device().SetBrowserStarts(false);
    ScrollToBlock(game, kEarnBlock);
    game.Tap(Claim(kEarnBlock, 1));
    game.Frames(2);
    EXPECT_EQ(game.Text(kAlertText), "Could not open the browser.");
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
    // Staying unclaimed is what lets the second attempt below pay.
    EXPECT_FALSE(Record(kEarnBlock, 1)->IsClaimed);
    EXPECT_FALSE(game.Shown(OfferPath(kEarnBlock, 1) + "/Claimed"));
    // Once a browser starts, the same offer pays.
    const float reward = MarketData::Links.Links.at(1).Reward;
    game.Device().SetBrowserStarts(true);
    game.Tap(Claim(kEarnBlock, 1));
    game.Frames(2);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100 + reward);
    EXPECT_TRUE(Record(kEarnBlock, 1)->IsClaimed);
}

TEST(OffersTest, EarnOfferOfflineIsRefused) {
    TestGame game;
    OpenMarket(game);
    game.Device().SetReachable(false);
    ScrollToBlock(game, kEarnBlock);
    game.Tap(Claim(kEarnBlock, 0));
    EXPECT_EQ(game.Text(kAlertText), "Please check the internet connection!");
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
    // The refusal comes before the link is handed to the device, so not even an attempt is
    // recorded.
    EXPECT_TRUE(game.Device().OpenedUrls().empty());
    EXPECT_FALSE(Record(kEarnBlock, 0)->IsClaimed);
}

TEST(OffersTest, OnlyLiveViewsFollowTheClock) {
    TestGame game;
    OpenMarket(game);
    game.Tap(Claim(kDailyBlock, kFreeMoney));
    game.Tap(Claim(kDailyBlock, kFreeSkin));
    game.Tap(kDrop + "/KeepButton");
    for (int i = 0; i < 5; ++i) MarketManager::Instance->Market->Initialize();
    game.Frames(1);  // the old views are freed at the end of the frame
    // Two claimed offers make two listeners. If replaced views kept their subscriptions, five
    // redraws would raise the count to as many as twelve.
    EXPECT_EQ(TimeManager::Instance->OnMarketTime.Count(), 2);
}

TEST(OffersTest, SkinOfferWithoutASavedRecordShowsNothingToClaim) {
    TestGame game;
    // An authored slot the save does not know: its view stands on an empty, unclaimed record.
    MarketData::MarketOffers.at(0).second->OffersValues.pop_back();
    OpenMarket(game);
    const float before = PlayerData::Money();
    game.Tap(Claim(kDailyBlock, kAdSkin));
    EXPECT_FLOAT_EQ(PlayerData::Money(), before);
    EXPECT_FALSE(game.Shown(kDrop));
}

}  // namespace
