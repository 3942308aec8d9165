// What the event level tells its customers, machines and plates: its dishes, rows, ingredient levels, cooking
// and burning times, and the reports of burnt, thrown-away and served food.
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "event_kitchen/ActivityGuestManager.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"

#include <algorithm>

namespace ladle {

namespace {

constexpr int LongerBurn = 105;

int Shop() {
    return PlayerInfo::Instance().ActivityShop;
}

}  // namespace

const ShopUpgradeData* ActivityManager::UpgradeRow(int groupId, int level) const {
    return GameData::Instance().GetActivityUpgradeData(Shop(), groupId, level);
}

int ActivityManager::IngredientLevel(int, int addedLevel) const {
    // In the event kitchen a dish's container comes at the level of the ingredient that brought it.
    return addedLevel;
}

float ActivityManager::MachineTime(const ShopUpgradeData& row) const {
    // -1 is food that is ready at once; the production-time skills never make a time negative.
    if (row.seconds_activity == -1) return -1;
    return static_cast<float>(std::max(0, row.seconds_activity + ReduceProductionTime(row.group_id)));
}

float ActivityManager::CookingTime(const ShopUpgradeData& makerRow) const {
    return MachineTime(makerRow);
}

float ActivityManager::BurnTime(const ShopUpgradeData&, const BaseMachineTools*) const {
    if (TutorialRunning() || thermostat) return 0;
    float seconds = GameManager::Instance().activityBurnUpDur;
    if (const BuffData* buff = GetActivityBuff(LongerBurn)) {
        seconds += static_cast<float>(ParseNumber(buff->buffAbility).value_or(0));
        ShowSkillTip(LongerBurn);
    }
    return seconds;
}

bool ActivityManager::IsNewGoods(int) const {
    return false;
}

void ActivityManager::OfferFood(const std::vector<const ShopUpgradeData*>& rows, BaseFoodPlate* plate,
                                bool& isPlayerSound, bool automatic) {
    isPlayerSound = !automatic;
    if (ActivityGuestManager* guests = ActivityGuestManager::Instance())
        guests->WantFood(rows, plate, isPlayerSound, automatic);
}

engine::Node* ActivityManager::CreateSkillFigure(const std::string&) {
    return nullptr;
}

const FoodData* ActivityManager::FoodById(int id) const {
    return GameData::Instance().GetActivityFoodBy(Shop(), id);
}

int ActivityManager::GroupLevel(int group) const {
    return PlayerInfo::Instance().GetActivityMateriaLv(group);
}

const FoodData* ActivityManager::DishOf(const std::vector<const ShopUpgradeData*>& rows) const {
    return Tools::IsActivityFoodProducts(rows);
}

void ActivityManager::ShowCustomersLeft(int left, bool init) {
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) hud->GameProgress(1, left, init);
}

engine::Node* ActivityManager::HudNode() {
    ActivityUIManager* hud = ActivityUIManager::Instance();
    return hud ? &hud->GetNode() : nullptr;
}

int ActivityManager::ComboTo() {
    ActivityUIManager* hud = ActivityUIManager::Instance();
    return hud ? hud->ComboTo() : 0;
}

}  // namespace ladle
