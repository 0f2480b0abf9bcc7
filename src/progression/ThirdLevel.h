#pragma once
// ThirdLevel: battlepass level 3; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class ThirdLevel : public BattlepassLevel {};
