#pragma once
// TenthLevel: battlepass level 10; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class TenthLevel : public BattlepassLevel {};
