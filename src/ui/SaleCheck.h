#pragma once
// SaleCheck: the second look before a dear sale: "Sell NAME for PRICE?" with Sell and Cancel.
#include <functional>
#include <string>

#include "data/WeaponSave.h"

class SaleCheck {
public:
    // Runs `sell` at once for a skin below the threshold (or with the check off, or no question panel);
    // otherwise asks first and runs it only on Sell.
    static void Sell(const WeaponSave& skin, std::function<void()> sell);
    // "Sell WeaponName | SkinName for 12.5 $?"
    static std::string Question(const WeaponSave& skin);
};
