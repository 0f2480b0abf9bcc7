/*
 * Returns a function that makes a saved instance of a reward skin and shows it, doing nothing
 * while there is no WeaponManager.
 */
#include "scene/DropViewReward.h"

#include "cases/WeaponManager.h"

RewardSkin DropViewReward() {
    return [](const WeaponPtr& skin, WindowBase* returnTo) {
        if (!WeaponManager::Instance) return;
        const WeaponSavePtr instance = WeaponManager::Instance->InitWeaponSave(skin, true, true);
        WeaponManager::Instance->ShowWeapon(instance, returnTo);
    };
}
