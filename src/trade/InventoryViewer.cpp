/*
 * Binds one owned skin to a row's button and fills whichever widgets the row has; a tap runs the
 * caller's action first and the inspect sound second.
 */
#include "trade/InventoryViewer.h"

#include "data/Data.h"
#include "data/NumberText.h"
#include "engine/GameObject.h"
#include "engine/TextMarkup.h"
#include "ui/AudioManager.h"
#include "ui/RarityLook.h"

void InventoryViewer::InitializeWeapon(WeaponSavePtr weaponSave, std::function<void()> action) {
    ws = std::move(weaponSave);
    engine::Button* target = button ? button : gameObject()->GetComponent<engine::Button>();
    if (target && action) target->onClick.AddListener(std::move(action));
    ShowSkin();
    if (target)
        target->onClick.AddListener([] {
            if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.InspectWeapon);
        });
}

void InventoryViewer::ShowSkin() {
    // A row may be asked to show itself before it is bound, and then has nothing to draw.
    if (!ws) return;
    if (skin) {
        // A skin unknown to the catalogue (an old save) keeps an empty picture rather than failing the list.
        const auto picture = Data::WeaponsSprites.find(ws->Id);
        skin->sprite = picture != Data::WeaponsSprites.end() ? picture->second : engine::Sprite();
    }
    if (rarity) rarity->sprite = RarityLook::PictureOf(Data::Config.RarityIcons, ws->Weapon->Rarity);
    if (weaponName) {
        // Only the prefixed name goes through markup, so Literal keeps characters of the weapon
        // name from being read as tags; SetText needs no such guard.
        if (ws->IsStatTrack)
            weaponName->SetMarkup(STAT_TRAK_PREFIX + engine::TextMarkup::Literal(ws->Weapon->WeaponName));
        else
            weaponName->SetText(ws->Weapon->WeaponName);
    }
    if (skinName) skinName->SetText(ws->Weapon->SkinName);
    if (price) price->SetText(NumberText::Money(ws->Price));
    if (OnSkinShown) OnSkinShown(*this);
}
