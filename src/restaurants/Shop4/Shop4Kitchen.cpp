#include "restaurants/Shop4/Shop4Kitchen.h"

#include "foundation/startup/GameManager.h"
#include "restaurants/Shop4/Shop4Station.inl"

namespace ladle {

template class Shop4Plate<RestaurantPlate>;
template class Shop4Station<RestaurantStation, Shop4FoodPlate>;

const shopflows::MachinePaths& shop4::Dressing::MachinePaths() {
    static const shopflows::MachinePaths paths{
        "IceCream/IceCreamObj",
        "Pancake/PancakeObj",
        {"Drinks/DrinksObj", "IceCreamCompose", "Cream", "Chocolate", "Oven/OvenMachine", "Strawberry_4", "Eggroll",
         "Blueberry", "PancakeCompose"}};
    return paths;
}

// --- stations

float Shop4MachineTools::BatchTime() const {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!gradeData) return makeTimeMax;
    // A tutorial step may bake in a time of its own.
    return kitchen ? kitchen->CookingTime(*gradeData) : static_cast<float>(gradeData->seconds);
}

float Shop4MachineTools::BatchBurnTime() const {
    KitchenLevel* kitchen = KitchenLevel::Current();
    // A baked batch burns on the oven whatever its row says, unless the thermostat holds it; a batch started
    // during a tutorial step gets its burn time too, so it can burn while the step waits.
    return kitchen && kitchen->Thermostat() ? 0 : GameManager::Instance().gameBurnUpDur;
}

int Shop4MachineTools::BatchLitterCost() const {
    KitchenLevel* kitchen = KitchenLevel::Current();
    const ShopUpgradeData* item = kitchen && gradeData ? kitchen->UpgradeRow(gradeData->produceId, level) : nullptr;
    return item ? item->price / 2 : 0;
}

// --- the ice-cream counter and the pancake griddle

void Shop4MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    shop4::InitPotGroup(*this, level, foodLevel, false);
}

}  // namespace ladle
