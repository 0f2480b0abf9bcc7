/*
 * Shows a sale's gain by setting the label, then switching it off and on to restart its animation.
 */
#include "ui/GainFloat.h"

#include "data/NumberText.h"

void GainFloat::Awake() { RegisterInstance(this); }

void GainFloat::Show(float amount) {
    // Written as !(amount > 0) so that NaN is refused along with zero and negative amounts.
    if (!Instance || !Instance->_text || !(amount > 0)) return;
    engine::GameObject* shown = Instance->_text->gameObject();
    Instance->_text->SetText(NumberText::Won(amount));
    shown->SetActive(false);
    shown->SetActive(true);
    shown->SetAsLastSibling();
}
