/*
 * Each static call goes through Instance, writes its text, then restarts its own panel on top of
 * its siblings; with no instance it does nothing. The alert and the message also ask for the alert
 * sound, while the notification plays none here.
 */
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

void Alert::Show(const std::string& text) {
    if (!Instance) return;
    if (Instance->_alertionText) Instance->_alertionText->SetText(text);
    ShowFromStart(Instance->_alertionPanel);
    // PlaySound drops a clip equal to the last one played unless UniversalButtons names it, so a
    // second alert in a row can appear silently.
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.AlertSound);
}

void Alert::ShowMessage(const std::string& text) {
    if (!Instance) return;
    if (Instance->_messageText) Instance->_messageText->SetText(text);
    ShowFromStart(Instance->_messagePanel);
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.AlertSound);
}

void Alert::ShowNotification(const std::string& text, engine::Sprite icon) {
    if (!Instance) return;
    if (Instance->_notificationText) Instance->_notificationText->SetText(text);
    if (Instance->_notificationIcon) Instance->_notificationIcon->sprite = icon;
    ShowFromStart(Instance->_notificationPanel);
}
