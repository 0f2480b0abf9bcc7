#pragma once
// FirstLevel: battlepass level 1; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class FirstLevel : public BattlepassLevel {};
