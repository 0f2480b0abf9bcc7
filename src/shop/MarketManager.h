#pragma once
// MarketManager: generates each day's offers, renews them when the day changes and asks to confirm purchases.
#include <functional>
#include <memory>
#include <vector>

#include "data/Weapon.h"
#include "data/WeaponSave.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/MainThreadMailbox.h"
#include "engine/SingleInstance.h"
#include "shop/ShopBlock.h"

class Market;

class MarketManager : public engine::Component, public engine::SingleInstance<MarketManager> {
public:
    static constexpr float MONEY_MIN = 50;   // whole amounts 50 to 99
    static constexpr float MONEY_MAX = 100;  // excluded

    // Set by the scene.
    ::Market* Market = nullptr;
    engine::GameObject* _confirmationPanel = nullptr;
    engine::Label* _confirmationText = nullptr;
    engine::Button* _confirmButton = nullptr;
    engine::Button* _cancelButton = nullptr;

    // A new day's offers for every block, all unclaimed, stamped with the clock's date.
    void GenerateNewOffers();
    WeaponSavePtr GenerateWeapon(int blockID);
    float GenerateMoneyAmount(ClaimType claimType, int offerID);
    void ResetAll();

    void ShowConfirmationPanel(std::function<void()> confirmAction);
    // The question names what the confirmation does ("Buy M4A4 | Golden Mosaic for 98.75 $?").
    void ShowConfirmationPanel(const std::string& question, std::function<void()> confirmAction);
    void OnConfirmationClosed();

    // The skins a block may offer: the first few catalogue skins whose mid price lies in the block's
    // window (block 0: 20 of 75 to 125, block 1: 10 of 100 to 150); empty for any other block.
    static std::vector<WeaponPtr> Candidates(int blockID);

    // Hands a result from another thread (the browser's start) to the frame, while the market lives.
    engine::MainThreadMailbox::Poster MainThreadPoster() const { return _mailbox->MakePoster(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDayChanged();

    engine::Subscription _dayChanged;
    std::unique_ptr<engine::MainThreadMailbox> _mailbox;
};
