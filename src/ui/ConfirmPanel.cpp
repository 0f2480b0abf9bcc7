/*
 * Reuses one panel for each question by swapping the listeners of its two buttons. Ask needs the
 * panel and both buttons to be set; the two labels are optional.
 */
#include "ui/ConfirmPanel.h"

void ConfirmPanel::Awake() { RegisterInstance(this); }

void ConfirmPanel::Ask(const std::string& question, const std::string& yesCaption,
                       std::function<void()> onYes) {
    if (_question) _question->SetText(question);
    if (_yesCaption) _yesCaption->SetText(yesCaption);
    // Replaced, not added to: only the question asked last can go through.
    _yesButton->onClick.RemoveAllListeners();
    _yesButton->onClick.AddListener([this, onYes = std::move(onYes)] {
        // Hidden before the action runs, so IsAsking() is already false inside onYes.
        _panel->SetActive(false);
        onYes();
    });
    _cancelButton->onClick.RemoveAllListeners();
    _cancelButton->onClick.AddListener([this] { Cancel(); });
    _panel->SetActive(true);
    _panel->SetAsLastSibling();
}

bool ConfirmPanel::IsAsking() const { return _panel && _panel->activeSelf(); }

void ConfirmPanel::Cancel() {
    if (_panel) _panel->SetActive(false);
}
