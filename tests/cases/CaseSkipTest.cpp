// Hurrying an opening: the strip jumps to the end it was moving to, and everything the opening gives is
// what the full motion would have given under the same seed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cases/CaseTestKit.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "scene/kit/Theme.h"

using namespace casekit;

namespace {

// Runs seeded openings through the booted game and compares what they leave behind. OpenOnce opens
// one case in a game of its own, hurries it in the chosen way, keeps the drop and returns an
// Outcome. The first test pairs a hurried Outcome with an unhurried one from the same seed, so the
// two must match field by field. The other tests stop a strip early and inspect the scene itself:
// the cell under the marker, the lights and colliders, the drop view, and how the win effects
// depend on rarity.
enum class Hurry { None, TapOnStrip, Space, Enter, Call };

struct Outcome {
    std::string dropId;
    float price = 0, wear = 0;
    bool statTrak = false;
    float money = 0, exp = 0;
    int opened = 0;
    std::size_t collected = 0;
    std::vector<std::string> band;  // the skins of the ten cells where the strip stopped
    // Compares every member, the floats exactly and the band cell by cell, so a field added here
    // joins the check by itself.
    bool operator==(const Outcome&) const = default;
};

// One opening of "Chroma" in a fresh game with `seed`, hurried `after` seconds in (or not at all).
Outcome OpenOnce(std::uint64_t seed, Hurry hurry, double after, int* ticksAfterStop = nullptr) {
    // Declared before the game because Listen stores its address in the AudioManager; locals are
    // destroyed in reverse order, so it outlives the game.
    WatchingAudio audio;
    TestGame::Options options;
    options.seed = seed;
    TestGame game(options);
    Listen(audio);
    PlayerData::SetMoney(50);
    ShowCase(game, "Chroma");
    game.Tap(kInfo + "/OpenButton");
    EXPECT_TRUE(CaseOpen::Instance->IsScrolling);
    game.Advance(after);
    // If the strip had already stopped by now, the hurry would have nothing to cut short and the
    // comparison would prove nothing.
    EXPECT_TRUE(CaseOpen::Instance->IsScrolling) << "hurried too late to tell";
    switch (hurry) {
        case Hurry::TapOnStrip:
            game.Tap(kOpenPanel + "/SkipButton");
            break;
        case Hurry::Space:
            // Keys are only queued here; the frame run after the switch lets the engine take them.
            game.Engine().QueueInput(engine::InputEvent::Key(engine::InputEvent::Type::Space));
            break;
        case Hurry::Enter:
            game.Engine().QueueInput(engine::InputEvent::Key(engine::InputEvent::Type::Enter));
            break;
        case Hurry::Call:
            CaseOpen::Instance->SkipToEnd();
            break;
        case Hurry::None:
            break;
    }
    if (hurry != Hurry::None) {
        game.Frames(1);
        EXPECT_FALSE(CaseOpen::Instance->IsScrolling) << "the strip is still running after the hurry";
    }
    RunUntilStopped(game);
    // RunUntilStopped has already let half a second pass after the stop, so the difference below
    // counts the ticks of the following second alone: 40 plays before and 40 after give 0.
    const int ticks = audio.Plays(Data::Config.ScrollingSound);
    game.Advance(1);
    if (ticksAfterStop) *ticksAfterStop = audio.Plays(Data::Config.ScrollingSound) - ticks;

    Outcome outcome;
    // The Ids are copied while the strip still stands, before Keep is tapped, and outlive this
    // game.
    for (RouletteWeaponViewer* cell : CaseOpen::Instance->Cells())
        outcome.band.push_back(cell->RouletteWeapon->Id);
    game.Tap(kDrop + "/KeepButton");
    EXPECT_EQ(PlayerData::WeaponsList.size(), 1u);
    // EXPECT_EQ does not leave the function, and back() on an empty vector is undefined; the early
    // return leaves dropId empty, which the caller checks.
    if (PlayerData::WeaponsList.empty()) return outcome;
    const WeaponSave& drop = *PlayerData::WeaponsList.back();
    outcome.dropId = drop.Id;
    outcome.price = drop.Price;
    outcome.wear = drop.SkinFloat;
    outcome.statTrak = drop.IsStatTrack;
    outcome.money = PlayerData::Money();
    outcome.exp = PlayerData::Exp();
    outcome.opened = PlayerData::Save.TotalOpened;
    outcome.collected = PlayerData::Save.CollectorWeapons.size();
    return outcome;
}

TEST(CaseSkip, AHurriedOpeningGivesExactlyWhatTheFullOpeningGives) {
    struct Row {
        const char* what;
        Hurry hurry;
        double after;
        std::uint64_t seed;
    };
    const Row rows[] = {
        {"tap on the strip at once", Hurry::TapOnStrip, 0.0, 3},
        {"tap on the strip midway", Hurry::TapOnStrip, 1.5, 11},
        {"Space early", Hurry::Space, 0.3, 5},
        {"Enter late", Hurry::Enter, 2.5, 8},
        {"the settlement's call", Hurry::Call, 1.0, 21},
    };
    for (const Row& row : rows) {
        const Outcome full = OpenOnce(row.seed, Hurry::None, 0);
        // Starts at -1 so that a count never written fails the check against 0.
        int ticksAfterStop = -1;
        const Outcome hurried = OpenOnce(row.seed, row.hurry, row.after, &ticksAfterStop);
        // Two openings that both gave no drop would compare equal, so the full one must have a
        // drop.
        EXPECT_FALSE(full.dropId.empty()) << row.what;
        EXPECT_EQ(hurried, full) << row.what;
        EXPECT_EQ(ticksAfterStop, 0) << row.what << ": ticks go on after the strip stopped";
    }
}

TEST(CaseSkip, TheWinnerStaysLitUnderTheMarkerWhenTheStripStops) {
    WatchingAudio audio;
    TestGame game;
    Listen(audio);
    PlayerData::SetMoney(50);
    ShowCase(game, "Chroma");
    game.Tap(kInfo + "/OpenButton");
    game.Advance(0.5);
    CaseOpen::Instance->SkipToEnd();
    game.Frames(1);
    RouletteWeaponViewer* winner = CellAtMarker();
    ASSERT_NE(winner, nullptr);
    // On screen, under the line, lit; the other cells unlit; none takes the tick checker's rays now.
    const engine::RectF band = game.Find(kOpenPanel + "/Band")->WorldRect();
    const engine::RectF rect = winner->gameObject()->WorldRect();
    const float marker = CaseOpen::Instance->line->WorldPosition().x;
    // CellAtMarker returns the nearest cell even if the line misses it, so its edges are checked
    // on both sides of the line.
    EXPECT_LE(rect.x, marker);
    EXPECT_GE(rect.x + rect.w, marker);
    EXPECT_GE(rect.y, band.y - 1);
    EXPECT_LE(rect.y + rect.h, band.y + band.h + 1);
    for (RouletteWeaponViewer* cell : CaseOpen::Instance->Cells()) {
        // Comparing the two booleans demands light on the winner and darkness on each other cell
        // in one check.
        EXPECT_EQ(cell->_winLight->gameObject()->ActiveInHierarchy(), cell == winner);
        EXPECT_FALSE(cell->GetComponent<engine::BoxCollider>()->enabled);
    }
    // The drop view stands over the band opaque whenever it shows at all.
    for (int frame = 0; frame < 90; ++frame) {
        const float alpha = game.Find(kDrop)->WorldAlpha();
        EXPECT_TRUE(alpha == 0.0f || alpha == 1.0f) << "frame " << frame << ": alpha " << alpha;
        game.Frames(1);
    }
    // By now 90 frames have passed, and the view's scale must have settled at exactly 1.
    EXPECT_EQ(game.Find(kDrop)->Scale().x, 1.0f);
    EXPECT_EQ(CaseOpen::Instance->Cells().size(), 10u);
}

TEST(CaseSkip, RarerDropsBurstWiderAndOnlyTheRarestFlashTheBand) {
    struct Row {
        WeaponRarity rarity;
        int pieces;  // of 16
    };
    const Row rows[] = {{WeaponRarity::Common, 0},     {WeaponRarity::Rare, 0},
                        {WeaponRarity::Mythically, 3}, {WeaponRarity::Legendary, 6},
                        {WeaponRarity::Ancient, 9},    {WeaponRarity::ExceedinglyRare, 12},
                        {WeaponRarity::Immortal, 16}};
    // Below any piece count, so the first row passes; after that each rarity needs at least as
    // many pieces as the one before, as 6 after 3.
    int last = -1;
    for (const Row& row : rows) {
        const int pieces = RouletteWeaponViewer::BurstPieces(row.rarity, 16);
        EXPECT_EQ(pieces, row.pieces) << static_cast<int>(row.rarity);
        EXPECT_GE(pieces, last);
        last = pieces;
    }

    TestGame game;
    for (WeaponRarity rarity : {WeaponRarity::Legendary, WeaponRarity::Ancient}) {
        // With a single skin in the case the drop's rarity is certain whatever the seed. The case
        // is owned here until the end of the round, after the sale.
        auto single = MakeCase("Single", 0, {SkinOfRarity(rarity)});
        CaseOpen::Instance->OpenCase(single.get(), false);
        CaseOpen::Instance->SkipToEnd();
        game.Frames(1);
        // The expectation is worked out from FLASH_RARITY, so it follows that constant if it
        // changes.
        EXPECT_EQ(game.Shown(kOpenPanel + "/Band/WinFlash"), rarity >= CaseOpen::FLASH_RARITY);
        RouletteWeaponViewer* winner = CellAtMarker();
        ASSERT_NE(winner, nullptr);
        EXPECT_EQ(winner->_winLight->color.r, theme::RarityColor(rarity).r);
        // Both rounds share one game, so the drop is sold and a second passes before the next case
        // opens.
        game.Tap(kDrop + "/SellButton");
        game.Advance(1);
    }
}

}  // namespace
