#include "engine/services/DeploymentSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/FileRead.h"
#include "engine/services/Device.h"

namespace engine {

DeploymentSettings DeploymentSettings::Load() {
    return LoadFrom(Assets::Resolve("settings/Deployment.json"));
}

DeploymentSettings DeploymentSettings::LoadFrom(const std::filesystem::path& file) {
    std::string text, reason;
    if (ReadFile(file, FileLimit::kSmall, text, reason) != FileReadStatus::Read)
        throw AssetError("cannot read " + file.string() + ": " + reason);
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw AssetError("malformed " + file.string() + ": " + e.what());
    }
    if (!json.is_object()) throw AssetError(file.string() + ": expected an object");
    auto text_of = [&](const char* key) {
        auto it = json.find(key);
        if (it == json.end() || !it->is_string() || it->get<std::string>().empty())
            throw AssetError(file.string() + ": \"" + key + "\" must be a non-empty text");
        return it->get<std::string>();
    };
    DeploymentSettings settings{text_of("RewardedId"), text_of("InterstitialId"), text_of("SponsorUrl")};
    if (!Device::IsWebAddress(settings.SponsorUrl))
        throw AssetError(file.string() + ": \"SponsorUrl\" must be an http or https address");
    return settings;
}

}  // namespace engine
