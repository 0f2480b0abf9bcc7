#pragma once
// SeventhLevel: battlepass level 7; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class SeventhLevel : public BattlepassLevel {};
