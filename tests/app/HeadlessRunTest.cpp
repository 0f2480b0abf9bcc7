/*
 * Runs the whole game in this process, from options to exit status, and judges it by what it
 * leaves behind: its two output streams, a dumped object tree, a screenshot and the files in the
 * data folder. HeadlessRun writes a script, parses the options and hands them to App; tests that
 * need other options build the App themselves. SaveTransferRun does the same for carrying a save
 * out and back in. Each test works in a scratch folder, with the game's own files in its "data"
 * subfolder.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_set>

#include "app/App.h"
#include "engine/services/DataFolderLock.h"

namespace fs = std::filesystem;

namespace {

// One headless run of the whole game in this process, on a fresh data folder and a fixed seed and clock.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id together keep tests that run side by side out of each
        // other's folders.
        _dir = fs::temp_directory_path() /
               ("lootline_run_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override {
        // A failed test keeps its folder, so the script, dump and screenshot can still be looked
        // at.
        if (!HasFailure()) fs::remove_all(_dir);
    }

    int Run(const std::string& script, std::vector<std::string> extra = {}) {
        // The script lies beside the data folder, not in it, and "data" is not made here: if it
        // exists after a run, the game made it.
        const fs::path file = _dir / "test.script";
        std::ofstream(file) << script;
        std::vector<std::string> args{
            "--headless", "--script", file.string(), "--data-dir",         (_dir / "data").string(),
            "--seed",     "7",        "--now",       "2026-12-23 12:00:00"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::string error;
        auto options = AppOptions::Parse(args, error);
        EXPECT_TRUE(options) << error;
        std::ostringstream out, err;
        const int status = App(*options).Run(out, err);
        // Kept in members so the test can search them after the run; the next Run overwrites both.
        _out = out.str();
        _err = err.str();
        return status;
    }

    // The text of the dumped object at `path`, or "(absent)".
    static std::string TextIn(const fs::path& dump, const std::string& path) {
        std::ifstream in(dump);
        const auto json = nlohmann::json::parse(in);
        std::string found = "(absent)";
        // A std::function, because the lambda has to call itself. It visits the whole tree and so
        // needs no knowledge of how the dump nests objects. If a path occurs twice the last one
        // visited wins, and an object without a text also gives "(absent)".
        const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                // value() throws on anything but an object, so the is_object test has to come
                // first.
                if (node.value("path", "") == path && node.contains("text"))
                    found = node["text"].get<std::string>();
                for (const auto& [key, value] : node.items()) walk(value);
            } else if (node.is_array()) {
                for (const auto& value : node) walk(value);
            }
        };
        walk(json);
        return found;
    }

    fs::path _dir;
    std::string _out, _err;
};

}  // namespace

TEST_F(HeadlessRun, AScriptedTourTakesAFullSizeScreenshotThatShowsTheScene) {
    // Nothing here makes the "shots" folder; the screenshot step has to create it.
    const fs::path shot = _dir / "shots" / "case.png";
    const fs::path dump = _dir / "tree.json";
    ASSERT_EQ(
        Run("frames 2\ntap Game/Windows/HomeWindow/Content/CaseList/Content/CaseTile0\nwait 0.5\ndump " +
            dump.string() + "\nscreenshot " + shot.string() + "\nquit\n"),
        0)
        << _err;
    // 100 is the balance a fresh data folder starts with, and the window's name in the path shows
    // that the tap opened the case.
    EXPECT_EQ(TextIn(dump, "Game/Windows/CaseViewWindow/TopBar/Money"), "Balance: 100 $");

    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // In this format each pixel is one 32-bit value whatever the PNG stored, so colours can be
    // compared as numbers. The conversion makes a new surface, and both have to be freed.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 1080);
    EXPECT_EQ(picture->h, 1920);
    std::unordered_set<Uint32> colours;
    for (int y = 0; y < picture->h; y += 3) {
        // Rows lie pitch bytes apart, which may be more than 4 * width, so the step to row y is
        // made in bytes before the cast to pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch);
        // Every third pixel both ways gives 360 * 640 = 230400 samples, plenty to count colours
        // by.
        for (int x = 0; x < picture->w; x += 3) colours.insert(row[x]);
    }
    SDL_FreeSurface(picture);
    // Text edges, pictures and the rarity colours of the rows give thousands; a blank frame gives one.
    EXPECT_GT(colours.size(), 500u);
}

TEST_F(HeadlessRun, AStepNamingAMissingObjectFailsWithTheStepInTheMessage) {
    EXPECT_EQ(Run("frames 1\ntap Game/NoSuchButton\nscreenshot " + (_dir / "never.png").string() + "\n"), 1);
    EXPECT_NE(_err.find("line 2"), std::string::npos) << _err;
    EXPECT_NE(_err.find("Game/NoSuchButton"), std::string::npos) << _err;
    EXPECT_FALSE(fs::exists(_dir / "never.png")) << "the run stops at the failing step";
}

TEST_F(HeadlessRun, TheDeviceOptionsReachTheScene) {
    const fs::path dump = _dir / "tree.json";
    // Offline, the sponsor's link pays nothing (and opens no browser).
    ASSERT_EQ(Run("tap Game/Windows/HomeWindow/Navigation/SpecialCaseNav\nwait 0.5\n"
                  "tap Game/Windows/SpecialCaseWindow/SponsorButton\nframes 2\ndump " +
                      dump.string() + "\n",
                  {"--offline"}),
              0)
        << _err;
    // Still the starting balance. Two frames pass between the tap and the dump, so a payment would
    // have had time to reach the text.
    EXPECT_EQ(TextIn(dump, "Game/Windows/SpecialCaseWindow/TopBar/Money"), "Balance: 100 $");
    EXPECT_TRUE(fs::is_directory(_dir / "data"));
}

TEST_F(HeadlessRun, ProfileReportsTheFramesRun) {
    std::string error;
    // With no script, --frames is what ends the run, and the report must count those same 30
    // frames.
    auto options = AppOptions::Parse(
        {"--headless", "--frames", "30", "--profile", "--data-dir", (_dir / "data").string()}, error);
    ASSERT_TRUE(options) << error;
    std::ostringstream out, err;
    EXPECT_EQ(App(*options).Run(out, err), 0) << err.str();
    EXPECT_NE(out.str().find("over 30 frames: p50 "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("first frame "), std::string::npos) << out.str();
}

TEST_F(HeadlessRun, AWindowAskedForWithNoDisplaySaysHowToPlayAndExits2) {
    // The session as a remote shell leaves it: no X11 or Wayland display, no driver chosen.
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        // The value is copied into a string before unsetenv, since the pointer from getenv may not
        // outlive the change.
        if (const char* value = std::getenv(name)) kept.emplace_back(name, value);
        unsetenv(name);
    }
    std::string error;
    auto options = AppOptions::Parse({"--frames", "1", "--data-dir", (_dir / "data").string()}, error);
    ASSERT_TRUE(options) << error;
    std::ostringstream out, err;
    const int status = App(*options).Run(out, err);
    // The environment belongs to the whole process, so it is put back for the tests that follow;
    // names that were not set stay unset.
    for (const auto& [name, value] : kept) setenv(name.c_str(), value.c_str(), 1);
    // Status 2 tells a missing display from a failed script step, which gives 1.
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err.str(), "no display found: set DISPLAY, or run with --headless\n");
    EXPECT_FALSE(fs::exists(_dir / "data" / "save.json"));
}

TEST_F(HeadlessRun, VersionPrintsTheBuildsVersionAndStartsNothing) {
    std::string error;
    auto options = AppOptions::Parse({"--version", "--data-dir", (_dir / "data").string()}, error);
    ASSERT_TRUE(options) << error;
    std::ostringstream out, err;
    EXPECT_EQ(App(*options).Run(out, err), 0) << err.str();
    EXPECT_EQ(out.str(), std::string("lootline ") + LOOTLINE_VERSION + "\n");
    EXPECT_FALSE(fs::exists(_dir / "data")) << "no save folder for a version query";
}

TEST_F(HeadlessRun, ASecondGameOnTheSameDataFolderSaysSoAndLeavesTheSaveUntouched) {
    // A complete run first, so there is a real save to compare with afterwards.
    ASSERT_EQ(Run("frames 2\n"), 0) << _err;
    const fs::path save = _dir / "data" / "save.json";
    ASSERT_TRUE(fs::exists(save));
    std::ifstream before(save);
    const std::string text((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());

    // The first game still runs: it holds the folder.
    bool busy = false;
    std::string error;
    // The returned lock lives to the end of the test. It is held by this same process, so the game
    // below must be turned away even by a lock from its own process.
    const auto first = engine::DataFolderLock::Take(_dir / "data", error, busy);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(Run("frames 2\ntap-text NoSuchText\n"), App::kExitFolderBusy);
    EXPECT_NE(_err.find("another game is already running on the data folder"), std::string::npos) << _err;
    std::ifstream after(save);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), text);
    // A leftover temporary file would show that the refused game had begun to write.
    for (const auto& entry : fs::directory_iterator(_dir / "data"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

namespace {

// --export-save and --import-save: the save carried out and back in, and a broken file refused.
class SaveTransferRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the process id is in the name, so these tests share one folder in turn and each
        // starts by emptying it.
        _dir = fs::temp_directory_path() / ("lootline_transfer_" + std::to_string(getpid()));
        fs::remove_all(_dir);
        fs::create_directories(_dir / "data");
    }
    void TearDown() override { fs::remove_all(_dir); }
    int Run(std::vector<std::string> args) {
        // The fixed time matters here: the name of the backup is made from it.
        args.insert(args.end(), {"--data-dir", (_dir / "data").string(), "--now", "2026-12-23 12:00:00"});
        std::string error;
        auto options = AppOptions::Parse(args, error);
        EXPECT_TRUE(options) << error;
        std::ostringstream out, err;
        const int status = App(*options).Run(out, err);
        _err = err.str();
        return status;
    }
    static std::string ReadAll(const fs::path& path) {
        // Binary mode, so that the comparisons are byte for byte on any platform.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path _dir;
    std::string _err;
};

TEST_F(SaveTransferRun, ExportThenImportCarriesTheSaveAndKeepsTheReplacedOne) {
    const fs::path save = _dir / "data" / "save.json";
    std::ofstream(save) << R"({"Money":4321,"Nickname":"Exported"})";
    ASSERT_EQ(Run({"--export-save", (_dir / "carried.json").string()}), 0) << _err;
    // The export must be the save's exact bytes, not the same data written anew.
    EXPECT_EQ(ReadAll(_dir / "carried.json"), ReadAll(save));

    // A different save takes its place, so the import has something to replace and to back up.
    std::ofstream(save) << R"({"Money":1})";
    ASSERT_EQ(Run({"--import-save", (_dir / "carried.json").string()}), 0) << _err;
    EXPECT_EQ(ReadAll(save), ReadAll(_dir / "carried.json"));
    // The --now value 2026-12-23 12:00:00 becomes 20261223-120000 in the name.
    ASSERT_TRUE(fs::exists(_dir / "data" / "backups" / "save-20261223-120000-n1.json"));
    EXPECT_EQ(ReadAll(_dir / "data" / "backups" / "save-20261223-120000-n1.json"), R"({"Money":1})");
}

TEST_F(SaveTransferRun, ABrokenImportIsRefusedWithAClearMessageAndNothingChanges) {
    const fs::path save = _dir / "data" / "save.json";
    std::ofstream(save) << R"({"Money":1})";
    // The closing brace is missing, so this is not valid JSON, and the amount is text where a
    // number belongs.
    std::ofstream(_dir / "broken.json") << R"({"Money":"a lot")";
    EXPECT_EQ(Run({"--import-save", (_dir / "broken.json").string()}), 1);
    EXPECT_NE(_err.find("nothing imported, your save is unchanged"), std::string::npos) << _err;
    EXPECT_NE(_err.find("broken.json"), std::string::npos) << _err;
    EXPECT_EQ(ReadAll(save), R"({"Money":1})");
    // A backup is made when a save is replaced; no folder means the import was refused before that
    // step.
    EXPECT_FALSE(fs::exists(_dir / "data" / "backups"));
}

}  // namespace
