#pragma once
// DeploymentSettings: the advert unit identifiers and the sponsor address of this deployment.
#include <filesystem>
#include <string>

namespace engine {

struct DeploymentSettings {
    std::string RewardedId;
    std::string InterstitialId;
    std::string SponsorUrl;

    // Reads <assets>/settings/Deployment.json; throws AssetError naming the file and the member at fault.
    static DeploymentSettings Load();
    static DeploymentSettings LoadFrom(const std::filesystem::path& file);
};

}  // namespace engine
