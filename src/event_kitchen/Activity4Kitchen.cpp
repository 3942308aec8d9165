#include "event_kitchen/Activity4Kitchen.h"

#include "foundation/startup/GameManager.h"
#include "restaurants/Shop4/Shop4Station.inl"

namespace ladle {

template class Shop4Plate<RestaurantPlateOf<BaseActivityFoodPlate>>;
template class Shop4Station<BaseActivityMachineTools, Activity4FoodPlate>;

// --- stations

float Activity4MachineTools::BatchTime() const {
    return makeTimeMax;
}

float Activity4MachineTools::BatchBurnTime() const {
    // The event's burn wait, without the run skills that lengthen a plate's.
    return GameManager::Instance().activityBurnUpDur;
}

int Activity4MachineTools::BatchLitterCost() const {
    return gradeData ? gradeData->price / 2 : 0;
}

// --- the grill and the sausage roller

void Activity4MachineController::Init(int level, int foodLevel) {
    BaseActivityMachineController::Init(level, foodLevel);
    shop4::InitPotGroup(*this, level, foodLevel, true);
}

}  // namespace ladle
