#pragma once
// TwelfthLevel: battlepass level 12; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class TwelfthLevel : public BattlepassLevel {};
