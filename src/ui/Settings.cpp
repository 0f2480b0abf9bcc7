#include "ui/Settings.h"

#include "data/Data.h"
#include "data/PlayerData.h"
#include "engine/Button.h"
#include "ui/AudioManager.h"

namespace {

void ShowSwitch(engine::Image* checkbox, bool on) {
    if (checkbox) checkbox->sprite = on ? Data::Config.SettingsOn : Data::Config.SettingsOff;
}

}  // namespace

void Settings::Init() {
    ShowSwitch(_soundCheckbox, PlayerData::SoundState);
    ShowSwitch(_musicCheckbox, PlayerData::MusicState);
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
    if (!_bgParent) return;
    _bgParent->DestroyChildren();
    if (!_bgTemplate) return;
    const auto& backgrounds = Data::Config.Backgrounds;
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        engine::GameObject* tile = _bgTemplate(_bgParent);
        if (!tile) continue;
        engine::GameObject* pictureObject = tile->Find("Picture");
        if (auto* picture = (pictureObject ? pictureObject : tile)->GetComponent<engine::Image>())
            picture->sprite = backgrounds[i];
        if (auto* button = tile->GetComponent<engine::Button>()) {
            const int id = static_cast<int>(i);
            button->onClick.AddListener([this, id] { ChangeBackground(id); });
            button->onClick.AddListener([] {
                if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.SympleClick);
            });
        }
    }
    MarkChosenTile();
}

void Settings::ChangeBackground(int id) {
    const auto& backgrounds = Data::Config.Backgrounds;
    // Only the tiles call this, with their own index; anything else would save a picture that is not there.
    if (id < 0 || static_cast<std::size_t>(id) >= backgrounds.size()) return;
    PlayerData::Save.BackgroundId = id;
    if (_background) _background->sprite = backgrounds[static_cast<std::size_t>(id)];
    MarkChosenTile();
}

void Settings::MarkChosenTile() {
    if (!_bgParent) return;
    for (int i = 0; i < _bgParent->ChildCount(); ++i)
        if (engine::GameObject* mark = _bgParent->GetChild(i)->Find("Selected"))
            mark->SetActive(i == PlayerData::Save.BackgroundId);
}
