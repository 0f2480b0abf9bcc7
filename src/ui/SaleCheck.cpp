/*
 * Puts a sale's question to the player through ConfirmPanel, or runs the sale callback at once
 * when no question is due.
 */
#include "ui/SaleCheck.h"

#include "data/NumberText.h"
#include "ui/ConfirmPanel.h"
#include "ui/PlayerPreferences.h"

std::string SaleCheck::Question(const WeaponSave& skin) {
    std::string name = skin.Id;
    // A skin whose Weapon is null is named by its Id.
    if (skin.Weapon) name = skin.Weapon->WeaponName + " | " + skin.Weapon->SkinName;
    return "Sell " + name + " for " + NumberText::Money(skin.Price) + "?";
}

void SaleCheck::Sell(const WeaponSave& skin, std::function<void()> sell) {
    ConfirmPanel* panel = ConfirmPanel::Instance;
    if (panel && panel->_panel && PlayerPreferences::Current().AsksBeforeSale(skin.Price))
        panel->Ask(Question(skin), "Sell", std::move(sell));
    else
        sell();
}
