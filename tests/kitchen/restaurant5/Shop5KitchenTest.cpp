// Restaurant 5's kitchen on its shipped layout, templates and tables, with a stand-in level and a pool that has
// no dishes to give: a done hawthorn stays in its pot, and a noodle portion stays on its board, rather than
// being thrown away for a dish that was never made.
#include "foundation/services/PoolManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "restaurants/Shop5/Shop5Kitchen.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;

namespace {

class Shop5KitchenWithoutDishes : public machinestest::RestaurantKitchenTest {
protected:
    Shop5KitchenWithoutDishes() : RestaurantKitchenTest(5, {shop5::TeaPlate, shop5::PotPlate}) {
        level->burnTime = 60;
        for (const char* group : {"Sugarhawthorn/Hawthorn_raw", "Noodles/Noodles_raw"})
            content->Find(group)->Get<Shop5MachineController>()->Init(1, 1);
        for (const char* station : {"Noodles_Finish", "Noodles_Finish/Point1", "Noodles_Finish/Point2",
                                    "Noodles_Finish/Point3", "NoddlesCompose", "SugarhawthornCompose"})
            content->Find(station)->Get<Shop5MachineTools>()->Init(1, 1);
    }
    Shop5MachineTools& Station(const std::string& path) const { return *content->Find(path)->Get<Shop5MachineTools>(); }
    /// Starts the group's first pot and cooks it to done.
    void Cook(const std::string& group, const std::string& pot) {
        content->Find(group)->Get<Shop5MachineController>()->OnClick();
        for (float t = 0; t < 30 && !(PlateOn(pot) && PlateOn(pot)->matureType == MatureType::Mature); t += 0.1f)
            Steps(0.1f);
        ASSERT_NE(PlateOn(pot), nullptr) << pot;
        ASSERT_EQ(PlateOn(pot)->matureType, MatureType::Mature) << pot;
    }
    /// Cooks the group's first pot to done and taps it, as a player serves it on.
    void CookAndTap(const std::string& group, const std::string& pot) {
        Cook(group, pot);
        Station(pot).OnClick();
        Steps(0.02f);
    }
};

TEST_F(Shop5KitchenWithoutDishes, ADoneHawthornStaysInItsPot) {
    const std::string pot = "Sugarhawthorn/Hawthorn_raw/Pot1";
    CookAndTap("Sugarhawthorn/Hawthorn_raw", pot);
    ASSERT_NE(PlateOn(pot), nullptr) << "the hawthorn was thrown away";
    EXPECT_EQ(PlateOn(pot)->matureType, MatureType::Mature);
    EXPECT_EQ(PlateOn("SugarhawthornCompose"), nullptr);
    EXPECT_FALSE(log_.Take().empty()) << "the missing dish is reported";
}

TEST_F(Shop5KitchenWithoutDishes, ANoodlePortionStaysOnItsBoard) {
    const std::string pot = "Noodles/Noodles_raw/Pot1";
    CookAndTap("Noodles/Noodles_raw", pot);
    EXPECT_EQ(PlateOn(pot), nullptr) << "the portions went to the board";
    ASSERT_NE(PlateOn("Noodles_Finish/Point1"), nullptr);
    Station("Noodles_Finish/Point1").OnClick();
    Steps(0.02f);
    EXPECT_NE(PlateOn("Noodles_Finish/Point1"), nullptr) << "the portion was thrown away";
    EXPECT_EQ(PlateOn("NoddlesCompose"), nullptr);
    EXPECT_FALSE(log_.Take().empty()) << "the missing dish is reported";
}

}  // namespace
