#pragma once
// Event restaurant 2 is restaurant 2's burger diner (restaurants/Shop2/Shop2Kitchen.h) over the event kitchen's
// bases: the soda fountain, the grill and the stove with their pans, the plate stations, the topping inserts and
// the popcorn cart, and their plates.

#include "event_kitchen/BaseActivityFoodPlate.h"
#include "event_kitchen/BaseActivityMachineController.h"
#include "event_kitchen/BaseActivityMachineTools.h"
#include "restaurants/Shop2/Shop2Kitchen.h"

namespace ladle {

/// A cup of soda, an item in a pan, popcorn, or a burger or combination plate being put together.
class Activity2FoodPlate final : public Shop2PlateOf<BaseActivityFoodPlate> {};

/// The soda fountain, a pan, a topping insert, the popcorn cart or a plate station.
class Activity2MachineTools final : public Shop2StationOf<BaseActivityMachineTools, Activity2FoodPlate> {};

/// The grill or the stove: a tap starts the first free unlocked pan.
class Activity2MachineController final : public Shop2PansOf<BaseActivityMachineController> {};

}  // namespace ladle
