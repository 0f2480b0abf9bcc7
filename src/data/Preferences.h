#pragma once
// Preferences: the player's choices that are not progress (the sale check, motion, contrast), kept in
// "preferences.json" beside the save and never in it.
#include <filesystem>
#include <string>

struct Preferences {
    static constexpr float kDefaultSaleThreshold = 10;
    static constexpr const char* kFileName = "preferences.json";

    bool SaleCheck = true;  // ask before selling a skin priced at or above SaleThreshold
    float SaleThreshold = kDefaultSaleThreshold;
    bool ReducedMotion = false;
    bool HighContrast = false;

    // The sale of a skin at this price waits for the player's second look.
    bool AsksBeforeSale(float price) const { return SaleCheck && price >= SaleThreshold; }

    std::string ToText() const;
    // Text that is not a JSON object gives the defaults; a member missing, of the wrong type or out of
    // range keeps its default.
    static Preferences FromText(const std::string& text);
    // A missing or unreadable file gives the defaults.
    static Preferences Read(const std::filesystem::path& path);
    // Safely replaces the file (temporary file, then rename); false with the reason otherwise.
    bool Write(const std::filesystem::path& path, std::string& error) const;
};
