// A player whose name and saved skins carry size markup: every screen that shows them shows the very
// characters, never a text resized by them (the sale question, the inventory, the contract rows, the
// upgrader's picker and slot, the profile's name and best drop, the statistics' case and drop names).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SaveCodec.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "stats/StatsFile.h"
#include "support/TestGame.h"

namespace fs = std::filesystem;

namespace {

// The tag is left open: taken as markup, it would vanish from the text and resize all that
// follows. "Mark" is the part that stays visible either way, so it is what the search looks for.
const std::string kMarked = "<size=200>Mark";

// Every text drawn that shows the mark shows the markup with it, as characters.
void ExpectLiteral(TestGame& game, const std::string& where) {
    // Looks at the text as it will be drawn, after any markup has been read. A run that holds
    // "Mark" without the tag means the name was taken as markup on its way to the screen.
    engine::DrawList list;
    game.Engine().BuildDrawList(list);
    int shown = 0;
    for (const auto& command : list.commands)
        if (const auto* text = std::get_if<engine::DrawText>(&command))
            for (const auto& line : text->lines)
                for (const auto& run : line.runs)
                    if (run.text.find("Mark") != std::string::npos) {
                        ++shown;
                        EXPECT_NE(run.text.find("<size=200>"), std::string::npos)
                            << where << ": " << run.text;
                    }
    // Without this count a screen that does not show the name at all would pass.
    EXPECT_GT(shown, 0) << where << ": the marked name is not on screen";
}

class LiteralNames : public ::testing::Test {
protected:
    void SetUp() override {
        {
            // The first game supplies a valid save to start from. It has its own block so that it
            // is gone before the test opens a second game on the same folder.
            TestGame first({.dataDir = folder, .askBeforeSales = true});
            Save save = PlayerData::Save;
            save.Nickname = kMarked;
            for (std::size_t i = 0; i < 12; ++i) {
                // A copy of the catalogue's weapon, because renaming the shared record would
                // change it for the whole process. The twelve skins come from the first three
                // weapons in turn.
                auto record = std::make_shared<Weapon>(*Data::AllWeapons.at(i % 3));
                record->WeaponName = kMarked;
                // The skin's name closes the tag, so a complete pair is tried as well as the open
                // tag in the weapon's name.
                record->SkinName = kMarked + "</size>";
                auto skin = std::make_shared<WeaponSave>(record);
                // Prices run from 20 to 31, so the last skin, used as the best drop below, is also
                // the dearest.
                skin->Price = 20 + static_cast<float>(i);
                save.Weapons.push_back(skin);
            }
            save.BestDrop = save.Weapons.back();
            // Quit comes before the write, so that anything saved on the way out cannot replace
            // the prepared text.
            first.Quit();
            std::ofstream(first.SavePath(), std::ios::binary | std::ios::trunc) << SaveCodec::ToText(save);
        }
        StatsRecord stats;
        stats.balanceSteps = 1;
        stats.balance = {{0, 100}};
        // The statistics have a file of their own, so the marked name goes in twice more: as the
        // key of a case's count and as the name of a dear drop.
        stats.openingsByCase[kMarked] = 3;
        stats.dearest.push_back({kMarked, WeaponRarity::Ancient, 42});
        std::string error;
        // A fatal failure in SetUp skips the test body, so the screens are not walked without
        // their statistics.
        ASSERT_TRUE(StatsFile::Write(folder / "stats.json", stats, error)) << error;
    }
    void TearDown() override {
        // The error_code form does not throw, so a failed clean-up cannot fail the test.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder = fs::temp_directory_path() / ("lootline-literal-" + std::to_string(::getpid()));
};

TEST_F(LiteralNames, EveryScreenShowsSavedNamesAsTheyAre) {
    TestGame::Options options;
    options.dataDir = folder;
    // The sale question is one of the screens checked, and this option makes the sell button ask
    // it.
    options.askBeforeSales = true;
    TestGame game(options);
    // Shows that the prepared save was really loaded; otherwise each screen below would fail for a
    // reason that is hard to read.
    ASSERT_EQ(PlayerData::Save.Nickname, kMarked);
    const std::string nav = "Game/Windows/HomeWindow/Navigation/";

    ASSERT_TRUE(game.Tap(nav + "InventoryNav"));
    game.Advance(0.5);
    ExpectLiteral(game, "inventory rows");
    const std::string main = "Game/Windows/InventoryWindow/InventoryMainWindow/";
    ASSERT_TRUE(game.Tap(main + "List/Rows/Content/Row0"));
    game.Advance(0.3);
    ExpectLiteral(game, "inventory details");
    ASSERT_TRUE(game.Tap(main + "Details/SellButton"));
    ASSERT_TRUE(game.Shown("Game/Messages/ConfirmPanel"));
    ExpectLiteral(game, "the sale question");
    // Cancelling keeps the skin, so the later screens still have all twelve to show.
    ASSERT_TRUE(game.Tap("Game/Messages/ConfirmPanel/Card/CancelButton"));
    game.Advance(0.3);
    ASSERT_TRUE(game.Tap("Game/Windows/InventoryWindow/TopBar/BackButton"));
    game.Advance(0.5);

    // The navigation buttons belong to the home window, so each visit ends with the back button
    // before the next one is tapped.
    ASSERT_TRUE(game.Tap(nav + "ContractNav"));
    game.Advance(0.5);
    ExpectLiteral(game, "contract rows");
    ASSERT_TRUE(game.Tap("Game/Windows/ContractWindow/TopBar/BackButton"));
    game.Advance(0.5);

    ASSERT_TRUE(game.Tap(nav + "UpgraderNav"));
    game.Advance(0.5);
    ASSERT_TRUE(game.Tap("Game/Windows/UpgraderWindow/BaseSlot"));
    game.Advance(0.3);
    ExpectLiteral(game, "upgrader picker");
    // Picking a row puts that skin into the base slot, which draws the name separately from the
    // picker's list.
    ASSERT_TRUE(game.Tap("Game/Windows/WeaponSelectionWindow/Card/Rows/Content/Row0"));
    game.Advance(0.5);
    ExpectLiteral(game, "upgrader slot");
    ASSERT_TRUE(game.Tap("Game/Windows/UpgraderWindow/TopBar/BackButton"));
    game.Advance(0.5);

    ASSERT_TRUE(game.Tap(nav + "ProfileNav"));
    game.Advance(0.5);
    ExpectLiteral(game, "profile");
    ASSERT_TRUE(game.Tap("Game/Windows/ProfileWindow/ProfileMainWindow/StatisticsButton"));
    game.Advance(0.5);
    // These names come from the statistics file, not from the save, so they reach the screen by a
    // path of their own.
    ExpectLiteral(game, "statistics");
}

}  // namespace
