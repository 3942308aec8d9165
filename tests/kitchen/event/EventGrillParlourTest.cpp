// The event grill's fryer and the event parlour's oven on their shipped kitchens, rows and levels: each batch
// warns before it burns, the second chance clears a burnt batch, and a locked machine offers no places.
#include "app/Game.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Canvas.h"
#include "event_kitchen/ActivityManager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineTools.h"
#include "tests/foundation/services/ServiceFixture.h"
#include "tests/kitchen/machines/MachinesFixture.h"

#include <fmt/format.h>

namespace {

using ladle::MatureType;

constexpr float BurnWait = 5;

class EventGrillParlourTest : public servicetest::ServiceTest {
protected:
    EventGrillParlourTest() {
        ladle::RegisterGameComponents(app_.Components());
        Tables();
        ladle::PlayerInfo::Instance().Init();
        ladle::ResourcesManager::Instance().Init();
        ladle::PoolManager::Instance().Init(true);
        ladle::GameManager::Instance().activityBurnUpDur = BurnWait;
    }

    /// Level `level` of event restaurant `shop` (103 or 104) in its kitchen, with no HUD, so no banner holds it.
    ladle::ActivityManager& StartLevel(int shop, int level) {
        ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
        player.ActivityShop = shop;
        player.SetActivityShopProgess(shop, level);
        player.SetActivityShopSkill(shop, {});
        const int n = shop - 100;
        app_.Scenes().SetFactory([this, n](const std::string&) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            auto root = std::make_unique<engine::Node>(fmt::format("ActivityShop{}", n));
            root->Add<engine::Canvas>();
            root->Adopt(machinestest::SceneKitchen(app_, fmt::format("005-ActivityShop{}", n)));
            roots.push_back(std::move(root));
            return roots;
        });
        EnterScene(fmt::format("005-ActivityShop{}", n));
        engine::Node& root = *app_.Scenes().Current().Roots().front();
        root.Attach(app_.Components().Create(fmt::format("Activity{}Manager", n)));
        app_.Frame(0);  // the start-up runs before the first frame
        ladle::ActivityManager& driver = *root.Get<ladle::ActivityManager>();
        EXPECT_FALSE(driver.ActivityGamePause);
        return driver;
    }

    void Steps(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }
};

// The fryer (event grill) and the oven (event parlour) keep their batch and burn it themselves.
struct Batch {
    int shop;
    int level;
    /// The driver's slot of the machine.
    ladle::BaseMachineTools* (*machine)(ladle::ActivityManager&);
};
const Batch batches[] = {{103, 3, [](ladle::ActivityManager& d) { return d.machineTools7.Get(); }},
                         {104, 3, [](ladle::ActivityManager& d) { return d.machineTools5.Get(); }}};

TEST_F(EventGrillParlourTest, EveryBatchWarnsBeforeItBurnsAndTheSecondChanceClearsABurntOne) {
    for (const Batch& b : batches) {
        ladle::ActivityManager& driver = StartLevel(b.shop, b.level);
        ladle::BaseMachineTools* machine = b.machine(driver);
        ASSERT_TRUE(machine && machine->level > 0) << b.shop;
        const float cook = machine->makeTimeMax;
        EXPECT_EQ(cook, static_cast<float>(machine->gradeData->seconds)) << b.shop;
        for (int batch = 1; batch <= 2; ++batch) {
            machine->OnClick();
            ASSERT_EQ(machine->matureType, MatureType::Production) << b.shop;
            Steps(cook + 0.1f);
            ASSERT_EQ(machine->matureType, MatureType::Mature) << b.shop;
            EXPECT_FLOAT_EQ(machine->burnUpSeconds, BurnWait) << b.shop;  // no extra seconds, no run skill
            Steps(BurnWait * 0.8f);
            EXPECT_TRUE(machine->burnUpRemind) << b.shop << " batch " << batch;
            machine->OnClick();  // taken: the portions go on the free places
            EXPECT_EQ(machine->matureType, MatureType::None) << b.shop;
            EXPECT_FALSE(machine->burnUpRemind) << b.shop << " batch " << batch;
        }
        EXPECT_NE(ladle::Tools::GetTargetPoint(machine->points.at(0).Get(), 1), nullptr) << b.shop;

        // A batch left too long burns; the second chance's burn reset starts the machine afresh.
        machine->OnClick();
        Steps(cook + BurnWait + 0.2f);
        ASSERT_EQ(machine->matureType, MatureType::Pasty) << b.shop;
        EXPECT_FALSE(machine->burnUpRemind) << b.shop;
        driver.RetryBurnUp();
        EXPECT_EQ(machine->matureType, MatureType::None) << b.shop;
        machine->OnClick();
        EXPECT_EQ(machine->matureType, MatureType::Production) << b.shop;

        // A done batch waiting gets its whole wait back.
        Steps(cook + BurnWait * 0.8f);
        ASSERT_TRUE(machine->burnUpRemind) << b.shop;
        driver.RetryBurnUp();
        EXPECT_EQ(machine->matureType, MatureType::Mature) << b.shop;
        EXPECT_FALSE(machine->burnUpRemind) << b.shop;
        Steps(BurnWait * 0.5f);
        EXPECT_EQ(machine->matureType, MatureType::Mature) << b.shop;
    }
}

TEST_F(EventGrillParlourTest, ALockedMachineOffersNoPlacesAndIsLeftOutOfTheBurnReset) {
    for (const Batch& b : batches) {
        ladle::ActivityManager& driver = StartLevel(b.shop, 1);  // the fryer and the oven open at level 3
        ladle::BaseMachineTools* machine = b.machine(driver);
        ASSERT_NE(machine, nullptr) << b.shop;
        EXPECT_LE(machine->level, 0) << b.shop;
        EXPECT_TRUE(machine->points.empty()) << b.shop;
        EXPECT_FALSE(machine->GetNode().ActiveSelf()) << b.shop;
        Steps(2.5f);  // the first drinks are poured
        driver.GetAllFoodDatas();
        EXPECT_FALSE(driver.allFoodDatas.empty()) << b.shop;
        EXPECT_TRUE(driver.allMachineTools.empty()) << b.shop;
        driver.RetryBurnUp();
    }
}

}  // namespace
