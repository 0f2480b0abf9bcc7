#pragma once
// Settings: the settings screen: the sound and music switches and the choice of background picture.
#include <string>
#include <vector>

#include "data/Preferences.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"

class Settings : public engine::Component {
public:
    engine::Image* _soundCheckbox = nullptr;
    engine::Image* _musicCheckbox = nullptr;
    engine::GameObject* _bgParent = nullptr;
    // A tile: a Button on its root object and the picture on its child "Picture" (or its root's Image);
    // an optional child "Selected" is shown on the tile of the chosen background.
    engine::Template _bgTemplate;
    engine::Image* _background = nullptr;      // the game's full-screen background
    engine::Label* _saleCheckValue = nullptr;  // "Off" or "From 10 $"
    engine::Label* _motionValue = nullptr;     // "Reduced motion: On"
    engine::Label* _contrastValue = nullptr;   // "High contrast: Off"

    // The thresholds the sale check steps through; 0 stands for off.
    static const std::vector<float>& SaleThresholds();
    static std::string SaleCheckText(const Preferences& preferences);

    void Init();
    void SetSound();
    // Flips the music switch; the control then runs AudioManager::SetMusic so the music follows.
    void SetMusic();
    void ShowBackgroundsList();
    void ChangeBackground(int id);
    // The next threshold of the second look before a sale (after the last: off; after off: the first).
    void NextSaleThreshold();
    // Flip the two switches of the preferences.
    void SetReducedMotion();
    void SetHighContrast();

private:
    void MarkChosenTile();
    void ShowPreferences();
};
