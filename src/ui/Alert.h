#pragma once
// Alert: the two message panels, the alert (with its sound) and the notification (with an icon).
#include <string>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SingleInstance.h"

class Alert : public engine::Component, public engine::SingleInstance<Alert> {
public:
    engine::GameObject* _alertionPanel = nullptr;
    engine::Label* _alertionText = nullptr;
    engine::GameObject* _messagePanel = nullptr;  // the larger card for long messages
    engine::Label* _messageText = nullptr;
    engine::GameObject* _notificationPanel = nullptr;
    engine::Label* _notificationText = nullptr;
    engine::Image* _notificationIcon = nullptr;

    // Through Instance; the panels hide themselves a short time later (their animation).
    // The text as it is.
    static void Show(const std::string& text);
    // A message too long for the alert's strip (a save set aside, a write that failed), in a larger card.
    static void ShowMessage(const std::string& text);
    static void ShowNotification(const std::string& text, engine::Sprite icon);

    void Awake() override;
};
