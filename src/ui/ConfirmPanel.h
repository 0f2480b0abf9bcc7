#pragma once
// ConfirmPanel: one question over everything with a yes button and Cancel, for actions that are hard to
// undo (a dear sale, restoring a backup).
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/SingleInstance.h"

class ConfirmPanel : public engine::Component, public engine::SingleInstance<ConfirmPanel> {
public:
    // Set by the scene: the panel (hidden), its question and its two buttons.
    engine::GameObject* _panel = nullptr;
    engine::Label* _question = nullptr;
    engine::Button* _yesButton = nullptr;
    engine::Label* _yesCaption = nullptr;
    engine::Button* _cancelButton = nullptr;

    // Shows `question`; `yes` (captioned `yesCaption`) hides the panel and runs `onYes`, Cancel only
    // hides it. A new question replaces one still open.
    void Ask(const std::string& question, const std::string& yesCaption, std::function<void()> onYes);
    bool IsAsking() const;
    void Cancel();

    void Awake() override;
};
