/*
 * Gives a list row its widget pointers, null until assigned, and one method that fills them; the
 * achievement must outlive the row's button, which keeps a pointer to it.
 */
#pragma once
// AchievementViewer: one row of the achievements list bound to one achievement.
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"

class Achievement;

class AchievementViewer : public engine::Component {
public:
    engine::Label* _title = nullptr;
    engine::Label* _description = nullptr;
    engine::Label* _globalProgress = nullptr;
    engine::Label* _currentProgress = nullptr;
    engine::Label* _moneyReward = nullptr;
    engine::Label* _completedWarning = nullptr;
    engine::Image* _skinReward = nullptr;
    engine::Button* _claimButton = nullptr;

    void InitializeAchieveBlock(Achievement& achievement);
};
