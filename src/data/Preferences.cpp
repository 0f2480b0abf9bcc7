#include "data/Preferences.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/JsonWriter.h"
#include "data/SafeText.h"
#include "data/SaveFile.h"
#include "engine/FileRead.h"

namespace {

void ReadBool(const nlohmann::json& json, const char* name, bool& value) {
    const auto it = json.find(name);
    if (it != json.end() && it->is_boolean()) value = it->get<bool>();
}

}  // namespace

std::string Preferences::ToText() const {
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("SaleCheck");
    writer.Bool(SaleCheck);
    writer.Key("SaleThreshold");
    writer.Float(SaleThreshold);
    writer.Key("ReducedMotion");
    writer.Bool(ReducedMotion);
    writer.Key("HighContrast");
    writer.Bool(HighContrast);
    writer.EndObject();
    return writer.Take();
}

Preferences Preferences::FromText(const std::string& text) {
    Preferences preferences;
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return preferences;
    ReadBool(json, "SaleCheck", preferences.SaleCheck);
    ReadBool(json, "ReducedMotion", preferences.ReducedMotion);
    ReadBool(json, "HighContrast", preferences.HighContrast);
    if (const auto it = json.find("SaleThreshold"); it != json.end() && it->is_number()) {
        const double threshold = it->get<double>();
        // A negative or endless threshold would ask about every sale or none without saying so.
        if (std::isfinite(threshold) && threshold >= 0 && threshold <= 1e9)
            preferences.SaleThreshold = static_cast<float>(threshold);
    }
    return preferences;
}

Preferences Preferences::Read(const std::filesystem::path& path) {
    std::string text, reason;
    const auto status = engine::ReadFile(path, engine::FileLimit::kSmall, text, reason);
    if (status == engine::FileReadStatus::Missing) return {};
    if (status != engine::FileReadStatus::Read) {
        std::cerr << "lootline: " << SafeText::Printable(path.string()) << " could not be read (" << reason
                  << "); the default preferences are used" << std::endl;
        return {};
    }
    return FromText(text);
}

bool Preferences::Write(const std::filesystem::path& path, std::string& error) const {
    return SaveFile::WriteText(path, ToText(), error);
}
