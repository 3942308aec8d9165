#pragma once
// Restaurant 1's shipped scene (its driver, kitchen, customers and HUD) on small tables of our own: the kitchen
// rows of the machine tests, levels of each kind, orders of the fixture's dishes, one skill whose buffs a test
// chooses, and no tutorial. The level screens are the stubs, which keep their last call.

#include "app/Game.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "restaurants/Shop1Kitchen.h"
#include "restaurants/Shop1Manager.h"
#include "tests/kitchen/driver/DriverFixture.h"
#include "tests/kitchen/machines/MachinesFixture.h"

#include <fmt/format.h>

#include <string>

namespace shop1test {

/// The kitchen rows of the machine tests: drink 21, bread 22 (4 s, burns in 10 s), toppings 23 to 26, the drink
/// machine 27, the roaster 28 (2, 3, 4 pots) and the bread box 29; dishes 21, 1 (bread, strawberry, cream),
/// 2 (bread, jam) and 3.
struct KitchenRows : machinestest::MachinesTest {
    using MachinesTest::FoodRows;
    using MachinesTest::UpgradeRows;
};

/// Level ids of the fixture (no tutorial: the fixture has no tutorial groups).
enum Level {
    CoinsInTwentySeconds = 1,  ///< coins target 500, a 20 s clock, an energy point a second
    TwoDishesByCount = 2,      ///< dishes target 2, a customer-count level of two customers
    NoBurnNoWalkOut = 3,       ///< coins target 500, a 60 s clock, special targets 101 and 103
    NothingThrownAway = 4,     ///< coins target 500, a 60 s clock, special target 102
};

class Shop1LevelTest : public servicetest::ServiceTest {
protected:
    Shop1LevelTest() {
        Write("ShopUpgradeData", KitchenRows::UpgradeRows());
        Write("FoodData", KitchenRows::FoodRows());
        Write("Chapter_1",
              fmt::format("[{},\n{},\n{},\n{}]", drivertest::ChapterRow(CoinsInTwentySeconds, 1, 500, -1, 20, "1"),
                          drivertest::ChapterRow(TwoDishesByCount, 2, 2, -1, -1, "0"),
                          drivertest::ChapterRow(NoBurnNoWalkOut, 1, 500, 5, 60, "0"),
                          drivertest::ChapterRow(NothingThrownAway, 1, 500, 6, 60, "0")));
        Write("Chapter_target",
              R"([{"id": 5, "note": "", "type": "101,103", "FailureProcess_id": "13,15", "icon_in": "Target_NoBurn",)"
              R"( "iconlist": "-1", "type_info": "-1"},)"
              R"( {"id": 6, "note": "", "type": "102", "FailureProcess_id": "14", "icon_in": "Target_NoBurn",)"
              R"( "iconlist": "-1", "type_info": "-1"}])");
        std::string missions = "[";
        for (int orde = 1; orde <= 4; ++orde)
            for (int i = 0; i < (orde == TwoDishesByCount ? 2 : 4); ++i)
                missions += fmt::format(R"({}{{"id": 1, "orde": {}, "interval": "0", "food1": {}, "food2": -1,)"
                                        R"( "food3": -1, "WaitTime_initial": -1}})",
                                        missions.size() > 1 ? ",\n" : "", orde, i % 2 ? 2 : 21);
        Write("Mission_1", missions + "]");
        Write("GuideData", "[]");
    }

    /// Starts `level` with the chef's skill `skillId`: 1003 anti-burn on one pot for 10 s, 1004 instant cooking
    /// of two, 1005 the combo held for 8 s, 1006 automatic service for 10 s, 1007 two spawned dishes (the shipped buff
    /// rows); each fills at 20.
    ladle::Shop1Manager& StartLevel(int level, int skillId = 1006) {
        if (!loaded_) {
            Write("SkillData", fmt::format("[{},\n{},\n{},\n{},\n{}]", drivertest::SkillRow(1003, 20, "Skill3", 1, "3"),
                                           drivertest::SkillRow(1004, 20, "Skill4", 2, "4"),
                                           drivertest::SkillRow(1005, 20, "Skill5", 1, "5"),
                                           drivertest::SkillRow(1006, 20, "Skill6", 1, "6"),
                                           drivertest::SkillRow(1007, 20, "Skill7", 2, "7")));
            Tables();  // once: the customers of a level keep rows of the tables
            loaded_ = true;
        }
        ladle::PlayerInfo::Instance().Init();
        ladle::ResourcesManager::Instance().Init();
        ladle::SetUpGame(app_, {});
        ladle::PoolManager::Instance().Init(true);
        ladle::ChefManager::Instance().Init();
        ladle::ChefManager::Instance().SetCurChefSkill(std::make_unique<ladle::IChefSkill>(skillId));
        ladle::PlayerInfo::Instance().IsAgreenPrivacyPolicy = true;
        ladle::GameManager& game = ladle::GameManager::Instance();
        game.GameType = ladle::GameType::NormalGame;
        game.SetDevelopedShops(1);
        game.SetShopLevel(1);
        game.Checkpoint = level;
        game.SelectPropIds = boosters;
        app_.Scenes().SetFactory([this](const std::string& name) { return app_.Builder().BuildScene(name); });
        EnterScene("004-GameShop1");
        shop = app_.Scenes().Current().FindOfType<ladle::Shop1Manager>(true);
        shop->pointerPressed = [] { return false; };
        guests = ladle::GuestManager::Instance();
        Steps(0.1f);
        return *shop;
    }
    engine::Node* Kitchen(const std::string& path) const { return shop->GetNode().Find("Content/" + path); }
    ladle::Shop1MachineController& Roaster() const {
        return *Kitchen("Roaster/BigEggBread")->Get<ladle::Shop1MachineController>();
    }
    /// The plate on a kitchen point (a pot, a drink place, a bread-box point), or null.
    ladle::BaseFoodPlate* PlateOn(const std::string& path) const {
        engine::Node* node = Kitchen(path);
        if (!node) return nullptr;
        for (int i = 0; i < node->ChildCount(); ++i)
            if (auto* plate = node->Child(i).Get<ladle::BaseFoodPlate>()) return plate;
        return nullptr;
    }
    /// Runs frames of 0.02 s (one fixed step each) for this long.
    void Steps(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }
    /// Runs until every present customer shows its order and `count` are present (at most `limit` seconds).
    bool SeatCustomers(int count, float limit = 10) {
        for (float t = 0; t < limit; t += 0.02f) {
            app_.Frame(0.02f);
            int shown = 0;
            for (auto& g : guests->mOnlineGuest)
                shown += g && g->IsShowNeed ? 1 : 0;
            if (shown >= count) return true;
        }
        return false;
    }

    /// The boosters chosen before the next level.
    std::vector<int> boosters;
    ladle::Shop1Manager* shop = nullptr;
    ladle::GuestManager* guests = nullptr;

private:
    bool loaded_ = false;
};

}  // namespace shop1test
