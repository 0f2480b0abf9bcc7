#pragma once
// WeaponManager: the drop view: shows one received skin and keeps it or sells it; makes skin instances.
#include "data/Save.h"
#include "data/Weapon.h"
#include "data/WeaponSave.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SingleInstance.h"
#include "ui/WindowBase.h"

struct RarityLook;

class WeaponManager : public engine::Component, public engine::SingleInstance<WeaponManager> {
public:
    // Set by the scene.
    WindowBase* DropViewWindow = nullptr;
    engine::GameObject* _caseOpenPanel = nullptr;
    engine::Button* _acceptButton = nullptr;
    engine::Button* _sellButton = nullptr;
    engine::Label* _title = nullptr;
    engine::Label* _price = nullptr;
    engine::Image* _collectionIcon = nullptr;
    engine::Image* _rarityIcon = nullptr;
    engine::Image* _weaponIcon = nullptr;
    // Optional: the rarity's glow behind the skin and its name beside the badge.
    engine::Image* _glowIcon = nullptr;
    engine::Label* _rarityName = nullptr;
    const RarityLook* _look = nullptr;

    // The drop view's animation trigger for a case drop: the view blooms in from the strip's winner.
    static constexpr const char* REVEAL_TRIGGER = "Reveal";

    // As the current window; keep or sell goes back to `from`.
    void ShowWeapon(const WeaponSavePtr& weaponSave, WindowBase* from);
    // On top of the current window, which stays current.
    void ShowWeaponOnTop(const WeaponSavePtr& weaponSave);

    void AcceptWeapon(const WeaponSavePtr& weaponSave, WindowBase* from);
    void SellWeapon(float price, WindowBase* from);
    void Accept(const WeaponSavePtr& weaponSave);
    void Sell(float weaponPrice);

    // A new owned-skin instance of the catalogue skin (not given to the player).
    WeaponSavePtr InitWeaponSave(const WeaponPtr& weapon, bool highQuality, bool isForDrop);

    // The skin shown and not yet kept or sold; nullptr when none waits.
    const WeaponSavePtr& Undecided() const { return _undecided; }
    // The game is closing: the skin still waiting is kept, and so is any shown from now on, since no
    // player is left to choose (a paid drop always ends in the inventory or the balance).
    void Settle();
    // The same for a copy of the save record that a pause writes: the waiting skin is in it.
    void SettleInto(Save& record) const;

    void Awake() override;
    void OnDestroy() override;

private:
    // Takes the waiting skin for one choice; false when it was decided already (a second tap).
    bool Decide(const WeaponSavePtr& weaponSave);
    void Wait(const WeaponSavePtr& weaponSave, WindowBase* from, bool onTop);

    void Fill(const WeaponSave& weaponSave);
    // Leaving a case drop closes the opening panel; other givers leave it as it is.
    void LeaveTo(WindowBase* from);

    WeaponSavePtr _undecided;
    WindowBase* _undecidedFrom = nullptr;
    bool _undecidedOnTop = false;
    bool _settling = false;
    engine::Subscription _settle;
    engine::Subscription _copy;
};
