#include "scene/ConfirmPanelLayout.h"

#include "scene/kit/Forms.h"
#include "ui/ConfirmPanel.h"

void BuildConfirmPanel(SceneContext& ctx) {
    // Over the drop view and the windows, below nothing but the alerts.
    const kit::QuestionCard card = kit::MakeQuestionCard(ctx.messages, "ConfirmPanel", "Sell");
    auto* check = card.panel->AddComponent<ConfirmPanel>();
    check->_panel = card.panel;
    check->_question = card.question;
    check->_cancelButton = card.cancel;
    check->_yesButton = card.yes;
    check->_yesCaption = kit::CaptionOf(card.yes);
}
