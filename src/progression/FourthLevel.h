#pragma once
// FourthLevel: battlepass level 4; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class FourthLevel : public BattlepassLevel {};
