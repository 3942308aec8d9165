// Restaurant 4's oven on its shipped layout and tables, with a stand-in level: a tutorial step's own cooking
// time, and a batch started during a tutorial that gets no burn time at the tap but burns once it is baked.
#include "foundation/services/PoolManager.h"
#include "foundation/startup/GameManager.h"
#include "restaurants/Shop4/Shop4Kitchen.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;
using machinestest::StandInLevel;

namespace {

class Shop4OvenTest : public servicetest::ServiceTest {
protected:
    Shop4OvenTest() {
        RegisterGameComponents(app_.Components());
        Tables();
        EXPECT_TRUE(SoundData::Init());
        SoundManager::Instance().Init();
        ResourcesManager::Instance().Init();
        for (const char* key : {shop4::PotPlate, shop4::OvenPlate})
            PoolManager::Instance().Register(key, app_.Builder().Instantiate(std::string("Shop4/") + key), 0);
        EnterScene("Kitchen");
        engine::Node& root = app_.Scenes().Current().CreateRoot("Shop4");
        level = &root.Add<StandInLevel>();
        level->restaurant = 4;
        level->foods = GameData::Instance().GetAllFoodData(4);
        level->rows = GameData::Instance().GetShopUpgradeDatas(4);
        content = &root.Adopt(app_.Builder().Instantiate("Shop4Kitchen"));
        content->SetName("Content");
        GameManager::Instance().gameBurnUpDur = 6;
        Oven().Init(1, 1);
    }
    Shop4MachineTools& Oven() const { return *content->Find("Oven/OvenMachine")->Get<Shop4MachineTools>(); }
    void Steps(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }

    StandInLevel* level = nullptr;
    engine::Node* content = nullptr;
};

TEST_F(Shop4OvenTest, ATutorialStepBakesInItsOwnTimeAndTheBatchStillBurns) {
    Shop4MachineTools& oven = Oven();
    ASSERT_GT(oven.makeTimeMax, 2) << "the oven's own time must be longer than the step's";
    level->tutorial = true;
    level->tutorialCookingTime = 2;
    oven.OnClick();
    EXPECT_FLOAT_EQ(oven.makeTime, 2);
    EXPECT_FLOAT_EQ(oven.burnUpSeconds, 0) << "no burn time at the tap during a tutorial";
    Steps(2.1f);
    EXPECT_EQ(oven.matureType, MatureType::Mature);
    EXPECT_FLOAT_EQ(oven.burnUpSeconds, 6) << "the baked batch gets the level's burn time";
    Steps(6.1f);
    EXPECT_EQ(oven.matureType, MatureType::Pasty);
}

TEST_F(Shop4OvenTest, OutsideATutorialTheOvenBakesInItsOwnTimeAndTheBatchBurns) {
    Shop4MachineTools& oven = Oven();
    level->tutorialCookingTime = 2;  // no step is shown, so it is not read
    oven.OnClick();
    EXPECT_FLOAT_EQ(oven.makeTime, oven.makeTimeMax);
    Steps(oven.makeTimeMax + 0.1f);
    EXPECT_EQ(oven.matureType, MatureType::Mature);
    Steps(6.1f);
    EXPECT_EQ(oven.matureType, MatureType::Pasty);
}

}  // namespace
