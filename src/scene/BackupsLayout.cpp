/*
 * Builds the backups window, where BackupList gets its clock, row builder, scroll content and
 * empty note, and a separate full-screen panel for the time after a restore. The window holds no
 * rows at first: ShowBackups is tied to its opening. The restored panel lives under the messages
 * layer instead of the window, and its one button closes the game.
 */
#include "scene/BackupsLayout.h"

#include <chrono>

#include "engine/ScrollView.h"
#include "scene/kit/Kit.h"
#include "ui/BackupList.h"
#include "ui/windows/BackupsWindow.h"

using engine::GameObject;

namespace {

constexpr float kRowHeight = 176;

// Makes one full-width button in a single-column grid, with no caption yet. The child count is
// taken before the button is added, so names and cells start at 0.
GameObject* MakeRow(GameObject* parent) {
    const int index = parent->ChildCount();
    engine::Button* row = kit::MakeButton(parent, "Backup" + std::to_string(index),
                                          kit::GridCell(index, 1, kit::ContentWidth, kRowHeight, theme::Gap),
                                          "", kit::ButtonStyle::Secondary);
    return row->gameObject();
}

}  // namespace

void BuildBackupsArea(SceneContext& ctx, GameManager& gameManager) {
    auto* window = ctx.MakeAreaWindow<BackupsWindow>("BackupsWindow", "Backups", theme::Screen);
    GameObject* root = window->gameObject();
    auto* list = root->AddComponent<BackupList>();
    list->_gameManager = &gameManager;
    engine::Device* device = &ctx.services.device;
    // The clock comes from the device service and is cut to whole seconds. The lambda keeps a
    // plain pointer, so the service must outlive the list.
    list->_now = [device] { return std::chrono::floor<std::chrono::seconds>(device->Now()); };

    float top = theme::HeaderHeight + theme::GroupGap;
    engine::Label* intro = kit::MakeLabel(
        root, "Intro", {theme::Margin, top, kit::ContentWidth, 120},
        "A copy of your save is kept each day you play; the last seven stay. Tap one to restore it.",
        theme::Small, theme::TextSecondary, false, engine::HAlign::Left);
    intro->wrap = true;
    // Moves past the intro's 120 height and a gap; the rows start here and fill the canvas down to
    // the bottom margin.
    top += 120 + theme::Gap;
    auto* rows =
        kit::MakeObject(root, "Rows",
                        {theme::Margin, top, kit::ContentWidth, kit::CanvasHeight - top - theme::Margin})
            ->AddComponent<engine::ScrollView>();
    list->_parent = rows->content();
    list->_rowTemplate = MakeRow;
    // Placed at the same top as the rows, since it stands in for them when there are none.
    engine::Label* empty = kit::MakeLabel(root, "EmptyNote", {theme::Margin, top, kit::ContentWidth, 160},
                                          "No backups yet: the first is made when you play on another day.",
                                          theme::Body, theme::TextSecondary, false, engine::HAlign::Left);
    empty->wrap = true;
    list->_emptyNote = empty->gameObject();

    // Over everything, the drop view and the top bars too: with saving stopped, nothing but closing is
    // left to do, and nothing played after the restore could be kept.
    GameObject* restored =
        kit::MakePanel(ctx.messages, "RestoredPanel", kit::FullCanvas, theme::Background)->gameObject();
    // Keeps input from the windows underneath while the panel is up.
    restored->blocksInput = true;
    list->_restoredPanel = restored;
    list->_restoredText = kit::MakeLabel(restored, "Text", {theme::Margin, 560, kit::ContentWidth, 320}, "",
                                         theme::Heading, theme::Text, true);
    list->_restoredText->wrap = true;
    engine::Button* close =
        kit::MakeButton(restored, "CloseButton", {theme::Margin, 960, kit::ContentWidth, theme::ActionHeight},
                        "Close Lootline", kit::ButtonStyle::Primary, theme::Heading);
    close->onClick.AddListener([list] { list->CloseGame(); });
    // Built complete but hidden; the list holds the pointers it needs to set the text and show it.
    restored->SetActive(false);

    kit::OnOpen(root, [list] { list->ShowBackups(); });
}
