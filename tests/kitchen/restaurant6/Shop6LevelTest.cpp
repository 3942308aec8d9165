// Restaurant 6's real level on its shipped scene and tables, fully upgraded: the chef's anti-burn and instant
// cooking skills on the izakaya's rice pots, soup pots and tempura wells, and the boosters chosen before the
// level on its pots and its three boards.
#include "app/Game.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/IChefSkill.h"
#include "restaurants/Shop6/Shop6Kitchen.h"
#include "restaurants/Shop6/Shop6Manager.h"
#include "tests/foundation/services/ServiceFixture.h"
#include "tests/kitchen/driver/DriverFixture.h"
#include "tests/kitchen/driver/RestaurantLevelFixture.h"

using namespace ladle;

namespace {

/// The last level's first order: every group open, and no special target that burnt food would break.
constexpr int LastLevel = 43;

class Shop6LevelTest : public restauranttest::RestaurantLevelTest<Shop6Manager> {
protected:
    // Anti-burn on two pots for the buff's 10 s, and instant cooking of two dishes.
    Shop6LevelTest()
        : RestaurantLevelTest(6, fmt::format("[{},\n{}]", drivertest::SkillRow(1003, 20, "Skill3", 2, "3"),
                                             drivertest::SkillRow(1004, 20, "Skill4", 2, "4"))) {}
    Shop6Manager& StartLevel(int skill, std::vector<int> boosters = {}) {
        FullyUpgraded(shop6::Sake, shop6::ShrimpBoard, 15);
        for (int board : {shop6::RiceBoard, shop6::ShrimpBoard})
            PlayerInfo::Instance().SetMateriaLv(board, 2);
        return EnterLevel(LastLevel, std::move(boosters), skill, 5.0f);  // 5 s: the burn wait of a done dish
    }
    BaseMachineController& Group(const char* path) const {
        return *shop->Find(std::string("Content/") + path)->Get<BaseMachineController>();
    }
    /// The rice stove, the tempura fryer and the soup stove.
    std::vector<BaseMachineController*> Groups() const {
        return {&Group("Rice/RiceObj"), &Group("Shrimp/ShrimpObj"), &Group("Soup/Soup_raw")};
    }
    static BaseFoodPlate* Dish(const engine::Ref<BaseMachineTools>& pot) {
        return pot->GetNode().GetInChildren<BaseFoodPlate>();
    }
    static int Held(const BaseMachineController& group) {
        int held = 0;
        for (const auto& pot : group.GetUnlockingPot())
            held += pot->isBuffThermostat ? 1 : 0;
        return held;
    }
    static size_t Marks(const engine::Node& node) {
        const engine::Node* prop = node.Find("Prop");
        size_t marks = 0;
        if (prop)
            for (const auto& child : prop->Children())
                marks += child->Name() == "PropPrefab" ? 1 : 0;
        return marks;
    }
};

TEST_F(Shop6LevelTest, TheAntiBurnSkillHoldsTheFirstTwoPotsOfOneMachineAndTheirDishesDoNotBurn) {
    Shop6Manager& level = StartLevel(1003);
    for (const BaseMachineController* group : Groups())
        ASSERT_EQ(group->GetUnlockingPot().size(), 3u) << group->GetNode().Name();
    level.RefreshEnergy(20);
    Steps(1.4f);
    BaseMachineController* held = nullptr;
    for (BaseMachineController* group : Groups()) {
        const int count = Held(*group);
        EXPECT_TRUE(count == 0 || count == 2) << group->GetNode().Name() << " holds " << count;
        if (count == 2) held = group;
    }
    ASSERT_NE(held, nullptr) << "two pots of one machine are held";
    const auto pots = held->GetUnlockingPot();
    EXPECT_TRUE(pots[0]->isBuffThermostat && pots[1]->isBuffThermostat) << "the machine's first two pots";
    EXPECT_EQ(pots[0]->Find("Prop")->GetAllInChildren<BuffAnim>(true).size(), 1u);

    // A dish done in a held pot loses its burn wait; one done on a free machine burns as usual.
    BaseMachineController* other = held == Groups()[0] ? Groups()[1] : Groups()[0];
    held->OnClick();
    other->OnClick();
    Steps(6.5f);
    const engine::Ref<BaseMachineTools> freePot = other->GetUnlockingPot()[0];
    ASSERT_EQ(Dish(pots[0])->matureType, MatureType::Mature);
    ASSERT_EQ(Dish(freePot)->matureType, MatureType::Mature);
    EXPECT_EQ(Dish(pots[0])->burnUpSeconds, 0);
    ASSERT_GT(Dish(freePot)->burnUpSeconds, 0);
    Steps(std::max(Dish(freePot)->burnUpSeconds + 1, 4.0f));
    EXPECT_EQ(Dish(pots[0])->matureType, MatureType::Mature) << "the held pot's dish never burns";
    EXPECT_EQ(Dish(freePot)->matureType, MatureType::Pasty);
    EXPECT_EQ(Held(*held), 0) << "the hold ends after the buff's time";
}

TEST_F(Shop6LevelTest, InstantCookingFinishesRiceFirstThenReachesTheSoupStove) {
    Shop6Manager& level = StartLevel(1004);
    Steps(3);  // the sake poured at the start is done
    level.CheckImmediateCompletion();
    EXPECT_FALSE(level.isCheckImmediateCompletion) << "nothing cooks";
    BaseMachineController& rice = Group("Rice/RiceObj");
    BaseMachineController& soup = Group("Soup/Soup_raw");
    soup.OnClick();
    level.CheckImmediateCompletion();
    EXPECT_TRUE(level.isCheckImmediateCompletion) << "the soup stove counts";
    rice.OnClick();
    rice.OnClick();

    // Two dishes: the two rice pots, the rice stove being first; the soup goes on cooking.
    level.RefreshEnergy(20);
    Steps(1.5f);
    EXPECT_EQ(Dish(rice.GetUnlockingPot()[0])->matureType, MatureType::Mature);
    EXPECT_EQ(Dish(rice.GetUnlockingPot()[1])->matureType, MatureType::Mature);
    EXPECT_EQ(Dish(soup.GetUnlockingPot()[0])->matureType, MatureType::Production);

    // The next release passes the empty fryer by and finishes the soup.
    level.RefreshEnergy(20);
    Steps(1.5f);
    EXPECT_EQ(Dish(soup.GetUnlockingPot()[0])->matureType, MatureType::Mature);
}

TEST_F(Shop6LevelTest, BoostersChosenBeforeTheLevelCoverEveryPotAndMarkEveryBoardPlaceOnce) {
    Shop6Manager& level = StartLevel(1003, {11, 12});
    EXPECT_TRUE(level.thermostat);
    EXPECT_TRUE(level.doubleIntegral);
    Steps(0.5f);
    for (const BaseMachineController* group : Groups())
        for (const auto& pot : group->GetUnlockingPot())
            EXPECT_EQ(Marks(pot->GetNode()), 1u) << group->GetNode().Name() << " " << pot->GetNode().Name();
    for (const char* board : {"Rice_Compose", "Soup_Compose", "Shrimp_Compose"})
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(Marks(*level.Find(fmt::format("Content/{}/Point{}", board, i))), 1u) << board << i;
}

}  // namespace
