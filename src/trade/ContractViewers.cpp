/*
 * Ties a row to one skin and makes a press run the caller's action, then the click sound.
 * InitializeWeapon stores the skin before calling ShowSkin, which reads what is stored and skips
 * widgets the row lacks, so it can be run again later.
 */
#include "trade/ContractViewers.h"

#include "data/Data.h"
#include "engine/GameObject.h"
#include "engine/TextMarkup.h"
#include "ui/AudioManager.h"

void ContractViewers::InitializeWeapon(WeaponSavePtr weaponSave, std::function<void()> action) {
    ws = std::move(weaponSave);
    engine::Button* target = button ? button : gameObject()->GetComponent<engine::Button>();
    if (target) {
        // Handlers are added, not replaced: binding the same row twice would run both actions on
        // one press.
        if (action) target->onClick.AddListener(std::move(action));
        target->onClick.AddListener([] {
            if (AudioManager::Instance) AudioManager::Instance->PlaySound(Data::Config.SympleClick);
        });
    }
    ShowSkin();
}

void ContractViewers::ShowSkin() {
    if (!ws) return;
    const Weapon& record = *ws->Weapon;
    if (weaponName) {
        // The prefix needs SetMarkup, so the name goes through Literal to be shown as plain text.
        if (ws->IsStatTrack)
            weaponName->SetMarkup(STAT_TRAK_PREFIX + engine::TextMarkup::Literal(record.WeaponName));
        else
            weaponName->SetText(record.WeaponName);
    }
    if (skinName) skinName->SetText(record.SkinName);
    if (rarityIcon) {
        const auto& icons = Data::Config.RarityIcons;
        const auto index = static_cast<std::size_t>(record.Rarity);
        // A rarity beyond the icon list gives a blank picture instead of reading past its end.
        rarityIcon->sprite = index < icons.size() ? icons[index] : engine::Sprite();
    }
    if (skin) {
        // A skin the catalogue no longer knows (an old save) keeps the picture its copy carries.
        const auto found = Data::WeaponsById.find(ws->Id);
        skin->sprite = found != Data::WeaponsById.end() ? found->second->SkinSprite : record.SkinSprite;
    }
    if (OnBound) OnBound(*this);
}
