#pragma once
// BackupList: the backups of the save, newest first; restoring one after a confirmation, the current
// save kept as a backup first, and the game then closed so that the next start plays the restored one.
#include <functional>

#include "data/DateText.h"
#include "data/GameManager.h"
#include "data/SaveBackups.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"

class BackupList : public engine::Component {
public:
    // Set by the scene.
    GameManager* _gameManager = nullptr;
    std::function<DateText::LocalSeconds()> _now;
    engine::GameObject* _parent = nullptr;
    // A row: a Button on its root and its caption in a child "Label".
    engine::Template _rowTemplate;
    engine::GameObject* _emptyNote = nullptr;
    engine::GameObject* _restoredPanel = nullptr;  // shown after a restore, with the button that closes
    engine::Label* _restoredText = nullptr;

    // Rebuilds the rows from the backups folder.
    void ShowBackups();
    // Asks first; Restore runs on the yes.
    void AskRestore(const SaveBackups::Backup& backup);
    void Restore(const SaveBackups::Backup& backup);
    // After a restore: the game closes without writing over the restored save.
    void CloseGame();

    // "2026-12-23 12:00:00"
    static std::string Caption(const SaveBackups::Backup& backup);
};
