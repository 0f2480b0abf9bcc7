#pragma once
// SixthLevel: battlepass level 6; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class SixthLevel : public BattlepassLevel {};
