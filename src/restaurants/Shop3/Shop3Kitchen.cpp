/*
 * Instantiates the grill's station and plate templates for the restaurant kitchen and feeds the
 * station its batch time, burn wait and litter cost. The three figures are read from the current
 * level when asked for, with a fallback when there is no level or no row.
 */
#include "restaurants/Shop3/Shop3Kitchen.h"

#include "restaurants/Shop3/Shop3Station.inl"

namespace ladle {

template class Shop3Plate<RestaurantPlate>;
template class Shop3Station<RestaurantStation, Shop3FoodPlate>;

// Stations are listed by number: the oyster oven is machineTools6, the fryer machineTools7, the
// boards machineTools8.
const shopflows::MachinePaths& shop3::Dressing::MachinePaths() {
    static const shopflows::MachinePaths paths{
        "Barbecue/BarbecueObj",
        "Sausage/SausageObj",
        {"Drinks/DrinksObj", "Onion", "Rosemary", "Pepper", "MeatPaste", "Oysters/OystersMachine",
         "FrenchFries/FrenchFriesMachine", "BarbecueCompose", "SausageCompose"}};
    return paths;
}

// --- stations

float Shop3MachineTools::BatchTime() const {
    KitchenLevel* kitchen = KitchenLevel::Current();
    return kitchen && gradeData ? kitchen->CookingTime(*gradeData) : makeTimeMax;
}

float Shop3MachineTools::BatchBurnTime(const ShopUpgradeData* product) const {
    KitchenLevel* kitchen = KitchenLevel::Current();
    // Zero tells the station that the batch does not burn.
    if (!kitchen || !product || kitchen->Thermostat() || kitchen->TutorialRunning()) return 0;
    return kitchen->BurnTime(*product, nullptr);
}

int Shop3MachineTools::BatchLitterCost() const {
    KitchenLevel* kitchen = KitchenLevel::Current();
    const ShopUpgradeData* item = kitchen && gradeData ? kitchen->UpgradeRow(gradeData->produceId, foodLevel) : nullptr;
    // Integer division rounds down, so a price of 15 costs 7.
    return item ? item->price / 2 : 0;
}

// --- the grill and the sausage roller

void Shop3MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    shop3::InitPotGroup(*this, level, foodLevel, true);
}

}  // namespace ladle
