// Every screen and panel as a player reaches it, for players at the edges of the game (new, a long name
// and many skins, rich, poor, a huge inventory): every control inside the canvas or its list and not
// covered, every text inside its box and large enough to read at 720p.
// The screen table leaves the trailing members of a row at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "scene/GameScene.h"
#include "support/ScreenAudit.h"
#include "support/TestGame.h"

namespace {

// The kinds of player the screens are audited for. Prepare turns each into a saved state, and Name
// gives the word used in test names and messages.
enum class Player { New, Collector, Rich, Poor, Hoarder, Climber, Veteran };

// The switch has no default, so a compiler can warn when a new player is left out; the "?" is
// returned only for a value outside the enum.
const char* Name(Player player) {
    switch (player) {
        case Player::New:
            return "new";
        case Player::Collector:
            return "collector";
        case Player::Rich:
            return "rich";
        case Player::Poor:
            return "poor";
        case Player::Hoarder:
            return "hoarder";
        case Player::Climber:
            return "climber";
        case Player::Veteran:
            return "veteran";
    }
    return "?";
}

// Appends skins to the player's list. The step of 7 spreads them over the catalogue, so i = 0, 1,
// 2 takes entries 0, 7, 14, and the remainder wraps round when count exceeds the catalogue. The
// catalogue must be loaded and not empty, since its size is the divisor. Every fifth skin gets
// true as the second argument: with a count of 12 those are i = 0, 5 and 10.
void OwnSkins(int count) {
    for (int i = 0; i < count; ++i) {
        auto skin = SkinInstances::InitWeaponSave(Data::AllWeapons[i * 7 % Data::AllWeapons.size()],
                                                  i % 5 == 0, false);
        PlayerData::WeaponsList.push_back(skin);
    }
}

// The player's state is written as a save and read back by a fresh game, as a returning player meets it.
void Prepare(TestGame& game, Player player) {
    switch (player) {
        case Player::New:
            // Leaves before the restart below, so the new player is audited in the game as it was
            // first built.
            return;
        case Player::Collector:
            OwnSkins(300);
            // A row of the widest letters, to strain each box that shows the name.
            PlayerData::Save.Nickname = "WWWWWWWWWWW";
            PlayerData::SetMoney(1234.56f);
            break;
        case Player::Rich:
            OwnSkins(40);
            // front() needs the skins added just above. The sale row sorts by price and taps Row0,
            // so it counts on this skin coming first.
            PlayerData::WeaponsList.front()->Price = 4321.5f;  // one dear skin, the dearest
            PlayerData::SetMoney(99999.99f);
            break;
        case Player::Poor:
            // Must stay below the price of the paid case, because a row for this player expects an
            // alert when it tries to open one.
            PlayerData::SetMoney(0.5f);
            break;
        case Player::Hoarder:
            OwnSkins(3000);
            break;
        case Player::Climber:
            // Rank 6 just below the next floor, the operation's first level nearly done.
            PlayerData::Save.Level = 6;
            // The gap to the next floor must be small enough for two paid openings to close it, as
            // the rank-up row opens just two before it expects the rank-up window.
            PlayerData::Save.Exp = 8960;
            PlayerData::SetMoney(500);
            PlayerData::Save.TotalOpened = 40;
            // The list is sized before its first entry is written, as a save may hold fewer
            // levels.
            PlayerData::Save.BPProgress.resize(kBattlepassLevelCount);
            // The veteran's finished level has 10 here and the same second and third values, so
            // this player lacks only the last 2 of the first count.
            PlayerData::Save.BPProgress[0].FirstProgress = 8;
            PlayerData::Save.BPProgress[0].SecondProgress = 5;
            PlayerData::Save.BPProgress[0].ThirdProgress = 50;
            OwnSkins(12);
            break;
        case Player::Veteran:
            // Past the operation's rank, its first level done and waiting to be claimed.
            PlayerData::Save.Level = 7;
            PlayerData::Save.Exp = 12000;
            // The state is written directly instead of being earned in play, so the flag is set
            // along with the level.
            PlayerData::Save.IsOperationUnlocked = true;
            PlayerData::Save.TotalOpened = 60;
            PlayerData::Save.BPProgress.resize(kBattlepassLevelCount);
            PlayerData::Save.BPProgress[0].FirstProgress = 10;
            PlayerData::Save.BPProgress[0].SecondProgress = 5;
            PlayerData::Save.BPProgress[0].ThirdProgress = 50;
            OwnSkins(20);
            break;
    }
    game.Restart();
}

// One row of the audit: who plays, how to get there and what must then be visible. The script
// holds one command a line and each line ends in a newline, because scripts are built by joining
// pieces end to end.
struct Screen {
    const char* name;
    Player player;
    std::string script;  // from the home window to the screen, settled
    std::string shows;   // the panel the script must have brought up ("" when the screen itself says it)
    bool askBeforeSales = false;  // the second look before dear sales, as a player may have it on
};

// Scene paths end in a slash so that a child's name can be appended directly. These constants are
// built at start-up from top to bottom, so one that uses another has to stand below it.
const std::string kHome = "Game/Windows/HomeWindow/";
const std::string kNav = kHome + "Navigation/";
const std::string kCaseView = "Game/Windows/CaseViewWindow/";
const std::string kInventory = "Game/Windows/InventoryWindow/InventoryMainWindow/";
const std::string kContract = "Game/Windows/ContractWindow/";
const std::string kUpgrader = "Game/Windows/UpgraderWindow/";
const std::string kCasino = "Game/Windows/CasinoWindow/";
const std::string kRoulette = kCasino + "RouletteWindow/";
const std::string kCrash = kCasino + "CrashWindow/";
const std::string kMarket = "Game/Windows/MarketWindow/";
const std::string kProfile = "Game/Windows/ProfileWindow/";
const std::string kSettings = "Game/Windows/SettingsWindow/";
const std::string kDrop = "Game/Overlay/DropViewWindow/";

// Script pieces start from the home window unless they are meant to follow another piece. The wait
// after a tap lets the window change finish before the next command looks for its target.
const std::string kOpenFirstCase = "tap " + kHome + "Content/CaseList/Content/CaseTile0\nwait 0.6\n";
// Both tabs are reached through the same list path, so the paid tab is tapped and given half a
// second before a tile is chosen.
const std::string kOpenPaidCase = "tap " + kHome + "Content/CaseTabs/PaidTab\nwait 0.5\ntap " + kHome +
                                  "Content/CaseList/Content/CaseTile5\nwait 0.6\n";
// Starts from an open case view, not from home. It can be repeated once the drop has been kept,
// and its 7 seconds are meant to outlast the opening; the rows that audit the opening itself wait
// 1.5.
const std::string kDropShown = "tap " + kCaseView + "Info/OpenButton\nwait 7\n";
const std::string kToInventory = "tap " + kNav + "InventoryNav\nwait 0.6\n";
const std::string kToContract = "tap " + kNav + "ContractNav\nwait 0.6\n";
const std::string kToUpgrader = "tap " + kNav + "UpgraderNav\nwait 0.6\n";
// The casino opens on its own main window, so a game takes two taps, each with its own wait.
const std::string kToRoulette = "tap " + kNav + "CasinoNav\nwait 0.6\ntap " + kCasino +
                                "CasinoMainWindow/RouletteCard/PlayButton\nwait 0.6\n";
const std::string kToCrash = "tap " + kNav + "CasinoNav\nwait 0.6\ntap " + kCasino +
                             "CasinoMainWindow/CrashCard/PlayButton\nwait 0.6\n";
const std::string kToMarket = "tap " + kNav + "MarketNav\nwait 0.6\n";
const std::string kToProfile = "tap " + kNav + "ProfileNav\nwait 0.6\n";
const std::string kToSettings = "tap " + kNav + "SettingsNav\nwait 0.6\n";
// Taps Row0 ten times instead of Row0 to Row9: this counts on a picked skin leaving the list and
// the next one taking the top row. The player needs at least ten eligible skins.
const std::string kPickTen = [] {
    std::string script;
    for (int i = 0; i < 10; ++i) script += "tap " + kContract + "EligibleRows/Content/Row0\nwait 0.1\n";
    return script;
}();

// Builds the whole table, going from screens audited for several players to states that need one
// particular player. Screen name and player together become the test's name, so no pair may occur
// twice. A row whose script might run through without bringing up its panel should fill in shows,
// or the audit would look at whatever else is there.
std::vector<Screen> Screens() {
    std::vector<Screen> screens;
    // 16 screens for 5 players give 80 rows. Climber and Veteran are left out here and appear only
    // in the rows that need their rank.
    for (Player player : {Player::New, Player::Collector, Player::Rich, Player::Poor, Player::Hoarder}) {
        screens.push_back({"home", player, "wait 0.5\n"});
        screens.push_back({"paid cases", player, "tap " + kHome + "Content/CaseTabs/PaidTab\nwait 0.5\n"});
        screens.push_back(
            {"battle builder", player, "tap " + kHome + "Content/CaseTabs/BattlesTab\nwait 0.5\n"});
        screens.push_back({"case view", player, kOpenFirstCase});
        screens.push_back({"special case", player, "tap " + kNav + "SpecialCaseNav\nwait 0.6\n"});
        screens.push_back({"inventory", player, kToInventory});
        screens.push_back({"contract", player, kToContract});
        screens.push_back({"upgrader", player, kToUpgrader});
        screens.push_back({"casino", player, "tap " + kNav + "CasinoNav\nwait 0.6\n"});
        screens.push_back({"roulette", player, kToRoulette});
        screens.push_back({"crash", player, kToCrash});
        // None of these five players is given a level, so a locked operation can leave the home
        // window in place. No panel is named, and whatever is shown gets audited.
        screens.push_back({"battlepass", player, "tap " + kNav + "BattlepassNav\nwait 0.6\n"});
        screens.push_back({"achievements", player, "tap " + kNav + "AchievementsNav\nwait 0.6\n"});
        screens.push_back({"market", player, kToMarket});
        screens.push_back({"profile", player, kToProfile});
        screens.push_back({"settings", player, kToSettings});
    }
    // The collection is audited empty, with 300 skins and with 3000.
    for (Player player : {Player::New, Player::Collector, Player::Hoarder}) {
        screens.push_back({"collection book", player,
                           kToProfile + "tap " + kProfile + "ProfileMainWindow/CollectionCard\nwait 0.6\n",
                           "Game/Windows/CollectionWindow"});
        // Repeats the way into the book and then switches the filter, so the same window is
        // audited with a different set of entries.
        screens.push_back({"collection book, missing only", player,
                           kToProfile + "tap " + kProfile + "ProfileMainWindow/CollectionCard\nwait 0.6\n" +
                               "tap Game/Windows/CollectionWindow/Summary/MissingOnlyButton\nwait 0.3\n",
                           "Game/Windows/CollectionWindow"});
        screens.push_back({"a case's page of the collection book", player,
                           kOpenFirstCase + "tap " + kCaseView + "Info/CollectionButton\nwait 0.6\n",
                           "Game/Windows/CollectionWindow/CasePage"});
    }
    // These rows tap the first skin or pick ten, so they need players who own plenty: 300 and 3000
    // here.
    const Player skinful[] = {Player::Collector, Player::Hoarder};
    for (Player player : skinful) {
        screens.push_back({"inventory details", player,
                           kToInventory + "tap " + kInventory + "List/Rows/Content/Row0\nwait 0.6\n"});
        screens.push_back({"inventory scrolled", player,
                           kToInventory + "scroll " + kInventory + "List/Rows 3000\nwait 0.3\n"});
        screens.push_back({"contract with ten picked", player, kToContract + kPickTen});
        // The longer wait leaves time for the result to appear after the confirmation.
        screens.push_back({"contract result", player,
                           kToContract + kPickTen + "tap " + kContract + "ConfirmButton\nwait 3\n"});
        screens.push_back(
            {"upgrader picker", player, kToUpgrader + "tap " + kUpgrader + "BaseSlot\nwait 0.6\n"});
    }
    // Both players can pay the stake of 20 used below: the new one starts with 100, the rich one
    // has 99999.99.
    for (Player player : {Player::New, Player::Rich}) {
        // Stops 1.5 seconds into the opening to audit it in motion; the next row runs the same
        // opening to its end.
        screens.push_back(
            {"opening", player, kOpenFirstCase + "tap " + kCaseView + "Info/OpenButton\nwait 1.5\n"});
        screens.push_back({"drop view", player, kOpenFirstCase + kDropShown});
        screens.push_back(
            {"odds panel", player, kOpenFirstCase + "tap " + kCaseView + "Info/OddsButton\nwait 0.6\n"});
        screens.push_back({"special odds panel", player,
                           "tap " + kNav +
                               "SpecialCaseNav\nwait 0.6\ntap Game/Windows/SpecialCaseWindow/OddsButton\n"
                               "wait 0.6\n"});
        // The stake is typed before the colour is tapped. One second later the wheel is still
        // meant to be turning, while the next row waits 9 seconds for the settled result.
        screens.push_back({"roulette spinning", player,
                           kToRoulette + "type " + kRoulette + "StakeRow/FieldBox/Bet 20\ntap " + kRoulette +
                               "RedButton\nwait 1\n"});
        screens.push_back({"roulette after a spin", player,
                           kToRoulette + "type " + kRoulette + "StakeRow/FieldBox/Bet 20\ntap " + kRoulette +
                               "RedButton\nwait 9\n"});
        // Half a second catches the climb in progress.
        screens.push_back({"crash climbing", player,
                           kToCrash + "type " + kCrash + "StakeRow/FieldBox/Bet 20\ntap " + kCrash +
                               "StartButton\nwait 0.5\n"});
        // Nothing here cashes out, so the round has to end by itself; 60 seconds leave it ample
        // time.
        screens.push_back({"crash after a game", player,
                           kToCrash + "type " + kCrash + "StakeRow/FieldBox/Bet 20\ntap " + kCrash +
                               "StartButton\nwait 60\n"});
        screens.push_back(
            {"statistics", player,
             kToProfile + "tap " + kProfile + "ProfileMainWindow/StatisticsButton\nwait 0.6\n"});
        screens.push_back(
            {"avatar choice", player,
             kToProfile + "tap " + kProfile + "ProfileMainWindow/Hero/AvatarButton\nwait 0.6\n"});
        screens.push_back(
            {"name edit", player,
             kToProfile + "tap " + kProfile + "ProfileMainWindow/Hero/EditNameButton\nwait 0.6\n"});
        screens.push_back(
            {"backups", player,
             kToSettings + "tap " + kSettings + "PlayCard/BackupRow/BackupsButton\nwait 0.6\n"});
        screens.push_back(
            {"sale check choice", player,
             kToSettings + "tap " + kSettings + "PlayCard/SaleRow/SaleCheckButton\nwait 0.6\n"});
    }
    // From here on each row is made for one player, and nearly all of them name the panel that
    // must be up, since these states depend on money, rank or timing.
    screens.push_back({"drop view of a paid case", Player::Rich, kOpenPaidCase + kDropShown, kDrop});
    // The count is chosen before the opening starts. There is no wait at the end, so the rows
    // below can stop at 1.5 seconds for the strips or at 7 for the drop list.
    const std::string many = "tap " + kCaseView + "Info/Count2\ntap " + kCaseView + "Info/OpenButton\n";
    screens.push_back(
        {"several strips", Player::Rich, kOpenPaidCase + many + "wait 1.5\n", "Game/Overlay/MultiOpenPanel"});
    screens.push_back({"drop list of several drops", Player::Rich, kOpenPaidCase + many + "wait 7\n",
                       "Game/Overlay/DropListWindow"});
    // Picks two cases and the opponents before starting. It also ends without a wait: one row
    // looks 1.5 seconds in, the other after 10.
    const std::string battle = "tap " + kHome + "Content/CaseTabs/BattlesTab\nwait 0.5\ntap " + kHome +
                               "Content/BattleBuilder/Picker/Content/Pick0\ntap " + kHome +
                               "Content/BattleBuilder/Picker/Content/Pick1\ntap " + kHome +
                               "Content/BattleBuilder/Opponents3\ntap " + kHome +
                               "Content/BattleBuilder/StartButton\n";
    screens.push_back({"battle", Player::Rich, battle + "wait 1.5\n", "Game/Overlay/BattlePanel"});
    screens.push_back({"battle result", Player::Rich, battle + "wait 10\n", "Game/Overlay/BattlePanel"});
    // Closes the drop and returns to the case view, whose open button the next kDropShown needs.
    const std::string keep = "tap " + kDrop + "KeepButton\nwait 0.5\n";
    // Three full rounds of opening and keeping, each waiting 7 and then 0.5 seconds; the break is
    // expected only after the third drop is kept.
    screens.push_back({"advert break after the third paid opening", Player::Rich,
                       kOpenPaidCase + kDropShown + keep + kDropShown + keep + kDropShown + keep,
                       "Game/Messages/AdBreakPanel"});
    // Needs a loaded advert, which the test body sees to before it runs the script.
    screens.push_back({"rewarded advert", Player::Poor,
                       kOpenPaidCase + "tap " + kCaseView + "Info/AdButton\nwait 1\n", "AdLayer/AdPanel"});
    // The wait is short so that the alert is still on screen when it is audited.
    screens.push_back({"alert over the case view", Player::Poor,
                       kOpenPaidCase + "tap " + kCaseView + "Info/OpenButton\nwait 0.4\n",
                       "Game/Messages/AlertPanel"});
    // The last value switches the question before sales on; the other rows leave it off. Sorting
    // by price comes first so that Row0 is the skin priced at 4321.5 and thus dear enough to be
    // asked about.
    screens.push_back({"the second look before a dear sale", Player::Rich,
                       kToInventory + "tap " + kInventory + "List/SortByPrice\ntap " + kInventory +
                           "List/Rows/Content/Row0\nwait 0.3\ntap " + kInventory +
                           "Details/SellButton\nwait 0.3\n",
                       "Game/Messages/ConfirmPanel", true});
    screens.push_back(
        {"hot offer confirmation", Player::Rich,
         kToMarket + "tap " + kMarket + "Rows/Content/Block1/Offers/Offer0/BuyButton\nwait 0.3\n",
         kMarket + "ConfirmationPanel"});
    screens.push_back({"statistics reset confirmation", Player::Rich,
                       kToProfile + "tap " + kProfile + "ProfileMainWindow/StatisticsButton\nwait 0.6\ntap " +
                           kProfile + "ProfileStatsWindow/ResetButton\nwait 0.3\n",
                       "Game/Messages/ConfirmPanel"});
    // Enters through the progress tile on the home window, not the navigation bar, and waits
    // longer than a plain window change takes elsewhere.
    screens.push_back({"battlepass claimable", Player::Veteran,
                       "tap " + kHome + "Progress/BattlepassTile\nwait 3.5\n",
                       "Game/Windows/BattlepassWindow"});
    screens.push_back(
        {"battlepass reward", Player::Veteran,
         "tap " + kHome +
             "Progress/BattlepassTile\nwait 3.5\ntap Game/Windows/BattlepassWindow/ClaimButton\nwait 1\n",
         kDrop});
    // Short waits again: the notice has to be still visible once the list has opened beneath it.
    screens.push_back({"achievement notice and list", Player::Veteran,
                       "wait 0.5\ntap " + kNav + "AchievementsNav\nwait 0.3\n",
                       "Game/Messages/NotificationPanel"});
    screens.push_back({"achievement claim", Player::Veteran,
                       "tap " + kNav +
                           "AchievementsNav\nwait 0.6\ntap "
                           "Game/Windows/AchievementsWindow/List/Content/Row2/ClaimButton\nwait 1\n"});
    // Two paid openings bring the missing experience. The rank-up window is looked for only after
    // the case view has been left through its back button, with 6 seconds for it to appear and
    // settle.
    screens.push_back({"rank-up", Player::Climber,
                       kOpenPaidCase + kDropShown + "tap " + kDrop + "KeepButton\nwait 0.5\n" + kDropShown +
                           "tap " + kDrop + "KeepButton\nwait 0.5\ntap " + kCaseView +
                           "TopBar/BackButton\nwait 6\n",
                       "Game/Windows/RankUpWindow"});
    return screens;
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Screen. Without it
// a failing row would be printed as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name << " (" << Name(screen.player) << ")";
}

class ScreenAuditTest : public ::testing::TestWithParam<Screen> {};

// The order matters: options, game, player state, advert panel, script, audit. Each step works on
// what the one before it has set up.
TEST_P(ScreenAuditTest, EveryControlIsWithinReachAndEveryTextReads) {
    const Screen& screen = GetParam();
    TestGame::Options options;
    // Set before the game is built, because the constructor takes the options.
    options.askBeforeSales = screen.askBeforeSales;
    TestGame game(options);
    // Comes before the advert panel is attached, since for all but the new player it restarts the
    // game, and the panel belongs to the game that is audited.
    Prepare(game, screen.player);
    // The game's own advert panel, and both adverts loaded, as in play.
    AttachAdPanel(game.Engine(), game.Ads());
    // Frames and flushes alternate, so that what the game asks of the advert service in one frame
    // can be answered before the next. The script starts only after this loop, as some rows open
    // an advert.
    for (int i = 0; i < 70; ++i) {
        game.Frames(1);
        game.Ads().Flush();
    }
    // A script that fails ends the test here, so faults are not reported against a screen that was
    // never reached.
    ASSERT_TRUE(game.Run(screen.script)) << screen.name;
    if (!screen.shows.empty()) {
        ASSERT_TRUE(game.Shown(screen.shows)) << screen.name << ": " << screen.shows;
    }
    ScreenAudit audit;
    // Each fault is a failure that does not stop the loop, so one run lists them all for the
    // screen.
    for (const std::string& fault : audit.Check(game.Engine()))
        ADD_FAILURE() << screen.name << " (" << Name(screen.player) << " player): " << fault;
}

// GoogleTest accepts only letters, digits and underscores in these names. "collection book,
// missing only" for the new player becomes "collection_book__missing_only_new". Two rows that
// differ only in punctuation would end up with the same name.
std::string CaseName(const ::testing::TestParamInfo<Screen>& info) {
    std::string name = std::string(info.param.name) + "_" + Name(info.param.player);
    // The cast below matters for characters outside ASCII: isalnum is undefined for a negative
    // char.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// GoogleTest calls Screens() while it registers the tests, before any game exists, so the table
// may use constants but not the loaded catalogue or the player's data.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenAuditTest, ::testing::ValuesIn(Screens()), CaseName);

}  // namespace
