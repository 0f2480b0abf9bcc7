// Whole openings on the virtual clock: the strip, the drop under the marker, keep or sell, the window the
// drop view returns to, the rarity sound, the ticks, the check marks and the state after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "cases/CaseTestKit.h"
#include "cases/CaseWeaponViewer.h"
#include "data/NumberText.h"
#include "ui/windows/CaseViewWindow.h"
#include "ui/windows/SpecialCaseWindow.h"

using namespace casekit;

namespace {

// Shared ground for the opening tests. GoogleTest builds a new fixture for each test, so every
// test starts with its own game, sound counts and empty underMarker.
class CaseOpeningRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        Listen(audio);
        // The skin under the marker the moment the drop's rarity sound starts, before the strip goes back.
        audio.onSound = [this](const engine::SoundClip& clip) {
            // Ticks and other sounds return here without touching underMarker; only a clip from
            // RaritySounds marks the moment of the drop.
            const auto& sounds = Data::Config.RaritySounds;
            if (std::find(sounds.begin(), sounds.end(), clip) == sounds.end()) return;
            if (RouletteWeaponViewer* cell = CellAtMarker()) underMarker = cell->RouletteWeapon;
        };
    }
    // The player opens the case from its info screen.
    void OpenFromInfoScreen(const std::string& name) {
        ShowCase(game, name);
        game.Tap(kInfo + "/OpenButton");
    }
    WindowBase* Current() const { return UIManager::Instance->GetCurrent(); }

    WatchingAudio audio;  // outlives the game that plays into it
    TestGame game;
    // Stays empty until a rarity sound starts with a cell at the marker, and a later opening
    // overwrites it. Tests that rely on it assert it first.
    WeaponPtr underMarker;
};

TEST_F(CaseOpeningRunTest, TheStripStopsOnTheDropShownAndKept) {
    PlayerData::SetMoney(50);
    OpenFromInfoScreen("Chroma");
    ASSERT_TRUE(CaseOpen::Instance->IsScrolling);
    EXPECT_TRUE(game.Shown(kOpenPanel));
    EXPECT_FALSE(game.Shown(kInfo));
    EXPECT_FALSE(game.Shown(kHome));
    // The resting place of the strip, kept to measure its travel and to check that it comes back.
    const engine::Vec2 start = CaseOpen::Instance->startPosition;

    const double startTime = game.Engine().Time();
    bool moved = false;
    // The limit of 6 seconds ends the loop if the strip does not stop, so that the time checks
    // below fail instead of the test hanging.
    while (CaseOpen::Instance->IsScrolling && game.Engine().Time() - startTime < 6) {
        game.Frames(1);
        // Checked after each frame, because the strip has to keep a constant set of cells while it
        // moves, not just at the end.
        ASSERT_EQ(CaseOpen::Instance->parent->ChildCount(), CaseOpen::CELL_COUNT);
        ASSERT_EQ(CaseOpen::Instance->Cells().size(), 10u);
        // Remembers whether the strip was ever more than 1000 to the left of its start. It has to
        // be noted during the run, since the strip is back at the start afterwards.
        moved = moved || CaseOpen::Instance->parent->WorldPosition().x < start.x - 1000;
    }
    // Taken before the half second of looking at the drop, which would otherwise count as
    // scrolling time.
    const double ran = game.Engine().Time() - startTime;
    game.Advance(0.5);  // the player looks at the drop
    EXPECT_TRUE(moved);
    EXPECT_GE(ran, 3.0);
    // The extra sixtieth of a second allows for the loop, which notices the stop only after a
    // whole frame has run.
    EXPECT_LE(ran, 5.0 + 1.0 / 60);
    EXPECT_FALSE(CaseOpen::Instance->IsScrolling);
    EXPECT_EQ(CaseOpen::Instance->parent->WorldPosition(), start);
    EXPECT_EQ(CaseOpen::Instance->LastDetected, -1);
    EXPECT_EQ(CaseOpen::Instance->Cells().size(), 10u);  // the cells stay until the next opening

    ASSERT_TRUE(underMarker);
    ASSERT_TRUE(game.Shown(kDrop));
    EXPECT_EQ(game.Text(kDrop + "/Title"), underMarker->WeaponName + " | " + underMarker->SkinName +
                                               "\n<size=45>" + underMarker->CollectionName + "</size>");
    // Read after the opening has been paid for, so keeping the drop must leave exactly this
    // balance.
    const float balance = PlayerData::Money();
    game.Tap(kDrop + "/KeepButton");
    ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
    // Compares addresses: the inventory entry has to point to the very record that lay under the
    // marker, not to an equal one.
    EXPECT_EQ(PlayerData::WeaponsList[0]->Weapon.get(), underMarker.get());
    // The price belongs to the inventory entry and not to the skin, so the text on the drop view
    // is compared with the kept entry.
    EXPECT_EQ(game.Text(kDrop + "/Price"), NumberText::Format(PlayerData::WeaponsList[0]->Price) + " $");
    EXPECT_EQ(PlayerData::Money(), balance);

    game.Advance(0.5);
    EXPECT_NE(dynamic_cast<CaseViewWindow*>(Current()), nullptr);
    EXPECT_FALSE(game.Shown(kOpenPanel));
    EXPECT_FALSE(game.Shown(kDrop));
    EXPECT_TRUE(game.Shown(kInfo));
}

TEST_F(CaseOpeningRunTest, ADropKeptTheMomentItShowsStillBringsTheCaseViewBack) {
    OpenFromInfoScreen("Chroma");
    while (CaseOpen::Instance->IsScrolling) game.Frames(1);
    // The case view is still fading out behind the drop view when the player taps.
    game.Tap(kDrop + "/KeepButton");
    // Time passes only after the tap, so the two window changes overlap as the test intends.
    game.Advance(0.5);
    EXPECT_NE(dynamic_cast<CaseViewWindow*>(Current()), nullptr);
    EXPECT_TRUE(game.Shown(kInfo));
    // Being active is not enough: a fade-out that went on after the return would leave the window
    // active but transparent. Full alpha shows that it was brought back completely.
    EXPECT_EQ(game.Find(kCaseView)->WorldAlpha(), 1.0f);
}

TEST_F(CaseOpeningRunTest, SellingADropAddsExactlyItsPriceAndReturnsToTheCaseView) {
    // Every skin of this case costs 12.5 (16.25 with StatTrak).
    std::vector<WeaponPtr> skins;
    for (WeaponRarity rarity : {WeaponRarity::Rare, WeaponRarity::Mythically}) {
        // A copy is changed, so the price set for this test does not reach the loaded skin that
        // other cases may share.
        auto flat = std::make_shared<Weapon>(*SkinOfRarity(rarity));
        // An interval with equal ends leaves one possible base price. 12.5 and 16.25 are both
        // exact as floats, so the checks below can compare with ==.
        flat->PriceInterval = {12.5f, 12.5f};
        skins.push_back(flat);
    }
    auto flatCase = MakeCase("Flat", 0, skins);
    PlayerData::SetMoney(100);
    CaseOpen::Instance->OpenCase(flatCase.get(), false);
    RunUntilStopped(game);
    ASSERT_TRUE(game.Shown(kDrop));
    float price = 0;
    const std::string text = game.Text(kDrop + "/Price");
    ASSERT_TRUE(text.ends_with(" $"));
    // Cuts off the two characters of " $", so "12.5 $" is parsed as "12.5". The check before it
    // makes sure the text is long enough for the subtraction.
    ASSERT_TRUE(NumberText::TryParseNumber(text.substr(0, text.size() - 2), price));
    EXPECT_TRUE(price == 12.5f || price == 16.25f) << price;

    game.Tap(kDrop + "/SellButton");
    // The opening cost nothing, so the balance is 112.5 or 116.25, depending on the price that was
    // shown before the tap.
    EXPECT_EQ(PlayerData::Money(), 100 + price);
    EXPECT_TRUE(PlayerData::WeaponsList.empty());
    game.Advance(0.5);
    EXPECT_NE(dynamic_cast<CaseViewWindow*>(Current()), nullptr);
    EXPECT_FALSE(game.Shown(kOpenPanel));
    EXPECT_TRUE(game.Shown(kInfo));
}

TEST_F(CaseOpeningRunTest, TheDropViewReturnsToTheSpecialWindowOnlyForTollbrook) {
    game.Tap(kHome + "/Navigation/SpecialCaseNav");
    game.Advance(0.5);
    // Opened from the special window itself, so the return below leads back to where the player
    // came from.
    game.Tap(kSpecial + "/OpenButton");
    ASSERT_TRUE(CaseOpen::Instance->IsScrolling);
    EXPECT_TRUE(game.Shown(kOpenPanel));
    RunUntilStopped(game);
    game.Tap(kDrop + "/KeepButton");
    game.Advance(0.5);
    EXPECT_NE(dynamic_cast<SpecialCaseWindow*>(Current()), nullptr);
    EXPECT_TRUE(game.Shown(kSpecial));
    EXPECT_FALSE(game.Shown(kOpenPanel));

    // The same skins under another name go back to the case view.
    auto renamed = MakeCase("Tollbrook Copy", 0, FindCase("Tollbrook")->Weapons);
    // Reusing the same Weapons rules out the skins as the reason for the different return. The new
    // case stays owned by the test while it is opened.
    CaseOpen::Instance->OpenCase(renamed.get(), false);
    RunUntilStopped(game);
    game.Tap(kDrop + "/KeepButton");
    game.Advance(0.5);
    EXPECT_NE(dynamic_cast<CaseViewWindow*>(Current()), nullptr);
    EXPECT_FALSE(game.Shown(kSpecial));
}

// A rarity and the position in RaritySounds of the one sound its drop has to play.
struct SoundCase {
    WeaponRarity rarity;
    int soundIndex;
};

// Takes the parameter interface alone, because TestWithParam would bring in a second
// ::testing::Test base beside the one from the fixture.
class RaritySoundTest : public CaseOpeningRunTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(RaritySoundTest, TheDropPlaysItsRaritySoundCappedAtAncient) {
    // With a single skin in the case the drop is certain, so the expected sound does not depend on
    // chance.
    auto single = MakeCase("Single", 0, {SkinOfRarity(GetParam().rarity)});
    // A case of one rarity logs the odds' debug line for every cell; it is not what is checked here.
    std::ostringstream log;
    // The old buffer is kept and put back after the run. It has to be restored before log is
    // destroyed, or std::clog would go on writing into a buffer that no longer exists.
    std::streambuf* previous = std::clog.rdbuf(log.rdbuf());
    CaseOpen::Instance->OpenCase(single.get(), false);
    RunUntilStopped(game);
    std::clog.rdbuf(previous);

    const auto& sounds = Data::Config.RaritySounds;
    // Goes through all the sounds, so the expected one must play exactly once and the others not
    // at all.
    for (int i = 0; i < static_cast<int>(sounds.size()); ++i)
        EXPECT_EQ(audio.Plays(sounds[static_cast<std::size_t>(i)]), i == GetParam().soundIndex ? 1 : 0) << i;
}

// Legendary at 4 shows that the cap does not set in too early; Ancient and the two rarities after
// it in this list share index 5.
INSTANTIATE_TEST_SUITE_P(Rarities, RaritySoundTest,
                         ::testing::Values(SoundCase{WeaponRarity::Legendary, 4},
                                           SoundCase{WeaponRarity::Ancient, 5},
                                           SoundCase{WeaponRarity::ExceedinglyRare, 5},
                                           SoundCase{WeaponRarity::Immortal, 5}));

TEST_F(CaseOpeningRunTest, TheStripTicksAtMostOncePerFixedStep) {
    const engine::SoundClip tick = Data::Config.ScrollingSound;
    CaseOpen::Instance->OpenCase(FindCase("Arsenal"), false);
    int steps = 0;
    while (CaseOpen::Instance->IsScrolling) {
        // Both counters are read around a single frame, so its ticks are held against the fixed
        // steps of that same frame. A frame without a fixed step may not tick.
        const auto stepsBefore = game.Engine().FixedStepCount();
        const int ticksBefore = audio.Plays(tick);
        game.Frames(1);
        const int newSteps = static_cast<int>(game.Engine().FixedStepCount() - stepsBefore);
        EXPECT_LE(audio.Plays(tick) - ticksBefore, newSteps);
        steps += newSteps;
    }
    // The strip passes some 24 to 40 cells.
    EXPECT_GE(audio.Plays(tick), 20);
    // Strictly fewer ticks than steps: a tick belongs to a cell passing, so a strip that ticked on
    // every step would fail here.
    EXPECT_LT(audio.Plays(tick), steps);
    const int ticks = audio.Plays(tick);
    game.Advance(1);
    EXPECT_EQ(audio.Plays(tick), ticks);  // none once the strip stands
}

TEST_F(CaseOpeningRunTest, TheDroppedSkinIsCheckedOnTheInfoScreenRightAway) {
    OpenFromInfoScreen("Chroma");
    // Neither keep nor sell is tapped, so the mark has to come from the drop itself.
    RunUntilStopped(game);
    ASSERT_TRUE(underMarker);
    engine::GameObject* grid = game.Find(kSkins);
    ASSERT_NE(grid, nullptr);
    int checked = 0;
    for (int i = 0; i < grid->ChildCount(); ++i) {
        auto* view = grid->GetChild(i)->GetComponent<CaseWeaponViewer>();
        // Reads the mark's own active flag rather than whether it is visible on screen, as the
        // drop view may be in front of the grid.
        const bool mark = view->_checkmark->gameObject()->activeSelf();
        EXPECT_EQ(mark, view->_weapon == underMarker) << view->_weapon->SkinName;
        checked += mark;
    }
    EXPECT_EQ(checked, 1);
    // The whole list is compared, so the id has to be recorded exactly once and nothing else with
    // it.
    EXPECT_EQ(PlayerData::Save.CollectorWeapons, std::vector<std::string>{underMarker->Id});
}

TEST_F(CaseOpeningRunTest, TheInventoryBalanceAndCountsSurviveARestart) {
    PlayerData::SetMoney(20);
    OpenFromInfoScreen("Chroma");
    RunUntilStopped(game);
    game.Tap(kDrop + "/KeepButton");
    // The expected values are copied out before the restart, since the lists they come from are
    // loaded again by it.
    const std::string id = PlayerData::WeaponsList.at(0)->Id;
    const float price = PlayerData::WeaponsList.at(0)->Price;
    const float money = PlayerData::Money();
    const auto collected = PlayerData::Save.CollectorWeapons;

    game.Restart();
    ASSERT_EQ(PlayerData::WeaponsList.size(), 1u);
    EXPECT_EQ(PlayerData::WeaponsList[0]->Id, id);
    EXPECT_EQ(PlayerData::WeaponsList[0]->Price, price);
    EXPECT_EQ(PlayerData::Money(), money);
    // One opening was made before the restart, so the count must come back as 1, neither reset nor
    // counted again.
    EXPECT_EQ(PlayerData::Save.TotalOpened, 1);
    EXPECT_EQ(PlayerData::Save.CollectorWeapons, collected);
}

}  // namespace
