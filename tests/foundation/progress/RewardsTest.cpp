// Rewards reach the balances through ChangePropCount, one entry of a reward string at a time.
#include "ProgressFixture.h"
#include "foundation/startup/GameManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

namespace {

/// Grants a reward string ("id,count;id,count") the way its callers do.
void Grant(ladle::PlayerInfo& player, const std::string& rewards) {
    std::stringstream entries(rewards);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        const auto comma = entry.find(',');
        player.ChangePropCount(std::stoi(entry.substr(0, comma)), std::stoi(entry.substr(comma + 1)));
    }
}

}  // namespace

class Rewards : public progresstest::LoadedTest {};

TEST_F(Rewards, EachIdReachesItsBalance) {
    Grant(Player(), "1,100;2,5;12,1;22,2;31,30;41,4;42,6;15,2;105,3");
    EXPECT_EQ(Player().PlayerGold, 100);
    EXPECT_EQ(Player().PlayerGem, 5);
    EXPECT_EQ(Player().GetPropNum(12), 4);
    EXPECT_EQ(Player().GetPropNum(22), 5);
    EXPECT_EQ(Player().InfiniteStrength, 1800.0f);  // minutes to seconds, in memory only
    EXPECT_EQ(Player().GetPropNum(41), 4);
    EXPECT_EQ(Player().GetPropNum(42), 6);
    EXPECT_EQ(Player().GetChefDebris(15), 2);
    EXPECT_EQ(Player().GetChefDebris(105), 3);
    EXPECT_EQ(Clear("GAMEPROPDIC"), R"({"11":3,"12":4,"13":3,"14":3,"21":3,"22":5,"23":3,"41":4,"42":6})");
    EXPECT_EQ(Clear("CHEFDEBRISDIC"), R"({"15":2,"105":3})");
    // Fragments added outside the menu point the next chef hint at the chef.
    EXPECT_EQ(ladle::GameManager::Instance().ChefId_CurrentTips, 105);
}

TEST_F(Rewards, SpendingStopsAtZeroExceptForCoinsAndFragments) {
    Grant(Player(), "1,10;2,3");
    Grant(Player(), "1,-50;2,-5;11,-10;105,-2");
    EXPECT_EQ(Player().PlayerGold, -40);  // callers check before they spend
    EXPECT_EQ(Player().PlayerGem, 0);
    EXPECT_EQ(Player().GetPropNum(11), 0);
    EXPECT_EQ(Player().GetChefDebris(105), -2);
    EXPECT_EQ(ladle::GameManager::Instance().ChefId_CurrentTips, 0);  // spending sets no hint
    Player().SetPropNum(41, -1);                                      // never held: stored as 0
    EXPECT_NE(Clear("GAMEPROPDIC").find(R"("41":0)"), std::string::npos);
}

TEST_F(Rewards, OnlySpendingGemsMarksTheOnceOnlyGemEvents) {
    Player().ChangePropCount(2, 0);
    Player().ChangePropCount(2, 8);
    EXPECT_FALSE(Store().HasKey("9kx2mo"));
    EXPECT_FALSE(Store().HasKey("Usegems_User"));
    Player().ChangePropCount(2, -5);
    EXPECT_TRUE(Store().HasKey("9kx2mo"));
    EXPECT_TRUE(Store().HasKey("Usegems_User"));
    EXPECT_EQ(Player().PlayerGem, 3);
}

TEST_F(Rewards, SumsSaturate) {
    Player().PlayerGold = INT_MAX - 1;
    Player().PlayerGem = INT_MAX;
    Grant(Player(), "1,5;2,5;13,2147483647;13,2147483647");
    EXPECT_EQ(Player().PlayerGold, INT_MAX);
    EXPECT_EQ(Player().PlayerGem, INT_MAX);
    EXPECT_EQ(Player().GetPropNum(13), INT_MAX);
    Player().PlayerGold = INT_MIN + 1;
    Grant(Player(), "1,-5");
    EXPECT_EQ(Player().PlayerGold, INT_MIN);
}

TEST_F(Rewards, UnlimitedLivesAreStoredAtOnce) {
    // In the plain lives keys, so that a kill right after the grant keeps it.
    Player().ChangePropCount(31, 60);
    EXPECT_EQ(Player().InfiniteStrength, 3600.0);
    EXPECT_FLOAT_EQ(Store().GetFloat("STRING_STRENGTH"), 3600);
}
