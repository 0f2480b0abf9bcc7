// Every file the game reads, standing there as something other than a readable file: each reader gives
// its default and a reason at once, never a hang, a crash or a lost save.
#include <gtest/gtest.h>

#include "data/Preferences.h"
#include "data/SaveBackups.h"
#include "data/SaveFile.h"
#include "engine/Assets.h"
#include "engine/FileRead.h"
#include "engine/services/DeploymentSettings.h"
#include "stats/StatsFile.h"
#include "support/FileKinds.h"

namespace fs = std::filesystem;

namespace {

// Puts a path of each kind in filekinds::kKinds where a reader expects a plain file, and checks
// that the save, statistics, preferences, import and deployment settings readers end in their
// fallback or refusal. The fixture gives each case its own folder, and Make places the kind under
// the name a test asks for. Each test passes its reader's size limit plus one, so that an
// oversized file lands just past what that reader takes. A separate test covers a save whose
// permissions deny reading, which must be neither moved nor written over.
class ReaderKinds : public ::testing::TestWithParam<filekinds::KindCase> {
protected:
    void SetUp() override {
        folder = fs::path(::testing::TempDir()) /
                 ("lootline-kinds-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // The error code keeps a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path Make(const std::string& name, std::uintmax_t tooLarge) {
        const fs::path path = folder / name;
        filekinds::Make(path, GetParam().kind, tooLarge);
        return path;
    }
    fs::path folder;
};

TEST_P(ReaderKinds, TheSaveStartsANewGameAndSaysWhy) {
    const fs::path path = Make("save.json", engine::FileLimit::kSave + 1);
    SaveFile file(path);
    ASSERT_TRUE(file.Exists());
    std::string alert;
    const Save save = file.Load(alert, {});
    EXPECT_FLOAT_EQ(save.Money, 100);
    EXPECT_NE(alert.find("could not be read"), std::string::npos) << alert;
    // Denied is kept for a save that permissions shut off; a path of the wrong kind counts as
    // unreadable instead.
    EXPECT_FALSE(file.Denied());
}

TEST_P(ReaderKinds, TheStatisticsStartAfresh) {
    const StatsRecord record = StatsFile::Load(Make("stats.json", engine::FileLimit::kStatistics + 1));
    EXPECT_TRUE(record.balance.empty());
}

TEST_P(ReaderKinds, ThePreferencesAreTheDefaults) {
    const Preferences read = Preferences::Read(Make("preferences.json", engine::FileLimit::kSmall + 1));
    EXPECT_FLOAT_EQ(read.SaleThreshold, Preferences::kDefaultSaleThreshold);
}

TEST_P(ReaderKinds, AnImportIsRefusedAndTheSaveStaysAsItWas) {
    const fs::path source = Make("import.json", engine::FileLimit::kSave + 1);
    SaveBackups backups(folder / "save.json");
    std::string error;
    EXPECT_FALSE(backups.Install(source, {}, error));
    EXPECT_FALSE(error.empty());
    // There was no save to start with, so a refused source must not create one either.
    EXPECT_FALSE(fs::exists(folder / "save.json"));
}

TEST_P(ReaderKinds, TheSettingsAreAClearFault) {
    const fs::path path = Make("Deployment.json", engine::FileLimit::kSmall + 1);
    EXPECT_THROW(engine::DeploymentSettings::LoadFrom(path), engine::AssetError);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReaderKinds, ::testing::ValuesIn(filekinds::kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// A save the user may not read is no broken save: it is not set aside, and nothing will be written.
TEST(SaveFileDenied, ASaveThatMayNotBeReadIsLeftAsItIsAndNothingIsWritten) {
    const fs::path folder =
        fs::path(::testing::TempDir()) / ("lootline-denied-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all);  // anyone could move the save aside
    const fs::path path = folder / "save.json";
    std::ofstream(path, std::ios::binary) << "{\"Money\":5000}";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // Root reads a file whatever its mode, so as root the file is left owned by root and readable
    // by its owner alone, which shuts out the unprivileged check below; any other user takes away
    // its own access.
    if (::geteuid() != 0) fs::permissions(path, fs::perms::none);
    EXPECT_TRUE(filekinds::AsUnprivileged([&] {
        SaveFile file(path);
        std::string alert, error;
        file.Load(alert, {});
        const bool refusedWrite = !file.WriteRecord(Save(), error);
        // One entry in the folder means that neither a set-aside copy nor a temporary file was
        // left beside the save.
        return file.Denied() && alert == SaveFile::DeniedAlert(path) && refusedWrite && fs::exists(path) &&
               std::distance(fs::directory_iterator(folder), fs::directory_iterator()) == 1;
    }));
    fs::permissions(path, fs::perms::owner_all);
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace
