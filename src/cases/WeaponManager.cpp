#include "cases/WeaponManager.h"

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "data/SkinTitle.h"
#include "ui/RarityLook.h"
#include "ui/SaleCheck.h"
#include "ui/UIManager.h"
#include "ui/windows/CaseViewWindow.h"
#include "ui/windows/SpecialCaseWindow.h"

void WeaponManager::Awake() { RegisterInstance(this); }

WeaponSavePtr WeaponManager::InitWeaponSave(const WeaponPtr& weapon, bool highQuality, bool isForDrop) {
    return SkinInstances::InitWeaponSave(weapon, highQuality, isForDrop);
}

void WeaponManager::Fill(const WeaponSave& weaponSave) {
    const Weapon& weapon = *weaponSave.Weapon;
    if (_title) _title->SetText(SkinTitle(weapon, weapon.CollectionName));
    if (_price) _price->SetText(NumberText::Format(weaponSave.Price) + " $");
    if (_collectionIcon) {
        auto it = Data::CollectionsSprites.find(weapon.CollectionName);
        _collectionIcon->sprite = it != Data::CollectionsSprites.end() ? it->second : engine::Sprite{};
    }
    if (_rarityIcon) _rarityIcon->sprite = RarityLook::PictureOf(Data::Config.RarityIcons, weapon.Rarity);
    if (_weaponIcon) {
        auto it = Data::WeaponsSprites.find(weaponSave.Id);
        _weaponIcon->sprite = it != Data::WeaponsSprites.end() ? it->second : weapon.SkinSprite;
    }
    if (_glowIcon) _glowIcon->sprite = RarityLook::PictureOf(Data::Config.Glows, weapon.Rarity);
    if (_rarityName && _look) {
        _rarityName->SetText(_look->NameOf(weapon.Rarity));
        _look->Tint(_rarityName->color, weapon.Rarity);
    }
}

void WeaponManager::ShowWeapon(const WeaponSavePtr& weaponSave, WindowBase* from) {
    Fill(*weaponSave);
    // Replaced, not added to: only the skin shown last can be kept or sold.
    _acceptButton->onClick.RemoveAllListeners();
    _acceptButton->onClick.AddListener([this, weaponSave, from] { AcceptWeapon(weaponSave, from); });
    _sellButton->onClick.RemoveAllListeners();
    _sellButton->onClick.AddListener([this, weaponSave, from] {
        const float price = weaponSave->Price;
        SaleCheck::Sell(*weaponSave, [this, price, from] { SellWeapon(price, from); });
    });
    UIManager::Instance->ChangeWindow(DropViewWindow);
}

void WeaponManager::ShowWeaponOnTop(const WeaponSavePtr& weaponSave) {
    Fill(*weaponSave);
    _acceptButton->onClick.RemoveAllListeners();
    _acceptButton->onClick.AddListener([this, weaponSave] { Accept(weaponSave); });
    _sellButton->onClick.RemoveAllListeners();
    _sellButton->onClick.AddListener([this, weaponSave] {
        const float price = weaponSave->Price;
        SaleCheck::Sell(*weaponSave, [this, price] { Sell(price); });
    });
    UIManager::Instance->OpenOnTop(DropViewWindow);
}

void WeaponManager::LeaveTo(WindowBase* from) {
    if (_caseOpenPanel && (dynamic_cast<CaseViewWindow*>(from) || dynamic_cast<SpecialCaseWindow*>(from)))
        _caseOpenPanel->SetActive(false);
    UIManager::Instance->ChangeWindow(from);
}

void WeaponManager::AcceptWeapon(const WeaponSavePtr& weaponSave, WindowBase* from) {
    PlayerData::WeaponsList.push_back(weaponSave);
    LeaveTo(from);
}

void WeaponManager::SellWeapon(float price, WindowBase* from) {
    PlayerData::SetMoney(PlayerData::Money() + price);
    PlayerData::InvokeAll();
    LeaveTo(from);
}

void WeaponManager::Accept(const WeaponSavePtr& weaponSave) {
    PlayerData::WeaponsList.push_back(weaponSave);
    UIManager::Instance->CloseFromTop();
}

void WeaponManager::Sell(float weaponPrice) {
    PlayerData::SetMoney(PlayerData::Money() + weaponPrice);
    PlayerData::InvokeAll();
    UIManager::Instance->CloseFromTop();
}
