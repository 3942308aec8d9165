// Restaurant 6's kitchen on its shipped layout, templates and tables, with a stand-in level: a done soup poured
// into the free bowls among those its pot's level serves, and a done dish kept in its pot when the pool has no
// bowl or plate to give.
#include "foundation/services/PoolManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "restaurants/Shop6/Shop6Kitchen.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;
using machinestest::StandInLevel;

namespace {

class Shop6KitchenTest : public machinestest::RestaurantKitchenTest {
protected:
    /// Without `withBoardPlates` the pool has no plates for the boards and bowls.
    explicit Shop6KitchenTest(bool withBoardPlates = true) : RestaurantKitchenTest(6, Pooled(withBoardPlates)) {}
    static std::vector<std::string> Pooled(bool withBoardPlates) {
        std::vector<std::string> keys{shop6::DrinkPlate, shop6::RicePlate, shop6::PotPlate};
        if (withBoardPlates) keys.push_back(shop6::BoardPlate);
        return keys;
    }
    /// The three machines at `machines`, the boards and toppings at level 1.
    void StartKitchen(int machines) {
        for (const char* group : {"Rice/RiceObj", "Soup/Soup_raw", "Shrimp/ShrimpObj"})
            content->Find(group)->Get<Shop6MachineController>()->Init(machines, 1);
        for (const char* station : {"Rice_Compose", "Soup_Compose", "Shrimp_Compose", "Shallot"})
            content->Find(station)->Get<Shop6MachineTools>()->Init(1, 1);
    }
    Shop6MachineTools& Pot(const std::string& path) const { return *content->Find(path)->Get<Shop6MachineTools>(); }
    /// Each machine's first pot cooks its dish to done.
    void CookAll() {
        for (const char* group : {"Rice/RiceObj", "Soup/Soup_raw", "Shrimp/ShrimpObj"})
            content->Find(group)->Get<Shop6MachineController>()->OnClick();
        Steps(8.1f);
        for (const char* pot : {"Rice/Point1", "Soup/Point1", "Shrimp/Point1"})
            ASSERT_EQ(PlateOn(pot)->matureType, MatureType::Mature) << pot;
    }
};

class Shop6KitchenWithoutBoardPlates : public Shop6KitchenTest {
protected:
    Shop6KitchenWithoutBoardPlates() : Shop6KitchenTest(false) {}
};

TEST_F(Shop6KitchenTest, ASoupFillsTheFreeBowlsItsPotServesAndIsLostWhenNoneIsFree) {
    StartKitchen(2);  // a level-2 soup pot serves the first two bowls
    level->burnTime = 60;
    CookAll();
    Pot("Soup/Point1").OnClick();
    Steps(0.02f);
    EXPECT_EQ(PlateOn("Soup/Point1"), nullptr);
    ASSERT_NE(PlateOn("Soup_Compose/Point1"), nullptr);
    EXPECT_EQ(PlateOn("Soup_Compose/Point1")->groupList.front()->group_id, shop6::Soup);
    EXPECT_NE(PlateOn("Soup_Compose/Point2"), nullptr);
    EXPECT_EQ(PlateOn("Soup_Compose/Point3"), nullptr) << "beyond the pot's number";

    // Both bowls it serves are taken: the next done soup goes nowhere and the pot empties.
    content->Find("Soup/Soup_raw")->Get<Shop6MachineController>()->OnClick();
    Steps(8.1f);
    Pot("Soup/Point1").OnClick();
    Steps(0.02f);
    EXPECT_EQ(PlateOn("Soup/Point1"), nullptr);
    EXPECT_EQ(PlateOn("Soup_Compose/Point3"), nullptr);
}

TEST_F(Shop6KitchenWithoutBoardPlates, ADoneDishStaysInItsPotWhenThePoolHasNoBowlOrPlate) {
    StartKitchen(1);
    level->burnTime = 60;
    CookAll();
    for (const char* pot : {"Rice/Point1", "Soup/Point1", "Shrimp/Point1"}) {
        Pot(pot).OnClick();
        Steps(0.02f);
        ASSERT_NE(PlateOn(pot), nullptr) << pot << " lost its dish";
        EXPECT_EQ(PlateOn(pot)->matureType, MatureType::Mature) << pot;
    }
    for (const char* board : {"Rice_Compose/Point1", "Soup_Compose/Point1", "Shrimp_Compose/Point1"})
        EXPECT_EQ(PlateOn(board), nullptr) << board;
    EXPECT_FALSE(log_.Take().empty()) << "the missing plate is reported";
}

}  // namespace
