/*
 * Keeps the settings widgets and the stored values in step. The sound and music flags and the
 * background index live in PlayerData, the other choices behind PlayerPreferences. A change goes
 * to the store first and the widgets are then redrawn from it, so they show the value really held.
 * Init draws the switches and labels; the background tiles are built apart, by
 * ShowBackgroundsList, and can be marked only after that.
 */
#include "ui/Settings.h"

#include <algorithm>

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "engine/Button.h"
#include "ui/AudioManager.h"
#include "ui/PictureChoices.h"
#include "ui/PlayerPreferences.h"

namespace {

void ShowSwitch(engine::Image* checkbox, bool on) {
    if (checkbox) checkbox->sprite = on ? Data::Config.SettingsOn : Data::Config.SettingsOff;
}

}  // namespace

void Settings::Init() {
    ShowSwitch(_soundCheckbox, PlayerData::SoundState);
    ShowSwitch(_musicCheckbox, PlayerData::MusicState);
    ShowPreferences();
}

void Settings::ShowPreferences() {
    const Preferences preferences = PlayerPreferences::Current();
    if (_saleCheckValue) _saleCheckValue->SetText(SaleCheckText(preferences));
    if (_motionValue)
        _motionValue->SetText(std::string("Reduced motion: ") + (preferences.ReducedMotion ? "On" : "Off"));
    if (_contrastValue)
        _contrastValue->SetText(std::string("High contrast: ") + (preferences.HighContrast ? "On" : "Off"));
}

void Settings::SetReducedMotion() {
    if (PlayerPreferences::Instance)
        PlayerPreferences::Instance->Change([](Preferences& p) { p.ReducedMotion = !p.ReducedMotion; });
    ShowPreferences();
}

void Settings::SetHighContrast() {
    if (PlayerPreferences::Instance)
        PlayerPreferences::Instance->Change([](Preferences& p) { p.HighContrast = !p.HighContrast; });
    ShowPreferences();
}

const std::vector<float>& Settings::SaleThresholds() {
    // NextSaleThreshold does a binary search in this list and takes its front, so it must stay
    // ascending and must not be empty.
    static const std::vector<float> thresholds{1, 5, 10, 25, 50, 100, 500};
    return thresholds;
}

std::string Settings::SaleCheckText(const Preferences& preferences) {
    if (!preferences.SaleCheck) return "Off";
    return "From " + NumberText::Money(preferences.SaleThreshold);
}

void Settings::NextSaleThreshold() {
    if (!PlayerPreferences::Instance) return;
    PlayerPreferences::Instance->Change([](Preferences& preferences) {
        const auto& steps = SaleThresholds();
        if (!preferences.SaleCheck) {
            preferences.SaleCheck = true;
            // Coming back from off starts at 1, whatever threshold was left stored.
            preferences.SaleThreshold = steps.front();
            return;
        }
        // A threshold typed into the file between two steps goes on to the next step above it.
        const auto next = std::upper_bound(steps.begin(), steps.end(), preferences.SaleThreshold);
        // upper_bound finds the first step strictly greater: 10 goes on to 25, a typed 30 to 50,
        // and 500 or more finds none, which turns the check off.
        if (next == steps.end())
            preferences.SaleCheck = false;
        else
            preferences.SaleThreshold = *next;
    });
    ShowPreferences();
}

void Settings::SetSound() {
    PlayerData::SoundState = !PlayerData::SoundState;
    ShowSwitch(_soundCheckbox, PlayerData::SoundState);
}

void Settings::SetMusic() {
    PlayerData::MusicState = !PlayerData::MusicState;
    ShowSwitch(_musicCheckbox, PlayerData::MusicState);
}

void Settings::ShowBackgroundsList() {
    ShowPictureChoices(_bgParent, _bgTemplate, Data::Config.Backgrounds,
                       [this](int id) { ChangeBackground(id); });
    MarkChosenTile();
}

void Settings::ChangeBackground(int id) {
    const auto& backgrounds = Data::Config.Backgrounds;
    // Only the tiles call this, with their own index; anything else would save a picture that is not there.
    if (id < 0 || static_cast<std::size_t>(id) >= backgrounds.size()) return;
    // Stored even when no _background widget is bound; MarkChosenTile reads this value, so it must
    // be set before the marks are redrawn.
    PlayerData::Save.BackgroundId = id;
    if (_background) _background->sprite = backgrounds[static_cast<std::size_t>(id)];
    MarkChosenTile();
}

void Settings::MarkChosenTile() {
    if (!_bgParent) return;
    // A tile's position among the children is taken as its background id, so the tiles must stand
    // in the order of the configured pictures.
    for (int i = 0; i < _bgParent->ChildCount(); ++i)
        if (engine::GameObject* mark = _bgParent->GetChild(i)->Find("Selected"))
            mark->SetActive(i == PlayerData::Save.BackgroundId);
}
