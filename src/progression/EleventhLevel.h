#pragma once
// EleventhLevel: battlepass level 11; its quest rules are its own.
#include "progression/BattlepassLevel.h"

class EleventhLevel : public BattlepassLevel {};
