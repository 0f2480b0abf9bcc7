/*
 * Shows one received skin and holds it as undecided until the player keeps or sells it, or the
 * game closes and it is kept for them. The two show methods fill the view, bind both buttons to
 * that skin and register it through Wait; a button's choice must pass Decide, so a second one has
 * no effect. One route replaces the current window and later returns to a given one, the other
 * opens on top and just closes; _undecidedOnTop tells Settle which to finish.
 */
#include "cases/WeaponManager.h"

#include <algorithm>

#include "data/Data.h"
#include "data/NumberText.h"
#include "data/PlayerData.h"
#include "data/SkinInstances.h"
#include "data/SkinTitle.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "ui/GainFloat.h"
#include "ui/RarityLook.h"
#include "ui/SaleCheck.h"
#include "ui/UIManager.h"
#include "ui/windows/CaseViewWindow.h"
#include "ui/windows/SpecialCaseWindow.h"

namespace {
// A null window gives false, since dynamic_cast of null is null.
bool IsCaseWindow(WindowBase* window) {
    return dynamic_cast<CaseViewWindow*>(window) || dynamic_cast<SpecialCaseWindow*>(window);
}
}  // namespace

void WeaponManager::Awake() {
    RegisterInstance(this);
    // This one decides the waiting skin for good; the subscription below only adds it to the
    // record it is handed.
    _settle = GetEngine().OnSettle.Subscribe([this] { Settle(); });
    _copy = PlayerData::OnSettleCopy.Subscribe([this](Save& record) { SettleInto(record); });
}

void WeaponManager::OnDestroy() {
    _settle.Drop();
    _copy.Drop();
}

// Leaves _undecided set, so after a pause the player can still choose. A skin already in the
// record is not added twice.
void WeaponManager::SettleInto(Save& record) const {
    if (!_undecided) return;
    auto& skins = record.Weapons;
    if (std::find(skins.begin(), skins.end(), _undecided) == skins.end()) skins.push_back(_undecided);
}

void WeaponManager::Settle() {
    // Set even when nothing waits and not reset here, so that Wait keeps any skin shown later at
    // once.
    _settling = true;
    // Held by value: accepting clears _undecided, and a reference to that member would be null by
    // the time the skin is stored.
    const WeaponSavePtr waiting = _undecided;
    if (!waiting) return;
    if (_undecidedOnTop)
        Accept(waiting);
    else
        AcceptWeapon(waiting, _undecidedFrom);
}

// The show methods call this last, because during settling it accepts at once and leaves the view,
// which must be open by then.
void WeaponManager::Wait(const WeaponSavePtr& weaponSave, WindowBase* from, bool onTop) {
    _undecided = weaponSave;
    _undecidedFrom = from;
    _undecidedOnTop = onTop;
    if (_settling) Settle();
}

// Compares the instance, not just whether something waits, so a late answer about an earlier skin
// cannot decide the one shown now.
bool WeaponManager::Decide(const WeaponSavePtr& weaponSave) {
    if (!weaponSave || _undecided != weaponSave) return false;
    _undecided = nullptr;
    return true;
}

WeaponSavePtr WeaponManager::InitWeaponSave(const WeaponPtr& weapon, bool highQuality, bool isForDrop) {
    return SkinInstances::InitWeaponSave(weapon, highQuality, isForDrop);
}

void WeaponManager::Fill(const WeaponSave& weaponSave) {
    const Weapon& weapon = *weaponSave.Weapon;
    if (_title) _title->SetMarkup(SkinTitle(weapon, weapon.CollectionName));
    if (_price) _price->SetText(NumberText::Money(weaponSave.Price));
    if (_collectionIcon) {
        auto it = Data::CollectionsSprites.find(weapon.CollectionName);
        // An unknown collection gets an empty sprite, so the previous skin's icon does not remain.
        _collectionIcon->sprite = it != Data::CollectionsSprites.end() ? it->second : engine::Sprite{};
    }
    if (_rarityIcon) _rarityIcon->sprite = RarityLook::PictureOf(Data::Config.RarityIcons, weapon.Rarity);
    if (_weaponIcon) {
        auto it = Data::WeaponsSprites.find(weaponSave.Id);
        // The instance's own picture comes first, the catalogue skin's is the fallback.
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
    _acceptButton->onClick.AddListener([this, weaponSave, from] {
        if (Decide(weaponSave)) AcceptWeapon(weaponSave, from);
    });
    _sellButton->onClick.RemoveAllListeners();
    _sellButton->onClick.AddListener([this, weaponSave, from] {
        // Read at the tap: this amount is paid however late the callback runs.
        const float price = weaponSave->Price;
        SaleCheck::Sell(*weaponSave, [this, weaponSave, price, from] {
            // Decided only inside the callback, so until the sale goes through the skin still
            // waits and can be kept, by the player or by Settle.
            if (Decide(weaponSave)) SellWeapon(price, from);
        });
    });
    UIManager::Instance->ChangeWindow(DropViewWindow);
    // Only a drop from a case window plays the reveal.
    if (IsCaseWindow(from))
        if (auto* animator = DropViewWindow->gameObject()->GetComponent<engine::Animator>())
            animator->SetTrigger(REVEAL_TRIGGER);
    Wait(weaponSave, from, false);
}

void WeaponManager::ShowWeaponOnTop(const WeaponSavePtr& weaponSave) {
    Fill(*weaponSave);
    _acceptButton->onClick.RemoveAllListeners();
    _acceptButton->onClick.AddListener([this, weaponSave] {
        if (Decide(weaponSave)) Accept(weaponSave);
    });
    _sellButton->onClick.RemoveAllListeners();
    _sellButton->onClick.AddListener([this, weaponSave] {
        const float price = weaponSave->Price;
        SaleCheck::Sell(*weaponSave, [this, weaponSave, price] {
            if (Decide(weaponSave)) Sell(price);
        });
    });
    UIManager::Instance->OpenOnTop(DropViewWindow);
    // There is no window to go back to: closing the top one uncovers the window that stayed
    // current.
    Wait(weaponSave, nullptr, true);
}

void WeaponManager::LeaveTo(WindowBase* from) {
    if (_caseOpenPanel && IsCaseWindow(from)) _caseOpenPanel->SetActive(false);
    UIManager::Instance->ChangeWindow(from);
}

void WeaponManager::AcceptWeapon(const WeaponSavePtr& weaponSave, WindowBase* from) {
    // Needed when Settle calls directly; after a button tap the skin is already decided and this
    // changes nothing.
    Decide(weaponSave);
    PlayerData::WeaponsList.push_back(weaponSave);
    LeaveTo(from);
}

void WeaponManager::SellWeapon(float price, WindowBase* from) {
    // Cleared before the payment, so that a direct call cannot leave a sold skin waiting for
    // Settle to store.
    _undecided = nullptr;
    PlayerData::Pay(StatSource::CaseSales, price);
    PlayerData::InvokeAll();
    GainFloat::Show(price);
    LeaveTo(from);
}

void WeaponManager::Accept(const WeaponSavePtr& weaponSave) {
    Decide(weaponSave);
    PlayerData::WeaponsList.push_back(weaponSave);
    UIManager::Instance->CloseFromTop();
}

void WeaponManager::Sell(float weaponPrice) {
    // Same order as SellWeapon, but only the top window closes and the opening panel is left
    // alone.
    _undecided = nullptr;
    PlayerData::Pay(StatSource::CaseSales, weaponPrice);
    PlayerData::InvokeAll();
    GainFloat::Show(weaponPrice);
    UIManager::Instance->CloseFromTop();
}
