#pragma once
// SaleCheck: the second look before a dear sale: "Sell NAME for PRICE?" with Sell and Cancel.
#include <functional>
#include <string>

#include "data/WeaponSave.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/SingleInstance.h"

class SaleCheck : public engine::Component, public engine::SingleInstance<SaleCheck> {
public:
    // Set by the scene: the panel (hidden), its question and its two buttons.
    engine::GameObject* _panel = nullptr;
    engine::Label* _question = nullptr;
    engine::Button* _sellButton = nullptr;
    engine::Button* _cancelButton = nullptr;

    // Runs `sell` at once for a skin below the threshold (or with the check off, or no panel); otherwise
    // asks first and runs it only on Sell.
    static void Sell(const WeaponSave& skin, std::function<void()> sell);
    // "Sell AK | Dusk for 12.5 $?"
    static std::string Question(const WeaponSave& skin);

    bool IsAsking() const;
    void Cancel();

    void Awake() override;

private:
    void Ask(const WeaponSave& skin, std::function<void()> sell);
};
