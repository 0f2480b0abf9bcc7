/*
 * Turns the preferences into a small JSON text and back. Read hands the file's text to FromText,
 * and Write hands the text from ToText to SaveFile. Loading never returns an error to the caller,
 * because each problem ends in default values, while Write passes its failure back.
 */
#include "data/Preferences.h"

#include <cmath>
#include <iostream>

#include "data/SafeText.h"
#include "data/SaveFile.h"
#include "engine/FileRead.h"
#include "engine/JsonReader.h"
#include "engine/JsonWriter.h"

std::string Preferences::ToText() const {
    engine::JsonWriter writer;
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
    engine::JsonDocument document;
    try {
        document = engine::JsonDocument::Parse(text, kFileName);
    } catch (const engine::DataError&) {
        // Only text that does not parse ends here; a valid array or number parses and is turned
        // away by the IsObject check below.
        return preferences;
    }
    const engine::JsonReader json = document.Root();
    if (!json.IsObject()) return preferences;
    // The fallback is the member's own initial value, so the defaults are stated only in the
    // header.
    preferences.SaleCheck = json.BoolIfAny("SaleCheck").value_or(preferences.SaleCheck);
    preferences.ReducedMotion = json.BoolIfAny("ReducedMotion").value_or(preferences.ReducedMotion);
    preferences.HighContrast = json.BoolIfAny("HighContrast").value_or(preferences.HighContrast);
    // A negative or endless threshold would ask about every sale or none without saying so.
    if (const auto threshold = json.NumberIfAny("SaleThreshold");
        threshold && std::isfinite(*threshold) && *threshold >= 0 && *threshold <= 1e9)
        preferences.SaleThreshold = static_cast<float>(*threshold);
    return preferences;
}

Preferences Preferences::Read(const std::filesystem::path& path) {
    std::string text, reason;
    const auto status = engine::ReadFile(path, engine::FileLimit::kSmall, text, reason);
    // No file yet is a normal state and stays silent; the other failures below leave a line on the
    // error stream.
    if (status == engine::FileReadStatus::Missing) return {};
    if (status != engine::FileReadStatus::Read) {
        // A path may hold control characters or broken UTF-8, so it is escaped before printing.
        std::cerr << "lootline: " << SafeText::Printable(path.string()) << " could not be read (" << reason
                  << "); the default preferences are used" << std::endl;
        return {};
    }
    return FromText(text);
}

bool Preferences::Write(const std::filesystem::path& path, std::string& error) const {
    return SaveFile::WriteText(path, ToText(), error);
}
