#pragma once
// Restaurant 1's customers on small tables: a level driver that records what it is told, the shipped seats and
// customer templates, three dishes (drink 21 at 8 coins, bread 2 at 5, bread with jam 3 at 5 + 3) and a level of
// four customers arriving at once, on a level that ends when they are gone.

#include "app/Game.h"
#include "engine/core/App.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Canvas.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestFoodItem.h"
#include "kitchen/GuestManager.h"
#include "kitchen/SatiateCtrl.h"
#include "kitchen/ShopManager.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace customertest {

/// A driver that keeps the progress it is told of; the test sets its level up itself.
class RecordingShop : public ladle::ShopManager {
public:
    void SetUp() override {}
    void ReportProgress(int type, int num) override { reports.emplace_back(type, num); }
    int Reported(int type) const {
        int sum = 0;
        for (auto [t, n] : reports)
            sum += t == type ? n : 0;
        return sum;
    }
    std::vector<std::pair<int, int>> reports;
};

class CustomerTest : public servicetest::ServiceTest {
protected:
    CustomerTest() {
        for (const char* name : {"FoodData", "ShopUpgradeData", "CustomerData", "CustomerShopData", "Mission_1"})
            Write(name, Fixture(name));
        ladle::RegisterGameComponents(app_.Components());
        chapter.Level = 1;
        chapter.Orde = 1;
        chapter.WaitTime = 20;
        chapter.Tip = 4;
        chapter.Target_1 = 1;
        chapter.ColdDown = -1;  // a customer-count level: each wave comes once
    }

    /// Loads the tables and the level, and starts its customers.
    void Start(int order = 1, bool realScene = false) {
        chapter.Orde = order;
        Tables();
        ladle::ResourcesManager::Instance().Init();
        ladle::PoolManager::Instance().Init(true);
        ladle::Live().kitchen.ShopFoodDatas.Set([] { return ladle::GameData::Instance().GetAllFoodData(1); });
        ladle::GameManager& game = ladle::GameManager::Instance();
        game.SetDevelopedShops(1);
        game.SetShopLevel(1);
        game.GameType = ladle::GameType::NormalGame;
        app_.Scenes().SetFactory([this, realScene](const std::string& name) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            if (realScene) {
                // The shipped scene's level root, its children under a root that carries the test's driver.
                roots = app_.Builder().BuildScene(name);
                for (auto& root : roots) {
                    if (root->Name() != "Shop1") continue;
                    auto own = std::make_unique<engine::Node>("Shop1");
                    own->Add<engine::Canvas>();
                    own->Add<RecordingShop>();
                    while (root->ChildCount() > 0)
                        own->Adopt(root->Child(0).Detach());
                    root = std::move(own);
                }
                return roots;
            }
            auto root = std::make_unique<engine::Node>("Shop1");
            root->Add<engine::Canvas>();
            root->Add<RecordingShop>();
            auto guests = ladle::ResourcesManager::InstantiatePath("templates/Shop1Guests");
            guests->SetName("Guests");
            guests->Find("Seats")->Add<ladle::GuestManager>();
            root->Adopt(std::move(guests));
            roots.push_back(std::move(root));
            return roots;
        });
        EnterScene("004-GameShop1");
        shop = app_.Scenes().Current().FindOfType<RecordingShop>(true);
        shop->chapter = &chapter;
        shop->FoodDatas = ladle::GameData::Instance().GetAllFoodData(1);
        shop->shopUpgradeDatas = ladle::GameData::Instance().GetShopUpgradeDatas(1);
        manager = ladle::GuestManager::Instance();
        manager->Init();
    }

    /// Runs until every present customer sits with its order shown (at most `limit` seconds).
    void SeatAll(float limit = 8) {
        for (float t = 0; t < limit; t += 1.0f / 60) {
            app_.Frame(1.0f / 60);
            bool all = !manager->mOnlineGuest.empty();
            for (auto& g : manager->mOnlineGuest)
                all = all && g->IsShowNeed;
            if (all && static_cast<int>(manager->mOnlineGuest.size()) == Expected()) return;
        }
    }
    int Expected() const { return std::min(4, static_cast<int>(manager->curMission.size())); }

    /// The present customer whose order is exactly this, or null.
    ladle::GuestCtrl* Ordering(std::array<int, 3> order) {
        for (auto& g : manager->mOnlineGuest)
            if (g && g->mFoodList == order) return g.Get();
        return nullptr;
    }

    /// An effect object of a buff, at the world's origin.
    ladle::BuffAnim& Effect() {
        engine::Node& node = app_.Scenes().Current().CreateRoot("Skill");
        return node.Add<ladle::BuffAnim>();
    }

    static std::string Fixture(const std::string& name) {
        std::ifstream in(std::filesystem::path(LADLE_KITCHEN_FIXTURES) / "customers" / (name + ".json"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ladle::Chapter chapter;
    RecordingShop* shop = nullptr;
    ladle::GuestManager* manager = nullptr;
};

}  // namespace customertest
