// The platform services on folders and files named with any characters: the data folder, the lock and
// the safe write all take UTF-8 paths, and the names come back as the same UTF-8.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/CatalogueFixture.h"
#include "engine/platform/Files.h"
#include "engine/platform/PathText.h"
#include "engine/platform/SafeWrite.h"
#include "engine/services/DataFolderLock.h"
#include "engine/services/RealDevice.h"

namespace {

namespace fs = std::filesystem;
using engine::platform::PathFromUtf8;
using engine::platform::Utf8Of;

TEST(PlatformFilesTest, FoldersNamedInAnyScriptHoldAGame) {
    // Some names are split into two literals because a hex escape takes in every hex digit that
    // follows. Without the split, the "b" and "e" after \x9C would become part of the escape.
    const char* names[] = {"plain",
                           "Spieler \xC3\x9C"
                           "ber",
                           "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF",
                           "\xD0\xB8\xD0\xB3\xD1\x80\xD0\xB0 \xF0\x9F\x8E\xAE", "with space; and 'quotes'"};
    TempFolder root;
    for (const char* name : names) {
        const fs::path folder = root.Path() / PathFromUtf8(name);
        EXPECT_EQ(Utf8Of(folder.filename()), name);

        engine::RealDevice::Options options;
        // The folder does not exist yet. The device makes it on construction, and the lock and the
        // save file below depend on that.
        options.dataDir = folder;
        engine::RealDevice device(options);
        EXPECT_TRUE(fs::is_directory(folder)) << name;

        bool busy = false;
        std::string error;
        auto lock = engine::DataFolderLock::Take(device.DataFolder(), error, busy);
        ASSERT_TRUE(lock) << name << ": " << error;
        // The first lock is still held, so a second attempt must fail even within the same
        // process. The busy flag tells this case apart from a folder that cannot be locked for
        // another reason.
        EXPECT_FALSE(engine::DataFolderLock::Take(device.DataFolder(), error, busy)) << name;
        EXPECT_TRUE(busy) << name;
        EXPECT_NE(error.find(name), std::string::npos) << "the message names the folder as typed: " << error;

        const fs::path save = folder / "save.json";
        const auto written = engine::platform::WriteFileSafely(save, "{\"Money\": 1}", ".tmp-");
        ASSERT_TRUE(written) << name << ": " << written.reason;
        std::FILE* file = engine::platform::OpenFile(save, "rb");
        ASSERT_NE(file, nullptr) << name;
        char text[32] = {};
        // One byte is left unread so the zeroed buffer keeps its ending, and the count is used for
        // the comparison so that extra bytes would show.
        const std::size_t got = std::fread(text, 1, sizeof text - 1, file);
        std::fclose(file);
        EXPECT_EQ(std::string(text, got), "{\"Money\": 1}") << name;
    }
}

// Each failing step says which it was and leaves no temporary file behind.
TEST(PlatformFilesTest, ASafeWriteNamesTheStepThatFailed) {
    using Step = engine::platform::SafeWriteResult::Step;
    TempFolder root;
    // This makes save.json itself a folder, and a folder with something in it, so a file cannot be
    // renamed over it.
    fs::create_directories(root.Path() / "occupied" / "save.json" / "inside");
    struct Row {
        const char* what;
        fs::path target;
        Step failed;
    };
    // The first target fails before a temporary file can exist, and the second after it has been
    // written. The second row is therefore the one that tests the cleaning up.
    const Row rows[] = {
        {"a folder that is missing", root.Path() / "missing" / "save.json", Step::Create},
        {"a folder where the file goes", root.Path() / "occupied" / "save.json", Step::Replace},
    };
    for (const Row& row : rows) {
        const auto written = engine::platform::WriteFileSafely(row.target, "text", ".tmp-");
        EXPECT_EQ(written.failed, row.failed) << row.what;
        EXPECT_FALSE(written.reason.empty()) << row.what;
        EXPECT_FALSE(fs::exists(written.temporary)) << row.what;
    }
}

}  // namespace
