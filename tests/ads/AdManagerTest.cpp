// The advert controller over the local ad network: rewarded payments, interstitial pacing and the
// countdown, music around adverts, and the joins with the case browser, the opening and the daily offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "ads/AdManager.h"
#include "cases/CaseTestKit.h"
#include "cases/OpeningBook.h"
#include "cases/WeaponManager.h"
#include "data/SaveCodec.h"
#include "engine/services/AdPanel.h"
#include "scene/GameScene.h"
#include "shop/ShopTestKit.h"

namespace {

const std::string kBreak = "Game/Messages/AdBreakPanel";
const std::string kAdClose = "AdLayer/AdPanel/CloseButton";

// Starts each test with a running game, the advert panel attached and the controller's two logs
// caught in strings. The sums expected below rest on the 100 in money such a game begins with.
class AdFixture : public ::testing::Test {
protected:
    AdFixture() {
        AttachAdPanel(game.Engine(), game.Ads());
        Ads()._infoLog = &info;
        Ads()._errorLog = &errors;
        Settle(1);  // both adverts loaded
    }
    // The controller; game.Ads() is the network beneath it. Instance is read at each call, so
    // after game.Restart() this reaches whichever controller is then current.
    AdManager& Ads() { return *AdManager::Instance; }
    // Runs the game for `seconds`, letting the network's thread deliver after every frame.
    void Settle(double seconds) {
        // Sixty frames make a second. Rounding up and adding one carries the game just past the
        // time asked for: Settle(1) runs 61 frames here and one more below, and Settle(0) still
        // runs two in all.
        const int frames = static_cast<int>(std::ceil(seconds * 60)) + 1;
        for (int i = 0; i < frames; ++i) {
            game.Frames(1);
            game.Ads().Flush();
        }
        game.Frames(1);
    }
    void CloseAdvert() {
        game.Tap(kAdClose);
        Settle(0.1);
    }
    bool Logged(const std::ostringstream& log, const std::string& line) const {
        // The added newline makes the text match only at the end of a logged line, and the search
        // heeds upper and lower case.
        return log.str().find(line + "\n") != std::string::npos;
    }
    // Shows the cheapest paid case's view with money for ten openings.
    bool ShowCheapestPaidCase() {
        // Free cases are passed over, and only a strictly lower price replaces the candidate, so
        // among equals the first listed stays. False, when no paid case is listed, is for the
        // caller's ASSERT_TRUE to stop on.
        Case* paid = nullptr;
        for (Case* listed : CasesPanel::ListedCases())
            if (listed->CasePrice > 0 && (!paid || listed->CasePrice < paid->CasePrice)) paid = listed;
        if (!paid) return false;
        PlayerData::SetMoney(paid->CasePrice * 10);
        casekit::ShowCase(game, paid->CaseName);
        return true;
    }
    // Three actions worth 1 each reach the target of 3, so the countdown starts within the third
    // call, before another frame runs. The device must be online and an interstitial loaded, or
    // nothing is counted.
    void Due() {
        for (int i = 0; i < 3; ++i) Ads().CheckForInterstitial(1);
    }

    TestGame game;
    std::ostringstream info, errors;
};

struct Actions {
    const char* name;
    int openings, contracts;
    bool due;
};

class InterstitialPacing : public AdFixture, public ::testing::WithParamInterface<Actions> {};

// The openings go first, then the contracts: two of each sum to 2 + 0.5 + 0.5 = 3 and are due,
// while two openings and one contract stop at 2.5. No frame runs in between, so the countdown must
// still read its starting 3.
TEST_P(InterstitialPacing, DueOnceTheActionsReachTheTarget) {
    const Actions& a = GetParam();
    for (int i = 0; i < a.openings; ++i) Ads().CheckForInterstitial(CaseOpen::ACTION_VALUE);
    for (int i = 0; i < a.contracts; ++i) Ads().CheckForInterstitial(0.5f);
    EXPECT_EQ(Ads().IsNowShowing(), a.due);
    EXPECT_EQ(game.Shown(kBreak), a.due);
    if (a.due) {
        EXPECT_EQ(game.Text(kBreak + "/Card/Countdown"), "3");
    }
}

// The rows stand on both sides of the target, at 3 and at 2.5. The row's name becomes part of the
// test's name, for which GoogleTest takes only letters, digits and underscores, each name once.
INSTANTIATE_TEST_SUITE_P(AdManager, InterstitialPacing,
                         ::testing::Values(Actions{"ThreeOpenings", 3, 0, true},
                                           Actions{"SixContracts", 0, 6, true},
                                           Actions{"TwoOfEach", 2, 2, true},
                                           Actions{"TwoOpeningsOneContract", 2, 1, false},
                                           Actions{"FiveContracts", 0, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdFixture, CountdownThenTheAdvertAndTheTotalClearsWhenItShows) {
    Due();
    EXPECT_FLOAT_EQ(Ads().TotalActionsValue(), 3);
    Settle(1);
    EXPECT_EQ(game.Text(kBreak + "/Card/Countdown"), "2");
    Ads().CheckForInterstitial(1);  // counted during the countdown, no second break
    Settle(1);
    EXPECT_EQ(game.Text(kBreak + "/Card/Countdown"), "1");
    EXPECT_FALSE(game.Ads().IsShowing());
    Settle(1);
    EXPECT_TRUE(game.Ads().IsShowing());
    EXPECT_FALSE(game.Shown(kBreak));
    // The total stood at 4 with the action counted during the countdown; it goes to zero, not down
    // by 3, so nothing carries over to the next break.
    EXPECT_FLOAT_EQ(Ads().TotalActionsValue(), 0);
    EXPECT_TRUE(Ads().IsNowShowing());
    EXPECT_TRUE(game.Audio().IsMusicPaused());
    CloseAdvert();
    EXPECT_FALSE(Ads().IsNowShowing());
    EXPECT_FALSE(game.Audio().IsMusicPaused());
    EXPECT_TRUE(Logged(info, "Interstitial Ad full screen content closed."));
    EXPECT_TRUE(Logged(info, "Loading the interstitial ad."));
}

TEST_F(AdFixture, ActionsOfflineOrWithoutAReadyInterstitialAreNotCounted) {
    game.Device().SetReachable(false);
    Ads().CheckForInterstitial(1);
    EXPECT_FLOAT_EQ(Ads().TotalActionsValue(), 0);
    game.Device().SetReachable(true);

    // One shown and closed; its reload finds no advert.
    game.Ads().SetNoFill(true);
    // The interstitial loaded at the start is still held, so this break can show; SetNoFill
    // touches only the reload after it.
    Due();
    Settle(3.1);
    CloseAdvert();
    Settle(1);
    EXPECT_TRUE(Logged(errors, "interstitial ad failed to load an ad with error : No fill."));
    info.str("");
    Ads().CheckForInterstitial(1);
    EXPECT_FLOAT_EQ(Ads().TotalActionsValue(), 0);
    EXPECT_TRUE(Logged(info, "Loading the interstitial ad."));
}

TEST_F(AdFixture, InterstitialThatFailsToOpenLetsLaterOnesShow) {
    game.Ads().SetFailToShow(true);
    Due();
    Settle(3.1);
    EXPECT_TRUE(Logged(
        errors, "Interstitial ad failed to open full screen content with error : The ad failed to show."));
    // The failure itself has to end the showing state and lead to a reload, or the second Due()
    // below could not bring up an advert.
    EXPECT_FALSE(Ads().IsNowShowing());
    game.Ads().SetFailToShow(false);
    Settle(1);  // reloaded
    Due();
    Settle(3.1);
    EXPECT_TRUE(game.Ads().IsShowing());
}

TEST_F(AdFixture, MoneyRewardPaysOnceWhenWatchedToTheEnd) {
    ASSERT_TRUE(Ads().LoadAndShowRewarded(std::string("150"), AdReward::MarketMoney));
    EXPECT_TRUE(game.Audio().IsMusicPaused());
    // The advert counts down five seconds; 5.2 passes that mark, and the reward of 150 on the
    // starting 100 makes 250 once the advert is closed.
    Settle(5.2);
    CloseAdvert();
    EXPECT_FLOAT_EQ(PlayerData::Money(), 250);
    EXPECT_FALSE(game.Audio().IsMusicPaused());
    // Further frames would bring out a late second payment, which would read 400.
    Settle(1);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 250);
    EXPECT_TRUE(Logged(info, "Rewarded ad full screen content opened."));
    EXPECT_TRUE(Logged(info, "Rewarded ad full screen content closed."));
    EXPECT_TRUE(Logged(info, "Rewarded Ad full screen content closed."));
    EXPECT_TRUE(Logged(info, "Loading the rewarded ad."));
    // The next advert is loaded and shown as the first.
    EXPECT_TRUE(Ads().LoadAndShowRewarded(std::string("150"), AdReward::MarketMoney));
}

// A reward already earned by an advert still on screen when the game closes is paid in the save the quit
// writes; one not yet earned is not.
TEST_F(AdFixture, AnEarnedRewardStillShowingAtQuitIsPaid) {
    // Every row starts from 100 in money and no skins: 150 earned makes 250, an advert left at 2
    // of its 5 seconds leaves 100, and an earned case leaves the money alone and adds one skin.
    const struct {
        const char* name;
        AdReward reward;
        double watched;
        float money;
        std::size_t skins;
    } cases[] = {{"money earned", AdReward::MarketMoney, 5.2, 250, 0},
                 {"money not yet earned", AdReward::MarketMoney, 2, 100, 0},
                 {"a case earned", AdReward::Case, 5.2, 100, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData::SetMoney(100);
        PlayerData::WeaponsList.clear();
        // The payload means a different thing for each reward: the collection name of the case to
        // open, or the amount as text.
        const std::string payload =
            c.reward == AdReward::Case ? casekit::FindCase("Chroma")->CollectionName : "150";
        ASSERT_TRUE(Ads().LoadAndShowRewarded(payload, c.reward));
        Settle(c.watched);
        // The advert has not been closed, so a reward found after the restart was paid by the quit
        // and not by a close.
        ASSERT_TRUE(game.Ads().IsShowing());
        game.Restart();
        EXPECT_FLOAT_EQ(PlayerData::Money(), c.money);
        EXPECT_EQ(PlayerData::WeaponsList.size(), c.skins);
        AttachAdPanel(game.Engine(), game.Ads());
        Settle(1);
    }
}

TEST_F(AdFixture, RewardedAdvertClosedEarlyPaysNothing) {
    ASSERT_TRUE(Ads().LoadAndShowRewarded(std::string("150"), AdReward::MarketMoney));
    Settle(2);
    CloseAdvert();
    EXPECT_TRUE(game.Shown("Game/Messages/AlertPanel"));  // said, not left to guess
    EXPECT_EQ(game.Text("Game/Messages/AlertPanel/Face/Text"),
              "The advert was closed early: no reward was paid");
    // Two seconds watched and four more go past the five-second mark, so a reward still running on
    // a timer would show up here.
    Settle(4);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
    EXPECT_FALSE(game.Audio().IsMusicPaused());
}

TEST_F(AdFixture, RewardedRequestWithoutAReadyAdvertStartsALoadAndPaysNothing) {
    game.Ads().SetNoFill(true);
    // The advert loaded before SetNoFill is used up first, unpaid, so the second request is the
    // one that finds none ready.
    ASSERT_TRUE(Ads().LoadAndShowRewarded(std::string("150"), AdReward::MarketMoney));
    Settle(2);
    CloseAdvert();  // its reload finds no advert
    Settle(1);
    info.str("");
    EXPECT_FALSE(Ads().LoadAndShowRewarded(std::string("150"), AdReward::MarketMoney));
    EXPECT_TRUE(Logged(info, "Loading the rewarded ad."));
    EXPECT_FALSE(game.Ads().IsShowing());
    Settle(6);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
}

TEST_F(AdFixture, RewardedRequestOfflineDoesNothing) {
    game.Device().SetReachable(false);
    info.str("");
    EXPECT_FALSE(Ads().LoadAndShowRewarded(std::string("150"), AdReward::MarketMoney));
    EXPECT_FALSE(game.Ads().IsShowing());
    EXPECT_FALSE(Logged(info, "Loading the rewarded ad."));
}

TEST_F(AdFixture, CaseRewardOpensTheCaseFreeAndNoInterstitialFollows) {
    Case* paid = nullptr;
    for (Case* listed : CasesPanel::ListedCases())
        if (listed->CasePrice > 0) paid = listed;
    ASSERT_NE(paid, nullptr);
    PlayerData::SetMoney(0);
    Ads().CheckForInterstitial(2);  // one more opening would make one due
    casekit::ShowCase(game, paid->CaseName);
    game.Tap(casekit::kInfo + "/AdButton");
    ASSERT_TRUE(game.Ads().IsShowing());
    Settle(5.2);
    EXPECT_FALSE(CaseOpen::Instance->IsScrolling);  // not under the advert
    CloseAdvert();
    EXPECT_TRUE(CaseOpen::Instance->IsScrolling);
    casekit::RunUntilStopped(game);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 0);
    EXPECT_EQ(PlayerData::Save.TotalOpened, 1);
    // Still 2: an opening paid by an advert adds nothing; had it counted 1, the total would be 3
    // and a break would be due.
    EXPECT_FLOAT_EQ(Ads().TotalActionsValue(), 2);
    EXPECT_FALSE(Ads().IsNowShowing());
}

TEST_F(AdFixture, EveryCompletedOpeningCountsOne) {
    Case* free = nullptr;
    for (Case* listed : CasesPanel::ListedCases())
        if (listed->CasePrice <= 0) free = listed;
    ASSERT_NE(free, nullptr);
    CaseOpen::Instance->OpenCase(free, false);
    EXPECT_FLOAT_EQ(Ads().TotalActionsValue(), 0);  // counted when the strip stops
    casekit::RunUntilStopped(game);
    EXPECT_FLOAT_EQ(Ads().TotalActionsValue(), 1);
}

// The third paid opening shows its drop first: the break waits until the drop is kept or sold, then
// comes over the case view.
TEST_F(AdFixture, ADueBreakWaitsUntilTheDropViewIsClosed) {
    ASSERT_TRUE(ShowCheapestPaidCase());
    // The first two rounds bring the total only to 1 and 2, where no break is due anyway; the
    // third reaches 3 with the drop still open, and there the break has to hold back.
    for (const char* close : {"KeepButton", "SellButton", "KeepButton"}) {
        SCOPED_TRACE(close);
        ASSERT_TRUE(game.Tap(casekit::kInfo + "/OpenButton"));
        casekit::RunUntilStopped(game);
        Settle(1);
        EXPECT_TRUE(game.Shown(casekit::kDrop));
        EXPECT_FALSE(game.Shown(kBreak));
        ASSERT_TRUE(game.Tap(casekit::kDrop + "/" + close));
        Settle(0.5);
    }
    EXPECT_FLOAT_EQ(Ads().TotalActionsValue(), 3);  // counted when the strip stopped, as before
    EXPECT_TRUE(game.Shown(kBreak));
    EXPECT_FALSE(game.Shown(casekit::kDrop));
    EXPECT_TRUE(game.Shown(casekit::kCaseView));
}

// Three cases opened at once make a break due as three single openings do; it waits until the drop
// list is closed.
TEST_F(AdFixture, ADueBreakWaitsUntilTheDropListOfSeveralCasesIsClosed) {
    ASSERT_TRUE(ShowCheapestPaidCase());
    ASSERT_TRUE(game.Tap(casekit::kInfo + "/Count3"));
    ASSERT_TRUE(game.Tap(casekit::kInfo + "/OpenButton"));
    const std::string dropList = "Game/Overlay/DropListWindow";
    for (int i = 0; i < 12 * 60 && !game.Shown(dropList); ++i) Settle(0);
    ASSERT_TRUE(game.Shown(dropList));
    // Longer than the three-second countdown: a break started under the list would by now have
    // shown its advert and cleared the total.
    Settle(4);
    EXPECT_FLOAT_EQ(Ads().TotalActionsValue(), 3);
    EXPECT_FALSE(game.Shown(kBreak));
    ASSERT_TRUE(game.Tap(dropList + "/KeepAllButton"));
    Settle(0.5);
    EXPECT_TRUE(game.Shown(kBreak));
    EXPECT_FALSE(game.Shown(dropList));
    EXPECT_TRUE(game.Shown(casekit::kCaseView));
}

// The daily offers paid by an advert are claimed only when the advert pays.
class AdvertOffer : public AdFixture {
protected:
    AdvertOffer() {
        shopkit::OpenMarket(game);
        // The stored offer is changed first and the market then initialised again so that its
        // tiles take the new amount; a paid claim then makes 100 + 60 = 160.
        shopkit::Record(shopkit::kDailyBlock, shopkit::kAdMoney)->Value = "60";
        MarketManager::Instance->Market->Initialize();
    }
    void Claim(int slot) { game.Tap(shopkit::OfferPath(shopkit::kDailyBlock, slot) + "/ClaimButton"); }
};

TEST_F(AdvertOffer, WatchedToTheEndPaysAndClaims) {
    Claim(shopkit::kAdMoney);
    ASSERT_TRUE(game.Ads().IsShowing());
    EXPECT_FALSE(shopkit::Record(shopkit::kDailyBlock, shopkit::kAdMoney)->IsClaimed);
    Settle(5.2);
    CloseAdvert();
    EXPECT_FLOAT_EQ(PlayerData::Money(), 160);
    EXPECT_TRUE(shopkit::Record(shopkit::kDailyBlock, shopkit::kAdMoney)->IsClaimed);
    EXPECT_TRUE(game.Shown(shopkit::OfferPath(shopkit::kDailyBlock, shopkit::kAdMoney) + "/Claimed"));
}

TEST_F(AdvertOffer, SkinWatchedToTheEndOpensTheDropView) {
    // Fetched before the claim, so the pointer compared at the end is the offer's own skin: the
    // inventory must hold that object, not an equal copy.
    const WeaponSavePtr skin = shopkit::Record(shopkit::kDailyBlock, shopkit::kAdSkin)->Weapon;
    Claim(shopkit::kAdSkin);
    Settle(5.2);
    CloseAdvert();
    EXPECT_TRUE(game.Shown(shopkit::kDrop));
    game.Tap(shopkit::kDrop + "/KeepButton");
    ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
    EXPECT_EQ(PlayerData::WeaponsList[0], skin);
    EXPECT_TRUE(shopkit::Record(shopkit::kDailyBlock, shopkit::kAdSkin)->IsClaimed);
}

TEST_F(AdvertOffer, ClosedEarlyKeepsTheOffer) {
    Claim(shopkit::kAdMoney);
    Settle(1);
    CloseAdvert();
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
    EXPECT_FALSE(shopkit::Record(shopkit::kDailyBlock, shopkit::kAdMoney)->IsClaimed);
    EXPECT_TRUE(game.Shown(shopkit::OfferPath(shopkit::kDailyBlock, shopkit::kAdMoney) + "/ClaimButton"));
}

TEST_F(AdvertOffer, WithoutAnAdvertThePlayerIsToldAndKeepsTheOffer) {
    game.Device().SetReachable(false);
    Claim(shopkit::kAdMoney);
    EXPECT_EQ(game.Text(shopkit::kAlertText), "Please try again later!");
    EXPECT_FALSE(game.Ads().IsShowing());
    EXPECT_FALSE(shopkit::Record(shopkit::kDailyBlock, shopkit::kAdMoney)->IsClaimed);
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
}

// A pause while an earned rewarded advert still shows writes the reward as paid, as a quit at that moment
// leaves it; the live game goes on unchanged and pays it once, when the advert closes.
struct RewardAtPause {
    const char* name;
    AdReward reward;
    double watched;  // seconds of the advert seen before the pause (its countdown is five)
};

class AdvertRewardAtPause : public AdFixture, public ::testing::WithParamInterface<RewardAtPause> {
protected:
    // The advert pays past its five seconds: 5.2 counts as earned and 2 does not. PaidMoney,
    // PaidSkins and ExpectPaid all hang on this.
    bool Earned() const { return GetParam().watched > 5; }
    // Starts the advert of this kind from where a player asks for it, and watches it that long.
    void Watch() {
        const RewardAtPause& p = GetParam();
        if (p.reward == AdReward::Case) {
            casekit::ShowCase(game, "Chroma");
            ASSERT_TRUE(game.Tap(casekit::kInfo + "/AdButton"));
        } else {
            shopkit::OpenMarket(game);
            shopkit::Record(shopkit::kDailyBlock, shopkit::kAdMoney)->Value = "60";
            MarketManager::Instance->Market->Initialize();
            ASSERT_TRUE(game.Tap(shopkit::OfferPath(shopkit::kDailyBlock, Slot()) + "/ClaimButton"));
        }
        ASSERT_TRUE(game.Ads().IsShowing());
        Settle(p.watched);
        // A fully watched advert stays up until it is closed, which is what lets the pause fall
        // between earning and paying.
        ASSERT_TRUE(game.Ads().IsShowing());
    }
    int Slot() const {
        // A Case row would get the money slot here, so callers deal with that kind before asking
        // for a slot.
        return GetParam().reward == AdReward::MarketWeapon ? shopkit::kAdSkin : shopkit::kAdMoney;
    }
    std::shared_ptr<OfferSave> Offer() const { return shopkit::Record(shopkit::kDailyBlock, Slot()); }
    // The save as the pause wrote it.
    Save Written() const {
        std::ifstream in(game.SavePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return SaveCodec::FromText(text.str(), "save.json");
    }
    // What the reward brings once paid: the money, and the skin (its catalogue Id; empty for money).
    float PaidMoney() const { return Earned() && GetParam().reward == AdReward::MarketMoney ? 160 : 100; }
    std::size_t PaidSkins() const { return Earned() && GetParam().reward != AdReward::MarketMoney ? 1 : 0; }
    // The paid record holds the reward once, and marks it paid.
    void ExpectPaid(const Save& save, const std::vector<WeaponSavePtr>& skins) const {
        const RewardAtPause& p = GetParam();
        EXPECT_FLOAT_EQ(save.Money, PaidMoney());
        ASSERT_EQ(skins.size(), PaidSkins());
        if (p.reward == AdReward::Case) {
            EXPECT_EQ(save.TotalOpened, Earned() ? 1 : 0);
            // Without a reward the list is empty, so skins[0] below must not be reached.
            if (!Earned()) return;
            // Which skin drops is not fixed beforehand, so it is checked as a member of the case,
            // and the experience as a value within the book's bounds, on a save that began with
            // none.
            const auto& chroma = casekit::FindCase("Chroma")->Weapons;
            EXPECT_NE(std::find(chroma.begin(), chroma.end(), skins[0]->Weapon), chroma.end());
            EXPECT_GE(save.Exp, OpeningBook::MIN_EXP);
            EXPECT_LE(save.Exp, OpeningBook::MAX_EXP);
            EXPECT_EQ(save.CollectorWeapons, std::vector<std::string>{skins[0]->Id});
            EXPECT_EQ(save.BestDrop->Id, skins[0]->Id);
            return;
        }
        const auto& blocks = save.ShopBlocks;
        // Null entries of ShopBlocks are skipped; a save without the daily block ends at the
        // ASSERT before the iterator is used.
        const auto daily = std::find_if(blocks.begin(), blocks.end(), [](const auto& b) {
            return b && b->ShopBlockId == shopkit::kDailyBlock;
        });
        ASSERT_NE(daily, blocks.end());
        EXPECT_EQ((*daily)->OffersValues.at(static_cast<std::size_t>(Slot()))->IsClaimed, Earned());
        if (p.reward == AdReward::MarketWeapon && Earned()) {
            EXPECT_EQ(skins[0]->Id, (*daily)->OffersValues.at(static_cast<std::size_t>(Slot()))->Weapon->Id);
        }
    }
};

TEST_P(AdvertRewardAtPause, AKillAfterThePauseLosesNothing) {
    Watch();
    game.Pause();
    // The advert is still open and nothing has been paid in the live game, so a reward loaded
    // after the kill can only come from what the pause wrote.
    game.Kill();
    ExpectPaid(PlayerData::Save, PlayerData::WeaponsList);
    EXPECT_FALSE(game.Ads().IsShowing());
    if (GetParam().reward != AdReward::Case) {
        // The copy marked the offer claimed: it cannot be paid a second time.
        shopkit::OpenMarket(game);
        EXPECT_EQ(game.Shown(shopkit::OfferPath(shopkit::kDailyBlock, Slot()) + "/ClaimButton"), !Earned());
    }
}

TEST_P(AdvertRewardAtPause, TheLiveGameGoesOnAndPaysOnceWhenTheAdvertCloses) {
    Watch();
    game.Pause();
    game.Engine().QueueInput(engine::InputEvent::Key(engine::InputEvent::Type::Resume));
    Settle(0.5);
    // Unchanged: the advert still shows and nothing is paid yet.
    EXPECT_TRUE(game.Ads().IsShowing());
    EXPECT_FLOAT_EQ(PlayerData::Money(), 100);
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
    EXPECT_EQ(PlayerData::Save.TotalOpened, 0);
    if (GetParam().reward != AdReward::Case) {
        EXPECT_FALSE(Offer()->IsClaimed);
    }
    // Read now, while the file still holds the pause's save; keeping the drop or restarting may
    // write a newer one.
    const Save copy = Written();

    CloseAdvert();
    // Money is paid without any view to answer; a market skin opens the drop view at the close,
    // and a case has to run its strip first.
    if (Earned() && GetParam().reward != AdReward::MarketMoney) {
        if (GetParam().reward == AdReward::Case) {
            ASSERT_TRUE(CaseOpen::Instance->IsScrolling);
            casekit::RunUntilStopped(game);
        }
        ASSERT_TRUE(game.Shown(casekit::kDrop));
        const WeaponSavePtr shown = WeaponManager::Instance->Undecided();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(copy.Weapons.size(), 1u);
        // The very drop the copy holds.
        EXPECT_EQ(shown->Id, copy.Weapons[0]->Id);
        // Equal Price, SkinFloat and IsStatTrack as well as Id show that the copy and the live
        // game share one draw; a second draw could give the same skin with other values.
        EXPECT_FLOAT_EQ(shown->Price, copy.Weapons[0]->Price);
        EXPECT_FLOAT_EQ(shown->SkinFloat, copy.Weapons[0]->SkinFloat);
        EXPECT_EQ(shown->IsStatTrack, copy.Weapons[0]->IsStatTrack);
        EXPECT_FLOAT_EQ(PlayerData::Save.Exp, copy.Exp);
        ASSERT_TRUE(game.Tap(casekit::kDrop + "/KeepButton"));
    }
    Settle(1);
    // A later save is the live state, with the reward in it once.
    game.Restart();
    // A reward paid twice would show here, money as 100 + 60 + 60 = 220 and skins as two entries
    // in the list.
    ExpectPaid(PlayerData::Save, PlayerData::WeaponsList);
}

// Five rows through two test bodies make ten tests. A watched time must lie clearly on one side of
// five seconds, since Earned() decides by that alone.
INSTANTIATE_TEST_SUITE_P(Rewards, AdvertRewardAtPause,
                         ::testing::Values(RewardAtPause{"CaseOpening", AdReward::Case, 5.2},
                                           RewardAtPause{"MarketMoney", AdReward::MarketMoney, 5.2},
                                           RewardAtPause{"MarketSkin", AdReward::MarketWeapon, 5.2},
                                           RewardAtPause{"CaseNotYetEarned", AdReward::Case, 2},
                                           RewardAtPause{"MoneyNotYetEarned", AdReward::MarketMoney, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
