#pragma once
// A restaurant's real level on its shipped scene and tables, as the restaurants' level tests play it: the test
// sets the player's upgrades, then enters a level (a `Checkpoint` row id) with its boosters and, where it asks, a
// chef's skill.

#include "app/Game.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/IChefSkill.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace restauranttest {

/// A table as the build made it.
inline std::string Built(const std::string& table) {
    std::ifstream in(std::string(LADLE_BUILD_ASSETS) + "/Table/" + table + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class Manager>
class RestaurantLevelTest : public servicetest::ServiceTest {
protected:
    /// Restaurant `restaurant`'s levels, no tutorial, and the skill rows the test gives (none when empty).
    explicit RestaurantLevelTest(int restaurant, const std::string& skillRows = {}) : restaurant_(restaurant) {
        Write(fmt::format("Chapter_{}", restaurant), Built(fmt::format("Chapter_{}", restaurant)));
        Write(fmt::format("Mission_{}", restaurant), Built(fmt::format("Mission_{}", restaurant)));
        Write("GuideData", "[]");
        if (!skillRows.empty()) Write("SkillData", skillRows);
        Tables();
    }

    /// A fresh player, every group from `firstGroup` to `lastGroup` at level 3 and levels up to `openedLevel`
    /// open; a test changes what differs before it enters the level.
    void FullyUpgraded(int firstGroup, int lastGroup, int openedLevel) {
        ladle::PlayerInfo& player = ladle::PlayerInfo::Instance();
        player.Init();
        for (int group = firstGroup; group <= lastGroup; ++group)
            player.SetMateriaLv(group, 3);
        player.SetOpenedLv(restaurant_, openedLevel);
    }

    /// Enters level `checkpoint` (a Checkpoint row id) with its boosters, the chef's skill `skill` (a SkillData
    /// id; none when 0) and, when given, the burn wait of a done dish.
    Manager& EnterLevel(int checkpoint, std::vector<int> boosters = {}, int skill = 0,
                        std::optional<float> burnUpDur = std::nullopt) {
        using namespace ladle;
        ResourcesManager::Instance().Init();
        SetUpGame(app_, {});
        PoolManager::Instance().Init(true);
        ChefManager::Instance().Init();
        if (skill != 0) ChefManager::Instance().SetCurChefSkill(std::make_unique<IChefSkill>(skill));
        PlayerInfo::Instance().IsAgreenPrivacyPolicy = true;
        GameManager& game = GameManager::Instance();
        game.GameType = GameType::NormalGame;
        if (burnUpDur) game.gameBurnUpDur = *burnUpDur;
        game.SetDevelopedShops(restaurant_);
        game.SetShopLevel(restaurant_);
        game.Checkpoint = checkpoint;
        game.SelectPropIds = std::move(boosters);
        app_.Scenes().SetFactory([this](const std::string& name) { return app_.Builder().BuildScene(name); });
        EnterScene(fmt::format("004-GameShop{}", restaurant_));
        shop = app_.Scenes().Current().template FindOfType<Manager>(true);
        shop->pointerPressed = [] { return false; };
        Steps(0.1f);
        return *shop;
    }

    void Steps(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }

    Manager* shop = nullptr;

private:
    int restaurant_;
};

}  // namespace restauranttest
