// The asset store: a folder's JSON files in file-name order, and interned picture handles.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/AssetRef.h"
#include "engine/Assets.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The asset root is global, so the fixture saves the old one and puts it back. The process id in
// the folder name keeps test processes running at the same time out of each other's files.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Assets::Root();
        root = fs::temp_directory_path() / ("lootline_assets_" + std::to_string(getpid()));
        fs::create_directories(root / "data" / "Cases");
        Assets::SetRoot(root);
    }
    void TearDown() override {
        Assets::SetRoot(previous);
        fs::remove_all(root);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything loads it. It does not create folders, and a failed write raises no error.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root / "data" / relative) << text;
    }
    fs::path previous, root;
};

TEST_F(AssetsTest, LoadsEveryJsonFileOfAFolderSortedByFileName) {
    // Written out of order; upper case sorts before lower case in byte order.
    Write("Cases/b_case.json", R"({"n": 2})");
    Write("Cases/Zeta.json", R"({"n": 0})");
    Write("Cases/a_case.json", R"({"n": 1})");
    Write("Cases/10.json", R"({"n": -1})");
    Write("Cases/notes.txt", "not an asset");
    // A folder whose name ends in .json must be skipped: the extension alone does not make an
    // asset.
    fs::create_directories(root / "data" / "Cases" / "nested.json");
    const auto files = Assets::LoadAll("Cases");
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.name);
    // Names come without the extension, in byte order: digits, then upper case, then lower case.
    // So index 2 is a_case, whose n is 1.
    EXPECT_EQ(names, (std::vector<std::string>{"10", "Zeta", "a_case", "b_case"}));
    EXPECT_EQ(files[2].json.Root().Int("n"), 1);
}

TEST_F(AssetsTest, AMissingFolderIsEmptyAndAMalformedFileNamesItself) {
    EXPECT_TRUE(Assets::LoadAll("NoSuchFolder").empty());
    Write("Cases/broken.json", "{ not json");
    try {
        Assets::LoadAll("Cases");
        FAIL() << "malformed asset accepted";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
    }
}

TEST(AssetRef, HandlesAreEqualExactlyWhenTheyNameTheSameFile) {
    const Sprite a = Sprite::FromPath("sprites/skins/one.svg");
    // Built from a separate string, so equality has to come from the path's text and not from the
    // address of the characters.
    const Sprite b = Sprite::FromPath(std::string("sprites/skins/") + "one.svg");
    const Sprite c = Sprite::FromPath("sprites/skins/two.svg");
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_TRUE(Sprite::FromPath("").IsEmpty());
    EXPECT_EQ(Sprite(), Sprite::FromPath(""));
    EXPECT_EQ(a.Path(), "sprites/skins/one.svg");
}

}  // namespace
