#include "scene/ConfirmPanelLayout.h"

#include "scene/kit/Kit.h"
#include "ui/ConfirmPanel.h"

using engine::GameObject;

namespace {

constexpr float kCardWidth = kit::ContentWidth;
constexpr float kCardHeight = 560;
constexpr float kCardTop = (kit::CanvasHeight - kCardHeight) / 2;
constexpr float kButtonWidth = (kCardWidth - 3 * theme::Margin) / 2;

}  // namespace

void BuildConfirmPanel(SceneContext& ctx) {
    // Over the drop view and the windows, below nothing but the alerts.
    GameObject* panel =
        kit::MakePanel(ctx.messages, "ConfirmPanel", kit::FullCanvas, theme::Cover)->gameObject();
    panel->blocksInput = true;
    GameObject* card =
        kit::MakePanel(panel, "Card", {theme::Margin, kCardTop, kCardWidth, kCardHeight}, theme::Surface, 32)
            ->gameObject();
    auto* check = panel->AddComponent<ConfirmPanel>();
    check->_panel = panel;
    check->_question =
        kit::MakeLabel(card, "Question", {theme::Margin, 56, kCardWidth - 2 * theme::Margin, 240}, "",
                      theme::Heading, theme::Text, true);
    check->_question->wrap = true;
    const float buttonTop = kCardHeight - theme::Margin - 176;
    check->_cancelButton = kit::MakeButton(card, "CancelButton", {theme::Margin, buttonTop, kButtonWidth, 176},
                                          "Cancel", kit::ButtonStyle::Secondary, theme::Heading);
    check->_yesButton =
        kit::MakeButton(card, "YesButton", {2 * theme::Margin + kButtonWidth, buttonTop, kButtonWidth, 176},
                       "Sell", kit::ButtonStyle::Primary, theme::Heading);
    check->_yesCaption = kit::CaptionOf(check->_yesButton);
    panel->SetActive(false);
}
