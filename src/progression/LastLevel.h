#pragma once
// LastLevel: battlepass level 15; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class LastLevel : public BattlepassLevel {};
