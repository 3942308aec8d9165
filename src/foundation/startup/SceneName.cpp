#include "foundation/startup/SceneName.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/services/LiveState.h"
#include "foundation/startup/GameManager.h"

namespace ladle {

namespace {

constexpr std::string_view GameShopPrefix = "004-GameShop";
constexpr std::string_view ActivityShopPrefix = "005-ActivityShop";
constexpr int Slots = 8;
// Holiday restaurant 200 + y plays in the scene of restaurant y.
constexpr int FirstHolidayShop = 202, LastHolidayShop = 206, HolidayShopBase = 200;

bool IsNumbered(std::string_view scene, std::string_view prefix) {
    if (!scene.starts_with(prefix) || scene.size() != prefix.size() + 1) return false;
    const char digit = scene.back();
    return digit >= '1' && digit <= '0' + Slots;
}

}  // namespace

std::string SceneName::TargetScene;

std::string SceneName::GameShop(int shop) {
    return std::string(GameShopPrefix) + std::to_string(shop);
}

std::string SceneName::ActivityShop(int slot) {
    return std::string(ActivityShopPrefix) + std::to_string(slot);
}

bool SceneName::IsGameShop(std::string_view scene) {
    return IsNumbered(scene, GameShopPrefix);
}

bool SceneName::IsActivityShop(std::string_view scene) {
    return IsNumbered(scene, ActivityShopPrefix);
}

void SceneName::LoadGame(const std::string& targetSceneName) {
    TargetScene = targetSceneName;
    GameManager& game = GameManager::Instance();
    switch (game.LoadingInsertAdType) {
        case InsertAdType::None:
        case InsertAdType::GameWin:
        case InsertAdType::HolidayWin:
            break;  // the loading routine clears these when it ends
        default:
            game.LoadingInsertAdType = InsertAdType::None;
            game.IsVideoProtection = false;
    }
    engine::app().Scenes().Load(GameLoading);
}

std::string SceneName::GetGameShop(int) {
    GameManager& game = GameManager::Instance();
    if (game.GameType == GameType::Holiday) {
        const auto& holiday = Live().holiday.HolidayShopLevel;
        const int holidayShop = holiday.Connected() ? holiday() : 0;
        if (holidayShop >= FirstHolidayShop && holidayShop <= LastHolidayShop)
            return GameShop(holidayShop - HolidayShopBase);
    }
    const int shop = game.ShopLevel();
    if (shop < 1 || shop > Slots) return {};
    return GameShop(shop);
}

}  // namespace ladle
