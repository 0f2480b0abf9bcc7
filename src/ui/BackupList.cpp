/*
 * Lists the backups as rows and leads a tap through AskRestore and the confirmation to Restore. A
 * successful restore turns saving off and shows the closing panel; a failed one leaves saving on
 * and rebuilds the list.
 */
#include "ui/BackupList.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"

std::string BackupList::Caption(const SaveBackups::Backup& backup) { return DateText::Format(backup.made); }

void BackupList::ShowBackups() {
    if (!_gameManager || !_parent) return;
    if (_restoredPanel) _restoredPanel->SetActive(false);
    _parent->DestroyChildren();
    const auto backups = _gameManager->Backups().List();
    for (const auto& backup : backups) {
        engine::GameObject* row = _rowTemplate(_parent);
        if (auto* label = row->Find("Label")) label->GetComponent<engine::Label>()->SetText(Caption(backup));
        // The handler holds its own copy of the backup, because the list it came from is gone by
        // the time of a tap.
        row->GetComponent<engine::Button>()->onClick.AddListener([this, backup] { AskRestore(backup); });
    }
    if (_emptyNote) _emptyNote->SetActive(backups.empty());
}

void BackupList::AskRestore(const SaveBackups::Backup& backup) {
    const std::string question =
        "Restore the save of " + Caption(backup) + "? Your current game is kept as a backup first.";
    // With no confirm panel nothing is restored, as the question is never skipped.
    if (ConfirmPanel::Instance)
        ConfirmPanel::Instance->Ask(question, "Restore", [this, backup] { Restore(backup); });
}

void BackupList::Restore(const SaveBackups::Backup& backup) {
    // The current game reaches the file first, so the backup kept of it is up to date.
    _gameManager->SaveNow();
    std::string error;
    // With no clock set, the backup's own time is passed instead.
    if (!_gameManager->Backups().Install(backup.path, _now ? _now() : backup.made, error)) {
        Alert::ShowMessage("Nothing was restored: " + error);
        ShowBackups();
        return;
    }
    // Must follow the install: a later save of the running game would overwrite the restored file.
    _gameManager->StopSaving();
    if (_restoredText)
        _restoredText->SetText("The save of " + Caption(backup) +
                               " is back in place. Start Lootline again to play it.");
    if (_restoredPanel) {
        _restoredPanel->SetActive(true);
        _restoredPanel->SetAsLastSibling();
    }
}

// Relies on Restore having stopped the saving beforehand.
void BackupList::CloseGame() { GetEngine().RequestQuit(); }
