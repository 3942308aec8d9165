/*
 * Finds the level in the current scene and answers the questions whose logic is the same for every
 * kitchen. The rules come from the level's own virtual methods, so a driver changes the results by
 * overriding those, not GetLevel.
 */
#include "kitchen/KitchenLevel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/services/Tools.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/LevelRoutines.h"

namespace ladle {

KitchenLevel* KitchenLevel::Current() {
    return engine::app().Scenes().Current().FindOfType<KitchenLevel>(true);
}

namespace {

// The callbacks keep a reference to the level, so the returned rules must not outlive it. Both
// callers use them up within a single call.
level_routines::StationRules Stations(const KitchenLevel& level) {
    return {level.UpgradeRows(), [&level](int group) { return level.GroupLevel(group); },
            [&level](int group, int lv) { return level.IsUnLock(group, lv); }};
}

}  // namespace

void KitchenLevel::GetLevel(const BaseMachineController& target, int& level, int& foodLevel) const {
    level_routines::StationLevels(Stations(*this), target.groupId, level, foodLevel);
}

void KitchenLevel::GetLevel(const BaseMachineTools& target, int& level, int& foodLevel) const {
    level_routines::MachineLevels(Stations(*this), target.groupId, level, foodLevel);
}

const FoodData* KitchenLevel::DishOf(const std::vector<const ShopUpgradeData*>& rows) const {
    return Tools::IsFoodProducts(rows);
}

}  // namespace ladle
