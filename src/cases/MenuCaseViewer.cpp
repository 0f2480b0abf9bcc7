/*
 * Fills one case tile and rebinds its button to the caller's action followed by a sound, so the
 * same tile can be filled again for another case.
 */
#include "cases/MenuCaseViewer.h"

#include "data/Data.h"
#include "data/NumberText.h"
#include "engine/Button.h"
#include "ui/AudioManager.h"

void MenuCaseViewer::InitializeMenuCase(Case* menuCase, std::function<void()> action) {
    _case = menuCase;
    if (menuCaseImage) menuCaseImage->sprite = menuCase->CaseSprite;
    if (menuCaseName) menuCaseName->SetText(menuCase->CaseName);
    if (menuCasePrice)
        menuCasePrice->SetText(menuCase->CasePrice <= 0 ? "Free" : NumberText::Money(menuCase->CasePrice));
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // Cleared first; otherwise a refilled tile would still run the previous case's action.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
    button->onClick.AddListener([] {
        if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.CaseDrop);
    });
}
