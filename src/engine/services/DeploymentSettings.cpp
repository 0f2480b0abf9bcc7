/*
 * Reads the deployment's JSON file into three checked texts, or throws AssetError. Each stage runs
 * only if the one before passed: read, parse, root object, members, address form. A caller thus
 * gets complete settings or none.
 */
#include "engine/services/DeploymentSettings.h"

#include "engine/Assets.h"
#include "engine/FileRead.h"
#include "engine/JsonReader.h"
#include "engine/services/Device.h"

namespace engine {

DeploymentSettings DeploymentSettings::Load() {
    return LoadFrom(Assets::Resolve("settings/Deployment.json"));
}

DeploymentSettings DeploymentSettings::LoadFrom(const std::filesystem::path& file) {
    std::string text, reason;
    if (ReadFile(file, FileLimit::kSmall, text, reason) != FileReadStatus::Read)
        throw AssetError("cannot read " + file.string() + ": " + reason);
    JsonDocument document;
    try {
        document = JsonDocument::Parse(std::move(text), file.string());
    } catch (const DataError& e) {
        // Rethrown as AssetError so that callers handle one error type for unreadable and
        // malformed files alike.
        throw AssetError(std::string("malformed ") + e.what());
    }
    const JsonReader json = document.Root();
    if (!json.IsObject()) throw AssetError(file.string() + ": expected an object");
    // A missing member, one of another type and an empty text all leave the value empty and end in
    // the same error.
    auto text_of = [&](const char* key) {
        std::string value;
        if (json.Has(key) && json.Any(key).IsText()) value = json.Text(key);
        if (value.empty()) throw AssetError(file.string() + ": \"" + key + "\" must be a non-empty text");
        return value;
    };
    // Braced initialisers run left to right, so with several bad members the first in this order
    // is reported.
    DeploymentSettings settings{text_of("RewardedId"), text_of("InterstitialId"), text_of("SponsorUrl")};
    if (!Device::IsWebAddress(settings.SponsorUrl))
        throw AssetError(file.string() + ": \"SponsorUrl\" must be an http or https address");
    return settings;
}

}  // namespace engine
