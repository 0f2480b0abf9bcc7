/*
 * Builds small folder trees on disk and checks which assets folder the search picks. Find gets a
 * folder named by the user, the program's own path, a path relative to the program's folder, and a
 * source tree. It answers with the first place that holds the assets, or with nothing and an error
 * listing what it tried; a named folder ends the search whether it fits or not. The last test
 * searches with this build's real paths.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "app/AssetFolder.h"

namespace fs = std::filesystem;

namespace {

// A scratch tree with an installed copy (prefix/share/lootline) and a source tree's copy (src/assets).
class AssetFolderTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart; the removal clears what
        // an earlier process with the same id may have left.
        _root = fs::temp_directory_path() / ("lootline_assets_" + std::to_string(getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root / "prefix/bin");
        // Exists but holds no assets, so a search that only asked whether the folder is there
        // would wrongly take it.
        fs::create_directories(_root / "empty");
        MakeAssets(_root / "prefix/share/lootline");
        MakeAssets(_root / "src/assets");
    }
    void TearDown() override { fs::remove_all(_root); }

    static void MakeAssets(const fs::path& folder) {
        fs::create_directories(folder / "data");
        // This one file is enough for a folder to count as assets here. The temporary stream
        // closes at the end of the statement, so the file is on disk before the search.
        std::ofstream(folder / "data/Config.json") << "{}";
    }

    fs::path _root;
};

TEST_F(AssetFolderTree, PrefersTheNamedFolderThenTheInstalledCopyThenTheSourceTree) {
    struct Case {
        const char* chosen;
        const char* exe;
        const char* sourceTree;
        const char* expected;  // relative to the scratch root; nullptr: none found
    };
    const Case cases[] = {
        {"", "prefix/bin/lootline", "src/assets", "prefix/share/lootline"},
        {"src/assets", "prefix/bin/lootline", "src/assets", "src/assets"},
        // A build folder: nothing installed beside the program.
        {"", "build/release/lootline", "src/assets", "src/assets"},
        // The program's own path unknown.
        {"", "", "src/assets", "src/assets"},
        {"", "prefix/bin/lootline", "gone", "prefix/share/lootline"},
        {"", "build/release/lootline", "gone", nullptr},
        // A named folder is never passed over.
        {"empty", "prefix/bin/lootline", "src/assets", nullptr},
        // A packaged build knows no source tree.
        {"", "prefix/bin/lootline", "", "prefix/share/lootline"},
        {"", "build/release/lootline", "", nullptr},
    };
    for (const auto& c : cases) {
        // An empty string must stay an empty path, which means "not given"; joined to the root it
        // would name the scratch folder itself.
        const auto in = [&](const char* path) { return *path ? _root / path : fs::path(); };
        std::string error;
        const auto found =
            AssetFolder::Find(in(c.chosen), in(c.exe), "../share/lootline", in(c.sourceTree), error);
        SCOPED_TRACE(std::string(c.chosen) + " | " + c.exe + " | " + c.sourceTree);
        if (c.expected) {
            ASSERT_TRUE(found) << error;
            // Paths compare by their text, so the answer must come back tidied: prefix/bin plus
            // ../share/lootline has to read prefix/share/lootline, with no "bin/.." left in it.
            EXPECT_EQ(*found, _root / c.expected);
        } else {
            EXPECT_FALSE(found);
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST_F(AssetFolderTree, NamesEveryFolderTriedWhenNoneHoldsTheAssets) {
    std::string error;
    // The build folder is not on disk, yet the message must show share/lootline under the root,
    // not build/../share/lootline.
    EXPECT_FALSE(AssetFolder::Find({}, _root / "build/lootline", "../share/lootline", _root / "gone", error));
    EXPECT_NE(error.find((_root / "share/lootline").string()), std::string::npos) << error;
    EXPECT_NE(error.find((_root / "gone").string()), std::string::npos) << error;
    EXPECT_NE(error.find("--assets DIR"), std::string::npos) << error;

    // A packaged build names only the place beside the program.
    EXPECT_FALSE(AssetFolder::Find({}, _root / "build/lootline", "../share/lootline", {}, error));
    EXPECT_EQ(error, "cannot find the game's assets (tried " + (_root / "share/lootline").string() +
                         "); name their folder with --assets DIR");

    // The source tree given here would do, but the error has to speak of the folder the user
    // named.
    EXPECT_FALSE(AssetFolder::Find(_root / "empty", {}, "../share/lootline", _root / "src/assets", error));
    EXPECT_NE(error.find((_root / "empty").string()), std::string::npos) << error;
}

TEST(AssetFolder, FindsTheSourceTreeForThisBuildFolder) {
    std::string error;
    // The empty path names no folder, so the result rests on where this test program and its
    // source tree lie.
    const auto found = AssetFolder::FindForThisProgram({}, error);
    ASSERT_TRUE(found) << error;
    EXPECT_TRUE(AssetFolder::Holds(*found));
}

}  // namespace
