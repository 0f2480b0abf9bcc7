#pragma once
// StatisticsLayout: the profile's statistics tab: balance line, drops by rarity, openings per case, money
// by source, the ten dearest drops, and the reset button.
#include "scene/SceneContext.h"

class StatisticsView;
class WindowBase;

// Fills `page` (a profile subwindow below the top bar) and returns its view; Back goes to `mainPage`.
StatisticsView* BuildStatisticsPage(engine::GameObject* page, WindowBase* mainPage, float height);
