// Every way play moves money books it where it came from: in one seeded game that visits every area, each
// step's change of the balance is exactly what its source's statistics moved, and no other source moved.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "cases/CaseBattle.h"
#include "cases/CaseTestKit.h"
#include "cases/DropList.h"
#include "cases/MultiOpen.h"
#include "cases/WeaponManager.h"
#include "casino/CasinoTestKit.h"
#include "casino/Crash.h"
#include "casino/Roulette.h"
#include "engine/InputField.h"
#include "progression/GamblerAchievement.h"
#include "shop/ShopTestKit.h"
#include "stats/Statistics.h"
#include "trade/Inventory.h"
#include "ui/UIManager.h"

namespace {

// Plays a table of steps in a single game and compares, after each one, the change of the balance
// with the change in the statistics of the source the step names. The steps share the game's state
// and run in table order, so one may rely on the window, drop or bet left by the one before. At
// the end the sum over the money sources is compared with the whole change of the balance. The
// helper here brings the game back to the home window for steps that start from there.
void GoHome(TestGame& game) {
    UIManager::Instance->ChangeWindow(UIManager::Instance->_homeWindow);
    game.Advance(0.5);
}

// An act has to change the balance, and only through the given source. Whatever preparation it
// needs must move no money, or must be booked to that same source.
struct Step {
    const char* name;
    StatSource source;
    std::function<void(TestGame&)> act;
};

const Step kSteps[] = {
    {"a market purchase", StatSource::Market,
     [](TestGame& game) {
         // Leaves the market open, which the two steps after it rely on.
         shopkit::OpenMarket(game);
         game.Tap(shopkit::OfferPath(shopkit::kHotBlock, 0) + "/BuyButton");
         game.Tap(shopkit::kConfirm + "/Card/YesButton");
         game.Advance(0.5);
     }},
    {"a free money reward", StatSource::Market,
     [](TestGame& game) {
         game.Tap(shopkit::OfferPath(shopkit::kDailyBlock, shopkit::kFreeMoney) + "/ClaimButton");
         game.Advance(0.2);
     }},
    {"an earn offer", StatSource::Market,
     [](TestGame& game) {
         shopkit::ScrollToBlock(game, shopkit::kEarnBlock);
         game.Tap(shopkit::OfferPath(shopkit::kEarnBlock, 1) + "/GoButton");
         game.Advance(0.2);
     }},
    {"a case opening", StatSource::CaseOpenings,
     [](TestGame& game) {
         GoHome(game);
         casekit::ShowCase(game, "Chroma");
         game.Tap(casekit::kInfo + "/OpenButton");
         // The roll has to be over before the next step can tap the drop's sell button.
         casekit::RunUntilStopped(game);
     }},
    {"its drop sold", StatSource::CaseSales,
     [](TestGame& game) {
         game.Tap(casekit::kDrop + "/SellButton");
         game.Advance(0.5);
     }},
    {"an inventory sale", StatSource::CaseSales,
     [](TestGame& game) {
         auto skin =
             WeaponManager::Instance->InitWeaponSave(casekit::SkinOfRarity(WeaponRarity::Rare), false, true);
         // Putting the skin straight into the list costs nothing, so the sale is the only movement
         // of this step.
         PlayerData::WeaponsList.push_back(skin);
         Inventory::Instance->SellWeapon(skin);
     }},
    {"a roulette stake", StatSource::Roulette,
     [](TestGame&) { Roulette::OnSpinStarted.Invoke("20", "RedCell"); }},
    {"a roulette win", StatSource::Roulette,
     [](TestGame& game) {
         // The same cell is passed twice, the one the step before staked 20 on, which makes this a
         // win.
         Roulette::OnSpinFinished.Invoke("RedCell", "RedCell", [] {});
         // Leaves three seconds for the win to reach the balance before the step is measured.
         game.Advance(3);
     }},
    {"a crash stake", StatSource::Crash,
     [](TestGame& game) {
         // The bet is typed into the field because PlaceBet is given no amount; its first argument
         // only receives one.
         game.Find(casinokit::kCrashBet)->GetComponent<engine::InputField>()->SetText("25");
         float stake = 0;
         EXPECT_TRUE(Crash::Instance->PlaceBet(stake, StatSource::Crash));
     }},
    {"a crash cash-out", StatSource::Crash, [](TestGame&) { Crash::OnCashout.Invoke(37.5f); }},
    {"a sponsor visit", StatSource::Sponsor,
     [](TestGame& game) {
         GoHome(game);
         game.Tap("Game/Windows/HomeWindow/Navigation/SpecialCaseNav");
         game.Advance(0.5);
         game.Tap(casekit::kSpecial + "/SponsorButton");
         game.Frames(1);
     }},
    {"an achievement's money", StatSource::Achievements,
     [](TestGame&) {
         for (const auto& achievement : Data::Achievements)
             if (dynamic_cast<GamblerAchievement*>(achievement.get())) {
                 // Raises the profit figure directly, without touching the balance, so that the
                 // level is reached and ClaimReward is the only thing that pays.
                 PlayerData::Save.CasinoProfit = 1e6f;
                 ASSERT_TRUE(achievement->CheckForCurrentLevel());
                 achievement->ClaimReward();
                 // One reward is enough, and leaving here also skips the failure below, which is
                 // meant for a catalogue without such an achievement.
                 return;
             }
         FAIL() << "no gambler achievement in the catalogue";
     }},
    {"a bulk sale", StatSource::CaseSales,
     [](TestGame&) {
         std::vector<WeaponSavePtr> sold;
         for (int i = 0; i < 2; ++i) {
             sold.push_back(WeaponManager::Instance->InitWeaponSave(casekit::SkinOfRarity(WeaponRarity::Rare),
                                                                    false, true));
             PlayerData::WeaponsList.push_back(sold.back());
         }
         double paid = 0;
         // Both skins go in one call: the return value is the number sold, and the sum comes back
         // through the second argument.
         EXPECT_EQ(Inventory::Instance->SellAll(sold, paid), 2);
     }},
    {"several cases at once", StatSource::CaseOpenings,
     [](TestGame& game) {
         GoHome(game);
         ASSERT_TRUE(MultiOpen::Instance->Open(casekit::FindCase("Chroma"), 3));
         MultiOpen::Instance->Hurry();
         game.Advance(1);
         ASSERT_NE(DropList::Instance, nullptr);
         // Keeping the drops matters: selling them would book money to the case sales within a
         // step that may only move the openings.
         DropList::Instance->KeepAll();
         game.Advance(0.5);
     }},
    {"a case battle", StatSource::Battles,
     [](TestGame&) {
         CaseBattle& battle = *CaseBattle::Instance;
         while (!battle.Rounds().empty()) battle.RemoveRound(0);
         // Added once the rounds left from before are removed, so the battle costs exactly one
         // case.
         battle.AddRound(casekit::FindCase("Chroma"));
         battle.SetOpponents(1);
         // Beginning the battle is what moves the money; the step does not wait for the outcome.
         ASSERT_TRUE(battle.Begin());
     }},
};

// Positive when the source brought money in. A stake of 20 raises lost by 20, so the net falls by
// 20, just as the balance does.
double Net(const StatsRecord::Flow& flow) { return flow.won - flow.lost; }

TEST(BookedMoney, EveryStepBooksWhatItMovedToItsOwnSource) {
    TestGame game;
    game.Frames(2);
    PlayerData::SetMoney(1000);  // set, not earned: unbooked
    const float start = PlayerData::Money();
    // A reference to the live record, whereas the snapshots of its flows are copies; as references
    // they would change along with it and each difference would be zero.
    const StatsRecord& record = Statistics::Instance->Record();
    const auto first = record.flows;
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.name);
        const float before = PlayerData::Money();
        const auto flows = record.flows;
        step.act(game);
        const double moved = static_cast<double>(PlayerData::Money()) - before;
        // Without this a step that did nothing would pass, since zero moved equals zero booked.
        EXPECT_NE(moved, 0) << "the step moved no money";
        const auto source = static_cast<std::size_t>(step.source);
        // The balance is a float and the flows are compared as doubles, so a small rounding
        // difference is allowed.
        EXPECT_NEAR(Net(record.flows[source]) - Net(flows[source]), moved, 1e-3);
        for (std::size_t other = 0; other < flows.size(); ++other)
            if (other != source) {
                // Won and lost are compared separately and exactly, because equal amounts wrongly
                // added to both would cancel out in the net.
                EXPECT_EQ(record.flows[other].won, flows[other].won) << StatSourceName(StatSource(other));
                EXPECT_EQ(record.flows[other].lost, flows[other].lost) << StatSourceName(StatSource(other));
            }
    }
    // Over the whole game the money sources add up to the balance's change; skin value is booked apart.
    double booked = 0;
    for (std::size_t s = 0; s < first.size(); ++s)
        if (StatSource(s) != StatSource::Contract && StatSource(s) != StatSource::Upgrader)
            booked += Net(record.flows[s]) - Net(first[s]);
    // The tolerance is ten times that of a single step, as the rounding of all steps adds up here.
    EXPECT_NEAR(booked, static_cast<double>(PlayerData::Money()) - start, 1e-2);
}

}  // namespace
