// Restaurant 5's real level on its shipped scene and tables, fully upgraded: boosters chosen before the level
// put one cover on every pot, the duck oven's included, and one mark on every serving place.
#include "app/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop5/Shop5Manager.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fstream>
#include <sstream>

using namespace ladle;

namespace {

std::string Built(const std::string& table) {
    std::ifstream in(std::string(LADLE_BUILD_ASSETS) + "/Table/" + table + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Shop5LevelTest : public servicetest::ServiceTest {
protected:
    Shop5LevelTest() {
        Write("Chapter_5", Built("Chapter_5"));
        Write("Mission_5", Built("Mission_5"));
        Write("GuideData", "[]");
        Tables();
    }
    Shop5Manager& StartLevel(int levelNumber, std::vector<int> boosters = {}) {
        PlayerInfo::Instance().Init();
        for (int group = 61; group <= 75; ++group)
            PlayerInfo::Instance().SetMateriaLv(group, 3);
        PlayerInfo::Instance().SetOpenedLv(5, 14);
        ResourcesManager::Instance().Init();
        SetUpGame(app_, {});
        PoolManager::Instance().Init(true);
        ChefManager::Instance().Init();
        PlayerInfo::Instance().IsAgreenPrivacyPolicy = true;
        GameManager& game = GameManager::Instance();
        game.GameType = GameType::NormalGame;
        game.SetDevelopedShops(5);
        game.SetShopLevel(5);
        game.Checkpoint = levelNumber;
        game.SelectPropIds = std::move(boosters);
        app_.Scenes().SetFactory([this](const std::string& name) { return app_.Builder().BuildScene(name); });
        EnterScene("004-GameShop5");
        shop = app_.Scenes().Current().FindOfType<Shop5Manager>(true);
        shop->pointerPressed = [] { return false; };
        Steps(0.1f);
        return *shop;
    }
    void Steps(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }
    BaseMachineController* Group(const char* path) const {
        return shop->Find(std::string("Content/") + path)->Get<BaseMachineController>();
    }

    Shop5Manager* shop = nullptr;
};

TEST_F(Shop5LevelTest, BoostersBeforeTheLevelCoverEveryPotOnceAndMarkEveryServingPlaceOnce) {
    Shop5Manager& level = StartLevel(48, {11, 12});
    EXPECT_TRUE(level.thermostat);
    EXPECT_TRUE(level.doubleIntegral);
    for (const char* path : {"Sugarhawthorn/Hawthorn_raw", "Noodles/Noodles_raw", "Roastduck/Rawduck"}) {
        BaseMachineController* group = Group(path);
        ASSERT_EQ(group->GetUnlockingPot().size(), 3u) << path;
        for (const auto& pot : group->GetUnlockingPot())
            EXPECT_EQ(pot->Find("Prop")->ChildCount(), 1) << path << "/" << pot->GetNode().Name();
    }
    Steps(0.5f);
    for (const char* place : {"SugarhawthornCompose/Prop", "NoddlesCompose/Point1/Prop", "NoddlesCompose/Point3/Prop",
                              "RoastduckCompose/Point1/Prop", "RoastduckCompose/Point3/Prop"})
        EXPECT_EQ(level.Find(std::string("Content/") + place)->ChildCount(), 1) << place;
}

}  // namespace
