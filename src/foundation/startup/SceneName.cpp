/*
 * Maps restaurant numbers to scene names and sends scene changes through the loading scene.
 * LoadGame leaves the destination in the static TargetScene, settles which ad record survives the
 * change, and then loads the loading scene. GetGameShop picks the restaurant from the game mode
 * and passes its number to GameShop.
 */
#include "foundation/startup/SceneName.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/services/LiveState.h"
#include "foundation/startup/GameManager.h"

namespace ladle {

namespace {

constexpr const char* GameShops[] = {SceneName::GameShop1, SceneName::GameShop2, SceneName::GameShop3,
                                     SceneName::GameShop4, SceneName::GameShop5, SceneName::GameShop6,
                                     SceneName::GameShop7, SceneName::GameShop8};
constexpr const char* ActivityShops[] = {SceneName::ActivityShop1, SceneName::ActivityShop2, SceneName::ActivityShop3,
                                         SceneName::ActivityShop4, SceneName::ActivityShop5, SceneName::ActivityShop6,
                                         SceneName::ActivityShop7, SceneName::ActivityShop8};
constexpr int Slots = 8;
// Holiday restaurant 200 + y plays in the scene of restaurant y.
constexpr int FirstHolidayShop = 202, LastHolidayShop = 206, HolidayShopBase = 200;

bool IsOneOf(std::string_view scene, const char* const (&names)[Slots]) {
    for (const char* name : names)
        if (scene == name) return true;
    return false;
}

}  // namespace

std::string SceneName::TargetScene;

std::string SceneName::GameShop(int shop) {
    // The range is checked before indexing, because restaurants count from 1 and the array from 0:
    // shop 8 reads index 7, while 0 and 9 give the empty text.
    return shop >= 1 && shop <= Slots ? GameShops[shop - 1] : "";
}

bool SceneName::IsGameShop(std::string_view scene) {
    return IsOneOf(scene, GameShops);
}

bool SceneName::IsActivityShop(std::string_view scene) {
    return IsOneOf(scene, ActivityShops);
}

void SceneName::LoadGame(const std::string& targetSceneName) {
    // Set before the load below, since the loading scene takes its destination from here.
    TargetScene = targetSceneName;
    GameManager& game = GameManager::Instance();
    switch (game.LoadingInsertAdType) {
        case InsertAdType::None:
        case InsertAdType::GameWin:
        case InsertAdType::HolidayWin:
            break;  // the loading routine clears these when it ends
        default:
            // Any other kind is dropped together with the video protection flag, so neither
            // carries over into the next scene.
            game.LoadingInsertAdType = InsertAdType::None;
            game.IsVideoProtection = false;
    }
    engine::app().Scenes().Load(GameLoading);
}

std::string SceneName::GetGameShop(int) {
    GameManager& game = GameManager::Instance();
    if (game.GameType == GameType::Holiday) {
        const auto& holiday = Live().holiday.HolidayShopLevel;
        // An unconnected source counts as 0, which lies outside the holiday range and so falls
        // through to ShopLevel.
        const int holidayShop = holiday.Connected() ? holiday() : 0;
        // Restaurant 203 becomes 203 - 200 = 3 and plays in GameShop3. A number outside 202 to 206
        // uses the ordinary restaurant instead, even in holiday mode.
        if (holidayShop >= FirstHolidayShop && holidayShop <= LastHolidayShop)
            return GameShop(holidayShop - HolidayShopBase);
    }
    return GameShop(game.ShopLevel());
}

}  // namespace ladle
