// The kill test: a game with a large save is killed (SIGKILL) at random moments, many of them in the middle
// of a write, and after every kill the save must read back whole. Some runs start a second game on the same
// folder, which must refuse to run and leave the save alone. Run by `./dev killtest [runs]`.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
#include "data/JsonReader.h"
#include "data/PlayerData.h"
#include "data/SaveCodec.h"
#include "data/SaveFile.h"
#include "data/SkinInstances.h"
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

pid_t Start(const std::string& game, const fs::path& folder, const fs::path& script) {
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string dir = folder.string(), file = script.string();
        execl(game.c_str(), game.c_str(), "--headless", "--data-dir", dir.c_str(), "--script", file.c_str(),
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: lootline_killtest GAME RUNS FOLDER [SEED] [SKINS]\n";
        return 2;
    }
    const std::string game = argv[1];
    const long runs = std::atol(argv[2]);
    const fs::path folder = argv[3];
    const unsigned seed = argc > 4 ? static_cast<unsigned>(std::atol(argv[4])) : 1u;
    const int skins = argc > 5 ? std::atoi(argv[5]) : 6000;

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
    std::string error;
    if (!SaveFile(folder / "save.json").Write(error)) {
        std::cerr << "killtest: " << error << "\n";
        return 1;
    }
    const std::string original = ReadFile(folder / "save.json");

    // The game writes over and over: the save is written only when it changed, on the writer's thread, so
    // each pause notice follows a change of avatar (which the checks below leave alone).
    const fs::path script = folder.parent_path() / (folder.filename().string() + ".script");
    {
        std::ofstream out(script);
        out << "frames 2\ntap Game/Windows/HomeWindow/Navigation/ProfileNav\nwait 0.6\n";
        for (int i = 0; i < 5000; ++i)
            out << "tap-text Change\nwait 0.4\ntap Game/Windows/ProfileWindow/AvatarSelectWindow/Avatars/Content/Avatar"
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
        } catch (const DataError& e) {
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
