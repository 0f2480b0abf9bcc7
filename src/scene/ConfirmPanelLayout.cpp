#include "scene/ConfirmPanelLayout.h"

#include "scene/UiKit.h"
#include "ui/ConfirmPanel.h"

using engine::GameObject;

namespace {

constexpr float kCardWidth = 1080 - 2 * theme::Margin;
constexpr float kCardHeight = 560;
constexpr float kCardTop = (1920 - kCardHeight) / 2;
constexpr float kButtonWidth = (kCardWidth - 3 * theme::Margin) / 2;

}  // namespace

void BuildConfirmPanel(SceneContext& ctx) {
    // Over the drop view and the windows, below nothing but the alerts.
    GameObject* panel =
        ui::MakePanel(ctx.messages, "ConfirmPanel", {0, 0, 1080, 1920}, theme::Cover)->gameObject();
    panel->blocksInput = true;
    GameObject* card =
        ui::MakePanel(panel, "Card", {theme::Margin, kCardTop, kCardWidth, kCardHeight}, theme::Surface, 32)
            ->gameObject();
    auto* check = panel->AddComponent<ConfirmPanel>();
    check->_panel = panel;
    check->_question =
        ui::MakeLabel(card, "Question", {theme::Margin, 56, kCardWidth - 2 * theme::Margin, 240}, "",
                      theme::Heading, theme::Text, true);
    check->_question->wrap = true;
    const float buttonTop = kCardHeight - theme::Margin - 176;
    check->_cancelButton = ui::MakeButton(card, "CancelButton", {theme::Margin, buttonTop, kButtonWidth, 176},
                                          "Cancel", ui::ButtonStyle::Secondary, theme::Heading);
    check->_yesButton =
        ui::MakeButton(card, "YesButton", {2 * theme::Margin + kButtonWidth, buttonTop, kButtonWidth, 176},
                       "Sell", ui::ButtonStyle::Primary, theme::Heading);
    check->_yesCaption = ui::CaptionOf(check->_yesButton);
    panel->SetActive(false);
}
