#pragma once
// Alert: the two message panels, the alert (with its sound) and the notification (with an icon).
#include <string>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"

class Alert : public engine::Component {
public:
    static inline Alert* Instance = nullptr;

    engine::GameObject* _alertionPanel = nullptr;
    engine::Label* _alertionText = nullptr;
    engine::GameObject* _notificationPanel = nullptr;
    engine::Label* _notificationText = nullptr;
    engine::Image* _notificationIcon = nullptr;

    // Through Instance; the panels hide themselves a short time later (their animation).
    static void Show(const std::string& text);
    static void ShowNotification(const std::string& text, engine::Sprite icon);

    // A freed scene leaves no dangling Instance behind (several games may run in one process).
    ~Alert() override;

    void Awake() override;
    static void ResetForTests() { Instance = nullptr; }
};
