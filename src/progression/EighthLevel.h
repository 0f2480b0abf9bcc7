#pragma once
// EighthLevel: battlepass level 8; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class EighthLevel : public BattlepassLevel {};
