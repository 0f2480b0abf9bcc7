#include "ui/Alert.h"

#include "data/Data.h"
#include "ui/AudioManager.h"

namespace {

// Shown afresh even when already up, so a new message gets its whole showing animation and time.
void ShowFromStart(engine::GameObject* panel) {
    if (!panel) return;
    panel->SetActive(false);
    panel->SetActive(true);
    panel->SetAsLastSibling();
}

}  // namespace

void Alert::Awake() { RegisterInstance(this); }

void Alert::Show(const std::string& text) { ShowText(text, false); }

void Alert::ShowMarkup(const std::string& text) { ShowText(text, true); }

void Alert::ShowText(const std::string& text, bool markup) {
    if (!Instance) return;
    if (auto* label = Instance->_alertionText) markup ? label->SetMarkup(text) : label->SetText(text);
    ShowFromStart(Instance->_alertionPanel);
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.AlertSound);
}

void Alert::ShowNotification(const std::string& text, engine::Sprite icon) {
    if (!Instance) return;
    if (Instance->_notificationText) Instance->_notificationText->SetText(text);
    if (Instance->_notificationIcon) Instance->_notificationIcon->sprite = icon;
    ShowFromStart(Instance->_notificationPanel);
}
