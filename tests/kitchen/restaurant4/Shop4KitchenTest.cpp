// Restaurant 4's kitchen on its shipped layout, templates and tables, with a stand-in level: what the food in
// the bowls and pans shows while it cooks and once it is spoilt.
#include "engine/animation/Particles.h"
#include "foundation/services/PoolManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "restaurants/Shop4/Shop4Kitchen.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;
using machinestest::StandInLevel;

namespace {

class Shop4KitchenTest : public servicetest::ServiceTest {
protected:
    Shop4KitchenTest() {
        RegisterGameComponents(app_.Components());
        Tables();
        EXPECT_TRUE(SoundData::Init());
        SoundManager::Instance().Init();
        ResourcesManager::Instance().Init();
        PoolManager::Instance().Register(shop4::PotPlate, app_.Builder().Instantiate("Shop4/FoodPlateMake4"), 0);
        EnterScene("Kitchen");
        engine::Node& root = app_.Scenes().Current().CreateRoot("Shop4");
        level = &root.Add<StandInLevel>();
        level->restaurant = 4;
        level->burnTime = 5;
        level->foods = GameData::Instance().GetAllFoodData(4);
        level->rows = GameData::Instance().GetShopUpgradeDatas(4);
        content = &root.Adopt(machinestest::SceneKitchen(app_, "004-GameShop4"));
        for (const char* group : {"IceCream/IceCreamObj", "Pancake/PancakeObj"})
            content->Find(group)->Get<Shop4MachineController>()->Init(1, 1);
    }
    void Steps(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }
    /// Starts the group's first pot and runs until its food is spoilt.
    BaseFoodPlate& Spoil(const std::string& group) {
        content->Find(group)->Get<Shop4MachineController>()->OnClick();
        Steps(0.1f);
        engine::Node* pot = content->Find(group + "/Point1");
        BaseFoodPlate* plate = pot ? pot->GetInChildren<BaseFoodPlate>() : nullptr;
        EXPECT_NE(plate, nullptr);
        return *plate;
    }
    engine::Particles& Effect(BaseFoodPlate& plate, const char* name) {
        return *plate.GetNode().Find(name)->Get<engine::Particles>();
    }

    StandInLevel* level = nullptr;
    engine::Node* content = nullptr;
};

TEST_F(Shop4KitchenTest, IceCreamBreathesColdAndFrostsOverWhereAPancakeSteamsAndSmokes) {
    struct Case {
        const char* group;
        const char* cooking;  // the effect that plays while it cooks
        const char* spoilt;   // the one that plays once it is burnt or frozen
        const char* idleCooking;
        const char* idleSpoilt;
        bool sparks;  // a burnt pancake sparks; a frozen ice cream does not
    };
    for (const Case& c :
         {Case{"IceCream/IceCreamObj", "chillEffect", "frostEffect", "cookingEffect", "pastyEffect", false},
          Case{"Pancake/PancakeObj", "cookingEffect", "pastyEffect", "chillEffect", "frostEffect", true}}) {
        SCOPED_TRACE(c.group);
        BaseFoodPlate& plate = Spoil(c.group);
        EXPECT_TRUE(Effect(plate, c.cooking).IsPlaying());
        EXPECT_FALSE(Effect(plate, c.spoilt).IsPlaying());
        for (int i = 0; i < 3000 && plate.matureType != MatureType::Pasty; ++i)
            Steps(0.02f);
        ASSERT_EQ(plate.matureType, MatureType::Pasty);
        EXPECT_TRUE(Effect(plate, c.spoilt).IsPlaying());
        EXPECT_EQ(Effect(plate, "pastyEffect/Sparks").IsPlaying(), c.sparks);
        Steps(2);  // the last puffs of the cooking effect are gone
        EXPECT_FALSE(Effect(plate, c.cooking).IsPlaying());
        EXPECT_FALSE(Effect(plate, c.idleCooking).IsPlaying());
        EXPECT_FALSE(Effect(plate, c.idleSpoilt).IsPlaying());
    }
}

}  // namespace
