#pragma once
// UpgraderWeaponViewer: the upgrader's view of a chosen skin, the base or the target.
#include <functional>

#include "data/WeaponSave.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"

class UpgraderWeaponViewer : public engine::Component {
public:
    engine::Image* _weaponIcon = nullptr;
    engine::Label* _weaponName = nullptr;
    engine::Label* _skinName = nullptr;
    engine::Label* _skinPrice = nullptr;
    // Optional: the template's own finishing touches (rarity colour and name), run after filling.
    std::function<void(const WeaponSave&)> OnShown;

    void Initialize(const WeaponSavePtr& weapon);
};
