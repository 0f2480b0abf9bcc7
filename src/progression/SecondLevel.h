#pragma once
// SecondLevel: battlepass level 2; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class SecondLevel : public BattlepassLevel {};
