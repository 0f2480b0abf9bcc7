// The kill test: a game with a large save is killed (SIGKILL) at random moments, many of them in the middle
// of a write, and after every kill the save must read back whole. Some runs start a second game on the same
// folder, which must refuse to run and leave the save alone. Run by `./dev killtest [runs]`.
// With the mode "pause" (`./dev killtest [runs] [parallel] pause`), each run plays a paid action of a random
// area (a case opening, the upgrader, roulette, a rewarded advert for a free opening, market money or a
// market skin, crash, the contract, the market's free money, free skin or hot offer, the operation's level
// reward, an achievement's money or skin) up to a random moment, sends the pause notice and kills the game
// once the pause has written; the save must hold what a quit at that very moment leaves (the same script
// ended by a quit, on the same seed and clock): the same money, the same skins, the same history.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "data/Data.h"
#include "data/PlayerData.h"
#include "data/SaveCodec.h"
#include "data/SaveFile.h"
#include "data/SkinInstances.h"
#include "engine/JsonReader.h"
#include "engine/Random.h"

namespace fs = std::filesystem;

namespace {

constexpr int kExitFolderBusy = 3;  // the game's exit status when another game holds the folder

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

pid_t Start(const std::string& game, const fs::path& folder, const fs::path& script,
            const std::string& seed = "", bool online = false) {
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string dir = folder.string(), file = script.string();
        if (seed.empty())
            execl(game.c_str(), game.c_str(), "--headless", "--data-dir", dir.c_str(), "--script",
                  file.c_str(), static_cast<char*>(nullptr));
        else if (online)
            execl(game.c_str(), game.c_str(), "--headless", "--data-dir", dir.c_str(), "--script",
                  file.c_str(), "--seed", seed.c_str(), "--now", "2026-12-23 12:00:00",
                  static_cast<char*>(nullptr));
        else
            // Offline but for the advert and market areas, which the others need not wait for.
            execl(game.c_str(), game.c_str(), "--headless", "--data-dir", dir.c_str(), "--script",
                  file.c_str(), "--seed", seed.c_str(), "--now", "2026-12-23 12:00:00", "--offline",
                  static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

bool AnyTemporary(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().find(SaveFile::kTemporaryMark) != std::string::npos) return true;
    return false;
}

// The game holds its folder once its lock shows in the kernel's list (fields: id, FLOCK, ADVISORY, WRITE,
// pid, device:inode, ...).
bool HoldsLock(pid_t pid) {
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string id, kind, advisory, mode;
        long holder = 0;
        fields >> id >> kind;
        if (kind == "->") fields >> kind;
        fields >> advisory >> mode >> holder;
        if (kind == "FLOCK" && holder == pid) return true;
    }
    return false;
}

// What a save holds of the player's gains and losses, in a form to compare.
struct Holdings {
    float money = 0;
    std::vector<std::pair<std::string, float>> skins;  // identity and price, sorted
    std::vector<GameStatus> history;
    bool read = false;
    bool operator==(const Holdings&) const = default;
};

Holdings HoldingsOf(const fs::path& path) {
    Holdings held;
    try {
        const Save save = SaveCodec::FromText(ReadFile(path), "save.json");
        held.money = save.Money;
        for (const auto& skin : save.Weapons) held.skins.emplace_back(skin->Id, skin->Price);
        std::sort(held.skins.begin(), held.skins.end());
        held.history = save.UpgraderHistory;
        held.read = true;
    } catch (const engine::DataError&) {
    }
    return held;
}

constexpr int kAreas = 9;
constexpr int kAdvertArea = 3, kMarketArea = 6;
const char* const kAreaNames[kAreas] = {"cases",    "upgrader", "roulette",   "adverts",     "crash",
                                        "contract", "market",   "battlepass", "achievements"};
// Each area's latest moment of the pause, in seconds after its paid tap.
const double kAreaLimits[kAreas] = {7.0, 6.0, 9.0, 10.0, 8.0, 4.0, 3.0, 4.0, 3.0};
// What the advert area's advert pays, and the daily market's slots of the market's two.
enum class AdvertReward { Case, MarketMoney, MarketSkin };

// The catalogue's achievements a run claims (their list rows): the opened cases' first level pays money,
// the complete collection a skin. The save below makes both claimable, and the operation's first level.
constexpr int kMoneyAchievement = 2, kSkinAchievement = 0;

// The steps of a paid action in one area, up to `wait` seconds after it began. `variant` picks among an
// area's kinds of claim (the advert's reward, the market's offer, the achievement).
std::string AreaScript(int area, double wait, bool green, int variant) {
    const auto advert = static_cast<AdvertReward>(variant % 3);
    std::ostringstream out;
    out << "wait 0.5\n";
    switch (area) {
        case 0:
            out << "tap Game/Windows/HomeWindow/Content/CaseTabs/PaidTab\nwait 0.3\n"
                   "tap Game/Windows/HomeWindow/Content/CaseList/Content/CaseTile0\nwait 0.5\n"
                   "tap Game/Windows/CaseViewWindow/Info/OpenButton\n";
            break;
        case 1:
            out << "tap Game/Windows/HomeWindow/Navigation/UpgraderNav\nwait 0.5\n"
                   "tap Game/Windows/UpgraderWindow/BaseSlot\n"
                   "tap Game/Windows/WeaponSelectionWindow/Card/Rows/Content/Row0\nwait 0.3\n"
                   "tap Game/Windows/UpgraderWindow/TargetSlot\n"
                   "tap Game/Windows/WeaponSelectionWindow/Card/Rows/Content/Row0\nwait 1.3\n"
                   "tap Game/Windows/UpgraderWindow/UpgradeButton\n";
            break;
        case kAdvertArea:
            // The first rewarded advert has loaded well before the tap (it takes half a second).
            if (advert == AdvertReward::Case)
                out << "tap Game/Windows/HomeWindow/Content/CaseTabs/PaidTab\nwait 0.3\n"
                       "tap Game/Windows/HomeWindow/Content/CaseList/Content/CaseTile0\nwait 2\n"
                       "tap Game/Windows/CaseViewWindow/Info/AdButton\n";
            else
                out << "tap Game/Windows/HomeWindow/Navigation/MarketNav\nwait 2\n"
                       "tap Game/Windows/MarketWindow/Rows/Content/Block0/Offers/Offer"
                    << (advert == AdvertReward::MarketMoney ? 2 : 3) << "/ClaimButton\n";
            break;
        case 4:
            out << "tap Game/Windows/HomeWindow/Navigation/CasinoNav\nwait 0.5\n"
                   "tap Game/Windows/CasinoWindow/CasinoMainWindow/CrashCard/PlayButton\nwait 0.5\n"
                   "type Game/Windows/CasinoWindow/CrashWindow/StakeRow/FieldBox/Bet 1000\n"
                   "tap Game/Windows/CasinoWindow/CrashWindow/StartButton\n";
            break;
        case 5:
            // Ten of the first rarity the list shows, traded; the pause comes while the result waits.
            out << "tap Game/Windows/HomeWindow/Navigation/ContractNav\nwait 0.5\n";
            for (int i = 0; i < 10; ++i) out << "tap Game/Windows/ContractWindow/EligibleRows/Content/Row0\n";
            out << "tap Game/Windows/ContractWindow/ConfirmButton\n";
            break;
        case kMarketArea:
            // The free money, the free skin, or the hot offer bought.
            out << "tap Game/Windows/HomeWindow/Navigation/MarketNav\nwait 2\n";
            if (variant % 3 == 2)
                out << "tap Game/Windows/MarketWindow/Rows/Content/Block1/Offers/Offer0/BuyButton\n"
                       "tap Game/Windows/MarketWindow/ConfirmationPanel/Card/YesButton\n";
            else
                out << "tap Game/Windows/MarketWindow/Rows/Content/Block0/Offers/Offer" << variant % 3
                    << "/ClaimButton\n";
            break;
        case 7:
            out << "tap Game/Windows/HomeWindow/Progress/BattlepassTile\nwait 0.5\n"
                   "tap Game/Windows/BattlepassWindow/ClaimButton\n";
            break;
        case 8:
            out << "tap Game/Windows/HomeWindow/Navigation/AchievementsNav\nwait 0.5\n"
                   "tap Game/Windows/AchievementsWindow/List/Content/Row"
                << (variant % 2 == 0 ? kMoneyAchievement : kSkinAchievement) << "/ClaimButton\n";
            break;
        default:
            out << "tap Game/Windows/HomeWindow/Navigation/CasinoNav\nwait 0.5\n"
                   "tap Game/Windows/CasinoWindow/CasinoMainWindow/RouletteCard/PlayButton\nwait 0.5\n"
                   "type Game/Windows/CasinoWindow/RouletteWindow/StakeRow/FieldBox/Bet 1000\n"
                   "tap Game/Windows/CasinoWindow/RouletteWindow/"
                << (green ? "GreenButton" : "RedButton") << "\n";
            break;
    }
    out << "wait " << wait << "\n";
    return out.str();
}

void ResetFolder(const fs::path& folder, const std::string& original) {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    std::ofstream(folder / "save.json", std::ios::binary) << original;
}

// Pause-then-kill runs; returns the count of runs whose save lost or gained against the quit's.
int PauseRuns(const std::string& game, long runs, const fs::path& folder, unsigned seed,
              const std::string& original) {
    std::mt19937 random(seed * 7919u + 1);
    const fs::path pauseScript = folder.parent_path() / (folder.filename().string() + ".pause-script");
    const fs::path quitScript = folder.parent_path() / (folder.filename().string() + ".quit-script");
    const Holdings start = HoldingsOf(folder / "save.json");
    long done = 0, lost = 0, notWritten = 0, idle = 0;
    long perArea[kAreas] = {};
    for (long run = 0; run < runs; ++run) {
        const int area = std::uniform_int_distribution<int>(0, kAreas - 1)(random);
        const double wait =
            std::round(std::uniform_real_distribution<double>(0, kAreaLimits[area])(random) * 60) / 60;
        const bool green = std::uniform_int_distribution<int>(0, 3)(random) == 0;
        const int variant = std::uniform_int_distribution<int>(0, 5)(random);
        const std::string gameSeed = std::to_string(std::uniform_int_distribution<int>(1, 1 << 30)(random));
        const std::string steps = AreaScript(area, wait, green, variant);
        const bool online = area == kAdvertArea || area == kMarketArea;  // the market opens only online
        std::ofstream(quitScript) << steps << "quit\n";
        std::ofstream(pauseScript) << steps << "pause\nwait 120\n";

        ResetFolder(folder, original);
        const pid_t reference = Start(game, folder, quitScript, gameSeed, online);
        int status = 0;
        waitpid(reference, &status, 0);
        const Holdings quit = HoldingsOf(folder / "save.json");
        // Every area but the adverts (whose reward comes only once watched) has paid or been paid by now:
        // a quit that left the save as it was means the script no longer reaches the action.
        if (quit == start && area != kAdvertArea) {
            ++idle;
            std::cerr << "killtest: pause run " << run << " (area " << kAreaNames[area] << ", " << wait
                      << " s): the action changed nothing\n";
        }

        ResetFolder(folder, original);
        const pid_t paused = Start(game, folder, pauseScript, gameSeed, online);
        bool written = false;
        for (int i = 0; i < 20000 && !written; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            written = ReadFile(folder / "save.json") != original;
        }
        kill(paused, SIGKILL);
        waitpid(paused, nullptr, 0);
        ++done;
        ++perArea[area];
        if (!written) {
            ++notWritten;
            std::cerr << "killtest: pause run " << run << " (area " << kAreaNames[area] << ", " << wait
                      << " s): the pause wrote nothing\n";
            continue;
        }
        const Holdings pause = HoldingsOf(folder / "save.json");
        if (!quit.read || !(pause == quit)) {
            ++lost;
            std::cerr << "killtest: pause run " << run << " (area " << kAreaNames[area] << ", " << wait
                      << " s, seed " << gameSeed << "): the pause wrote money " << pause.money << " and "
                      << pause.skins.size() << " skins, the quit " << quit.money << " and "
                      << quit.skins.size() << "\n";
        }
        if (run % 250 == 249)
            std::cerr << "killtest: " << done << " pause-then-kill runs, " << lost
                      << " with paid things lost, " << idle << " idle\n";
    }
    fs::remove(pauseScript);
    fs::remove(quitScript);
    std::cout << "pause-runs " << done << " paid-lost " << lost << " not-written " << notWritten << " idle "
              << idle;
    for (int area = 0; area < kAreas; ++area) std::cout << " " << kAreaNames[area] << " " << perArea[area];
    std::cout << "\n";
    return static_cast<int>(lost + notWritten + idle);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: lootline_killtest GAME RUNS FOLDER [SEED] [SKINS] [plain|pause]\n";
        return 2;
    }
    const std::string game = argv[1];
    const long runs = std::atol(argv[2]);
    const fs::path folder = argv[3];
    const unsigned seed = argc > 4 ? static_cast<unsigned>(std::atol(argv[4])) : 1u;
    const bool pauseMode = argc > 6 && std::string(argv[6]) == "pause";
    const int skins = argc > 5 ? std::atoi(argv[5]) : pauseMode ? 40 : 6000;

    // A large save: thousands of skins, so that each write takes long enough to be caught in the middle.
    fs::remove_all(folder);
    fs::create_directories(folder);
    Data::Initialize();
    engine::Random::Shared().Seed(seed);
    PlayerData::Save = Save();
    for (int i = 0; i < skins; ++i) {
        const auto& skin = Data::AllWeapons[static_cast<std::size_t>(i) % Data::AllWeapons.size()];
        PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(skin, false, false));
    }
    PlayerData::Save.Money = 4321.25f;
    PlayerData::Save.Nickname = "Survivor";
    if (pauseMode) {
        // Something to claim in every area: ten of the rarity the contract lists first (the highest it
        // takes), the first operation level's quests done, the opened cases' first target met and every
        // skin received once.
        const auto top = static_cast<WeaponRarity>(static_cast<int>(WeaponRarity::Ancient) - 1);
        const auto ten = std::find_if(Data::AllWeapons.begin(), Data::AllWeapons.end(),
                                      [top](const WeaponPtr& w) { return w->Rarity == top; });
        for (int i = 0; i < 10; ++i)
            PlayerData::WeaponsList.push_back(SkinInstances::InitWeaponSave(*ten, false, false));
        auto& save = PlayerData::Save;
        save.IsOperationUnlocked = true;
        if (save.BPProgress.empty()) save.BPProgress.resize(1);
        save.BPProgress[0] = {10, 5, 50};
        save.TotalOpened = 10;
        for (const auto& skin : Data::AllWeapons) save.CollectorWeapons.push_back(skin->Id);
    }
    std::string error;
    if (!SaveFile(folder / "save.json").Write(error)) {
        std::cerr << "killtest: " << error << "\n";
        return 1;
    }
    const std::string original = ReadFile(folder / "save.json");
    if (pauseMode) return PauseRuns(game, runs, folder, seed, original) == 0 ? 0 : 1;

    // The game writes over and over: the save is written only when it changed, on the writer's thread, so
    // each pause notice follows a change of avatar (which the checks below leave alone).
    const fs::path script = folder.parent_path() / (folder.filename().string() + ".script");
    {
        std::ofstream out(script);
        out << "frames 2\ntap Game/Windows/HomeWindow/Navigation/ProfileNav\nwait 0.6\n";
        for (int i = 0; i < 5000; ++i)
            out << "tap-text Change\nwait 0.4\ntap "
                   "Game/Windows/ProfileWindow/AvatarSelectWindow/Avatars/Content/Avatar"
                << i % 2 << "\nwait 0.4\npause\n";
    }

    std::mt19937 random(seed);
    long kills = 0, midWrite = 0, lost = 0, secondRuns = 0, secondWrong = 0;
    for (long run = 0; run < runs; ++run) {
        // Leftovers of the last kill go first, so a temporary file after this kill is this write's own.
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().filename().string().find(SaveFile::kTemporaryMark) != std::string::npos)
                fs::remove(it->path(), ec);
        const pid_t first = Start(game, folder, script);
        // From the very start (loading) to well into the writes.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 700000)(random)));
        if (run % 10 == 9) {
            // A second game on the same folder while the first runs: it must refuse and write nothing.
            // (Started before the first has its lock, the second would simply be the one that runs.)
            for (int wait = 0; wait < 400 && !HoldsLock(first); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ++secondRuns;
            const pid_t second = Start(game, folder, script);
            int status = 0;
            waitpid(second, &status, 0);
            int firstStatus = 0;
            const bool firstAlive = waitpid(first, &firstStatus, WNOHANG) == 0;
            if (firstAlive && !(WIFEXITED(status) && WEXITSTATUS(status) == kExitFolderBusy)) {
                ++secondWrong;
                std::cerr << "killtest: run " << run << ": a second game ran on the held folder (status "
                          << status << ")\n";
            }
            if (!firstAlive) {
                std::cerr << "killtest: run " << run << ": the first game ended early (status " << firstStatus
                          << ")\n";
                continue;
            }
        }
        kill(first, SIGKILL);
        waitpid(first, nullptr, 0);
        ++kills;
        if (AnyTemporary(folder)) ++midWrite;

        // The save must be whole: it reads without a mend and holds every skin and the balance.
        const std::string text = ReadFile(folder / "save.json");
        bool whole = false;
        try {
            std::vector<JsonCursor::Mend> mends;
            const Save save = SaveCodec::FromText(text, "save.json", &mends);
            whole = mends.empty() && save.Weapons.size() == static_cast<std::size_t>(skins) &&
                    save.Money == 4321.25f && save.Nickname == "Survivor";
        } catch (const engine::DataError& e) {
            std::cerr << "killtest: run " << run << ": " << e.what() << "\n";
        }
        if (!whole) {
            ++lost;
            const fs::path kept =
                folder.parent_path() / (folder.filename().string() + ".lost-" + std::to_string(run));
            std::ofstream(kept, std::ios::binary) << text;
            std::cerr << "killtest: run " << run << ": the save is not whole; kept as " << kept << "\n";
            std::ofstream(folder / "save.json", std::ios::binary) << original;
        }
        if (run % 500 == 499)
            std::cerr << "killtest: " << kills << " kills, " << midWrite << " mid-write, " << lost
                      << " saves lost\n";
    }
    std::cout << "kills " << kills << " mid-write " << midWrite << " saves-lost " << lost << " second-games "
              << secondRuns << " second-game-faults " << secondWrong << "\n";
    fs::remove(script);
    return lost == 0 && secondWrong == 0 ? 0 : 1;
}
