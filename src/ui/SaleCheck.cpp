#include "ui/SaleCheck.h"

#include "data/NumberText.h"
#include "ui/PlayerPreferences.h"

void SaleCheck::Awake() { RegisterInstance(this); }

std::string SaleCheck::Question(const WeaponSave& skin) {
    std::string name = skin.Id;
    if (skin.Weapon) name = skin.Weapon->WeaponName + " | " + skin.Weapon->SkinName;
    return "Sell " + name + " for " + NumberText::Format(skin.Price) + " $?";
}

void SaleCheck::Sell(const WeaponSave& skin, std::function<void()> sell) {
    if (Instance && Instance->_panel && PlayerPreferences::Current().AsksBeforeSale(skin.Price))
        Instance->Ask(skin, std::move(sell));
    else
        sell();
}

void SaleCheck::Ask(const WeaponSave& skin, std::function<void()> sell) {
    if (_question) _question->SetText(Question(skin));
    // Replaced, not added to: only the sale asked about last can go through.
    _sellButton->onClick.RemoveAllListeners();
    _sellButton->onClick.AddListener([this, sell = std::move(sell)] {
        _panel->SetActive(false);
        sell();
    });
    _cancelButton->onClick.RemoveAllListeners();
    _cancelButton->onClick.AddListener([this] { Cancel(); });
    _panel->SetActive(true);
    _panel->SetAsLastSibling();
}

bool SaleCheck::IsAsking() const { return _panel && _panel->activeSelf(); }

void SaleCheck::Cancel() {
    if (_panel) _panel->SetActive(false);
}
