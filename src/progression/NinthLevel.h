#pragma once
// NinthLevel: battlepass level 9; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class NinthLevel : public BattlepassLevel {};
