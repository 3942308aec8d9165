#pragma once
// Event restaurant 1 is restaurant 1's café (restaurants/Shop1Kitchen.h) over the event kitchen's bases: the
// drink machine, the roaster and its pots, the bread box and the topping tubs, and their plates.

#include "event_kitchen/BaseActivityFoodPlate.h"
#include "event_kitchen/BaseActivityMachineController.h"
#include "event_kitchen/BaseActivityMachineTools.h"
#include "restaurants/Shop1Kitchen.h"

namespace ladle {

/// A drink, a roasting bread or a bread being topped on the box.
class Activity1FoodPlant final : public Shop1PlateOf<BaseActivityFoodPlate> {};

/// The drink machine, a roaster pot, the bread box or a topping tub. Its first drinks wait for no tutorial step.
class Activity1MachineTools final : public Shop1StationOf<BaseActivityMachineTools, Activity1FoodPlant> {
public:
    Activity1MachineTools() { firstDrinksAfterTutorial = true; }
};

/// The roaster: a tap starts a bread on the first free unlocked pot.
class Activity1MachineController final : public Shop1RoasterOf<BaseActivityMachineController> {};

}  // namespace ladle
