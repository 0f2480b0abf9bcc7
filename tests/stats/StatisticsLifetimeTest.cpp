// A recorder freed with its scene (no OnDestroy) leaves no handler on the player's class-wide events, so
// a later game in the same process never reaches it.
#include <gtest/gtest.h>

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "stats/Statistics.h"

TEST(StatisticsLifetime, AFreedRecorderLeavesNoHandlersBehind) {
    PlayerData::Reset();
    {
        engine::Engine engine;
        engine.Root()->CreateChild("Stats")->AddComponent<Statistics>();
        engine.RunFrames(1);
        EXPECT_EQ(PlayerData::OnMoneyChanged.Count(), 1);
        EXPECT_EQ(PlayerData::OnMoneyBooked.Count(), 1);
    }
    EXPECT_EQ(PlayerData::OnMoneyChanged.Count(), 0);
    EXPECT_EQ(PlayerData::OnMoneyBooked.Count(), 0);
    PlayerData::Pay(StatSource::Market, 5);  // reaches nobody
    PlayerData::Reset();
}
