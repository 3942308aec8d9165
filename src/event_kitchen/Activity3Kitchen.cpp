#include "event_kitchen/Activity3Kitchen.h"

#include "foundation/startup/GameManager.h"
#include "restaurants/Shop3/Shop3Station.inl"

namespace ladle {

template class Shop3Plate<RestaurantPlateOf<BaseActivityFoodPlate>>;
template class Shop3Station<BaseActivityMachineTools, Activity3FoodPlate>;

// --- stations

float Activity3MachineTools::BatchTime() const {
    return makeTimeMax;
}

float Activity3MachineTools::BatchBurnTime(const ShopUpgradeData*) const {
    // The event's burn wait, without the run skills that lengthen a plate's.
    KitchenLevel* kitchen = KitchenLevel::Current();
    return kitchen && kitchen->TutorialRunning() ? 0 : GameManager::Instance().activityBurnUpDur;
}

int Activity3MachineTools::BatchLitterCost() const {
    return gradeData ? gradeData->price / 2 : 0;
}

// --- the grill and the sausage roller

void Activity3MachineController::Init(int level, int foodLevel) {
    BaseActivityMachineController::Init(level, foodLevel);
    shop3::InitPotGroup(*this, level, foodLevel, false);
    if (Level == 0) GetNode().SetActive(false);
}

}  // namespace ladle
