/*
 * Checks the deployment settings from two sides: the shipped file must load with usable values,
 * and a faulty file must be refused with an AssetError that names both the fault and the file. The
 * faulty texts form a table and are written in turn to one temporary file, which LoadFrom then
 * reads. That file is removed at the end to try the missing file as well.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/Assets.h"
#include "engine/services/DeploymentSettings.h"

using namespace engine;
namespace fs = std::filesystem;

TEST(DeploymentSettings, TheShippedFileHoldsBothUnitsAndAWebAddress) {
    const DeploymentSettings settings = DeploymentSettings::Load();
    EXPECT_FALSE(settings.RewardedId.empty());
    EXPECT_FALSE(settings.InterstitialId.empty());
    EXPECT_NE(settings.RewardedId, settings.InterstitialId);
    EXPECT_TRUE(settings.SponsorUrl.starts_with("https://"));
}

TEST(DeploymentSettings, AFaultyFileIsRefusedNamingTheMember) {
    // The process id keeps test processes that run at the same time from writing to each other's
    // file.
    const fs::path file =
        fs::temp_directory_path() / ("lootline_deployment_" + std::to_string(getpid()) + ".json");
    struct Case {
        const char* text;
        const char* named;
    };
    // Covers a member that is absent, of the wrong type, empty or with a wrong scheme, then a root
    // that is no object and a text cut short. Each entry has a single fault, so the expected words
    // cannot come from another one.
    const Case cases[] = {
        {R"({"InterstitialId": "i", "SponsorUrl": "https://x.example"})", "\"RewardedId\""},
        {R"({"RewardedId": 5, "InterstitialId": "i", "SponsorUrl": "https://x.example"})", "\"RewardedId\""},
        {R"({"RewardedId": "r", "InterstitialId": "", "SponsorUrl": "https://x.example"})",
         "\"InterstitialId\""},
        {R"({"RewardedId": "r", "InterstitialId": "i", "SponsorUrl": "file:///etc/passwd"})",
         "\"SponsorUrl\""},
        {R"([1, 2])", "expected an object"},
        {R"({"RewardedId": )", "malformed"},
    };
    for (const auto& c : cases) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // LoadFrom reads it. Opening it again empties the file of the previous case.
        std::ofstream(file) << c.text;
        try {
            DeploymentSettings::LoadFrom(file);
            // Reached only when nothing was thrown. An exception of another type passes the
            // handler and fails the test as well.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
        }
    }
    fs::remove(file);
    // Has to follow the removal: a missing file must raise the same error type as a faulty one,
    // not yield default settings.
    EXPECT_THROW(DeploymentSettings::LoadFrom(file), AssetError);
}
