#pragma once
// FifthLevel: battlepass level 5; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class FifthLevel : public BattlepassLevel {};
