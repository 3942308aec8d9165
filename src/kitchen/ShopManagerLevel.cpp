// What the kitchen's customers, machines and plates ask of a restaurant level (KitchenLevel): the dishes and
// upgrade rows of the restaurant being played (a holiday checkpoint plays a holiday restaurant's), the player's
// ingredient levels, and the progress they report.
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "kitchen/ShopManager.h"

namespace ladle {

namespace {

bool IsHoliday() {
    return GameManager::Instance().GameType == GameType::Holiday;
}

}  // namespace

const FoodData* ShopManager::FoodById(int id) const {
    GameData& data = GameData::Instance();
    if (IsHoliday()) return data.GetHolidayFoodDataBy(HolidayManager::Instance().HolidayShopLevel(), id);
    return data.GetFoodDataBy(GameManager::Instance().ShopLevel(), id);
}

int ShopManager::IngredientLevel(int group) const {
    switch (GameManager::Instance().GameType) {
        case GameType::NormalGame:
            return PlayerInfo::Instance().GetMateriaLv(group);
        case GameType::Holiday:
            return PlayerInfo::Instance().GetHolidayMateriaLv(group);
        default:
            return 0;
    }
}

const ShopUpgradeData* ShopManager::UpgradeRowOf(int group, int level) const {
    GameData& data = GameData::Instance();
    if (IsHoliday()) return data.GetHolidayUpgradeData(HolidayManager::Instance().HolidayShopLevel(), group, level);
    return data.GetShopUpgradeData(GameManager::Instance().ShopLevel(), group, level);
}

void ShopManager::ReportProgress(int type, int num) {
    AchievingSchedule(type, num);
}

}  // namespace ladle
