#pragma once
// ThirteenthLevel: battlepass level 13; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class ThirteenthLevel : public BattlepassLevel {};
