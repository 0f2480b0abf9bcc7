#include "scene/BackupsLayout.h"

#include <chrono>

#include "engine/ScrollView.h"
#include "scene/UiKit.h"
#include "ui/BackupList.h"
#include "ui/windows/BackupsWindow.h"

using engine::GameObject;

namespace {

constexpr float kWidth = 1080 - 2 * theme::Margin;
constexpr float kRowHeight = 176;

GameObject* MakeRow(GameObject* parent) {
    const int index = parent->ChildCount();
    engine::Button* row = ui::MakeButton(parent, "Backup" + std::to_string(index),
                                         ui::GridCell(index, 1, kWidth, kRowHeight, theme::Gap), "",
                                         ui::ButtonStyle::Secondary);
    return row->gameObject();
}

}  // namespace

void BuildBackupsArea(SceneContext& ctx, GameManager& gameManager) {
    auto* window = ctx.MakeAreaWindow<BackupsWindow>("BackupsWindow", "Backups", theme::Screen);
    GameObject* root = window->gameObject();
    auto* list = root->AddComponent<BackupList>();
    list->_gameManager = &gameManager;
    engine::Device* device = &ctx.services.device;
    list->_now = [device] { return std::chrono::floor<std::chrono::seconds>(device->Now()); };

    float top = theme::HeaderHeight + theme::GroupGap;
    engine::Label* intro = ui::MakeLabel(
        root, "Intro", {theme::Margin, top, kWidth, 120},
        "A copy of your save is kept each day you play; the last seven stay. Tap one to restore it.",
        theme::Small, theme::TextSecondary, false, engine::HAlign::Left);
    intro->wrap = true;
    top += 120 + theme::Gap;
    auto* rows = ui::MakeObject(root, "Rows", {theme::Margin, top, kWidth, 1920 - top - theme::Margin})
                     ->AddComponent<engine::ScrollView>();
    list->_parent = rows->content();
    list->_rowTemplate = MakeRow;
    engine::Label* empty = ui::MakeLabel(root, "EmptyNote", {theme::Margin, top, kWidth, 160},
                                         "No backups yet: the first is made when you play on another day.",
                                         theme::Body, theme::TextSecondary, false, engine::HAlign::Left);
    empty->wrap = true;
    list->_emptyNote = empty->gameObject();

    // Over everything, the drop view and the top bars too: with saving stopped, nothing but closing is
    // left to do, and nothing played after the restore could be kept.
    GameObject* restored =
        ui::MakePanel(ctx.messages, "RestoredPanel", {0, 0, 1080, 1920}, theme::Background)->gameObject();
    restored->blocksInput = true;
    list->_restoredPanel = restored;
    list->_restoredText = ui::MakeLabel(restored, "Text", {theme::Margin, 560, kWidth, 320}, "",
                                        theme::Heading, theme::Text, true);
    list->_restoredText->wrap = true;
    engine::Button* close = ui::MakeButton(restored, "CloseButton", {theme::Margin, 960, kWidth, 176},
                                           "Close Lootline", ui::ButtonStyle::Primary, theme::Heading);
    close->onClick.AddListener([list] { list->CloseGame(); });
    restored->SetActive(false);

    ui::OnOpen(root, [list] { list->ShowBackups(); });
}
