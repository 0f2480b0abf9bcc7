// The layer check on small source trees of its own: a clean tree passes, and each kind of wrong include
// is named with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "IncludeLayers.h"

namespace {

namespace fs = std::filesystem;

// Each tree is a real folder that lives as long as the object: made by the constructor and Write,
// deleted by the destructor even when an ASSERT leaves the test early.
class SourceTree {
public:
    SourceTree() {
        // The running test's name makes the folder unique per test, so this works only inside a
        // test, where current_test_info is not null. Two trees alive at once in one test would
        // share the folder.
        _root = fs::temp_directory_path() /
                ("lootline-layers-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run left behind, since stale files would be checked along
        // with the new ones.
        fs::remove_all(_root);
    }
    ~SourceTree() { fs::remove_all(_root); }
    void Write(const std::string& file, const std::string& text) {
        const fs::path path = _root / file;
        fs::create_directories(path.parent_path());
        // Opening the stream truncates an existing file, so a later Write to the same path
        // replaces it. The temporary closes at the end of the statement, which puts the text on
        // disk before the check reads it.
        std::ofstream(path) << text;
    }
    const fs::path& Root() const { return _root; }

private:
    fs::path _root;
};

// The house in small: a clean include of every allowed kind.
const std::map<std::string, std::string> kCleanTree = {
    {"engine/Event.h", "#pragma once\n#include <vector>\n"},
    {"data/Save.h", "#pragma once\n#include \"engine/Event.h\"\n"},
    {"ui/Alert.h", "#pragma once\n#include \"data/Save.h\"\n#include \"ui/Other.h\"\n"},
    {"ui/Other.h", "#pragma once\n"},
    {"ads/Ads.h", "#pragma once\n#include \"ui/Alert.h\"\n#include \"Local.h\"\n"},
    {"cases/Open.cpp", "#include \"ads/Ads.h\"\n#include \"stats/Stats.h\"\n"},
    {"stats/Stats.h", "#pragma once\n#include \"data/Save.h\"\n"},
    {"scene/Scene.cpp", "#include \"cases/Open.h\"\n#include \"ui/Alert.h\"\n"},
    {"app/main.cpp", "#include \"scene/Scene.h\"\n#include <SDL.h>\n"},
};

struct WrongInclude {
    const char* name;
    std::map<std::string, std::string> added;  // files written over the clean tree
    std::vector<std::string> expected;         // the start of each complaint, in order
};

const WrongInclude kWrongIncludes[] = {
    {"DataIncludesAnArea",
     {{"data/Data.h", "#pragma once\n#include <map>\n#include \"progression/Achievement.h\"\n"}},
     {"data/Data.h:3: \"progression/Achievement.h\" runs up"}},
    {"EngineIncludesTheScene",
     {{"engine/Engine.cpp", "\n  #  include \"scene/Scene.h\"\n"}},
     {"engine/Engine.cpp:2: \"scene/Scene.h\" runs up"}},
    {"UiIncludesAnArea",
     {{"ui/Manager.cpp", "#include \"ui/Alert.h\"\n#include \"cases/Open.h\"\n"}},
     {"ui/Manager.cpp:2: \"cases/Open.h\" runs up"}},
    {"TwoAreasIncludeEachOther",
     {{"ads/Ads.cpp", "#include \"cases/Open.h\"\n"}},
     {"cases/Open.cpp:1: \"ads/Ads.h\" closes a folder cycle: ads -> cases -> ads"}},
    {"ThreeAreasInACircle",
     {{"stats/Stats.cpp", "#include \"trade/Trade.h\"\n"}, {"trade/Trade.h", "#include \"cases/Open.h\"\n"}},
     {"trade/Trade.h:1: \"cases/Open.h\" closes a folder cycle: cases -> stats -> trade -> cases"}},
    {"AFolderWithoutALayer",
     {{"tools/Tool.cpp", "#include \"data/Save.h\"\n"}},
     {"tools/Tool.cpp:1: folder \"tools\" has no layer in the table"}},
};

TEST(IncludeLayers, ACleanTreePasses) {
    SourceTree tree;
    for (const auto& [file, text] : kCleanTree) tree.Write(file, text);
    EXPECT_EQ(checks::CheckIncludeLayers(tree.Root()), std::vector<std::string>{});
}

TEST(IncludeLayers, EveryWrongIncludeIsNamedWithFileAndLine) {
    for (const auto& wrong : kWrongIncludes) {
        SCOPED_TRACE(wrong.name);
        // Built anew per entry, because a wrong file left from the entry before would add its own
        // complaint.
        SourceTree tree;
        for (const auto& [file, text] : kCleanTree) tree.Write(file, text);
        for (const auto& [file, text] : wrong.added) tree.Write(file, text);
        const auto problems = checks::CheckIncludeLayers(tree.Root());
        // Must be fatal, as the loop below indexes both lists by the same i.
        ASSERT_EQ(problems.size(), wrong.expected.size());
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_EQ(problems[i].substr(0, wrong.expected[i].size()), wrong.expected[i]) << problems[i];
    }
}

// The game's own sources pass; ctest also runs the check program on them.
TEST(IncludeLayers, TheGameSourcesPass) {
    EXPECT_EQ(checks::CheckIncludeLayers(LOOTLINE_SOURCE_DIR "/src"), std::vector<std::string>{});
}

}  // namespace
