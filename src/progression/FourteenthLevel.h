#pragma once
// FourteenthLevel: battlepass level 14; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class FourteenthLevel : public BattlepassLevel {};
