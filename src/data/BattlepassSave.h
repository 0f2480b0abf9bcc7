#pragma once
// BattlepassSave: the progress of the three quests of one battlepass level.
struct BattlepassSave {
    float FirstProgress = 0;
    float SecondProgress = 0;
    float ThirdProgress = 0;
};
