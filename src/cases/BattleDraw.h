#pragma once
// BattleDraw: the draws of a case battle, all from the game's one random generator: every seat's skin
// of every round with the case's own odds, and the fresh draw that settles a tie.
#include <vector>

#include "data/Case.h"
#include "data/Weapon.h"

class BattleDraw {
public:
    // skins[round][seat]: each round every seat opens the round's case, seat 0 (the player) first.
    static std::vector<std::vector<WeaponPtr>> Skins(const std::vector<Case*>& rounds, int seats);
    // The seat with the highest total; `tied` gets every seat on that total, and when there are several
    // a fresh uniform draw among them decides.
    static int Winner(const std::vector<double>& totals, std::vector<int>& tied);
};
