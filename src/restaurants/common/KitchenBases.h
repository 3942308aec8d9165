#pragma once
// What the stations, machine groups and plates of restaurants 2 to 7 do alike, so that each restaurant's classes
// say only what differs:
//
// - RestaurantStation: the burn reminder of a station's own food stops as every station's does (restaurants 3 to
//   7; restaurant 2's stations keep the base's, which does nothing).
// - PotRowGroup: a row of pots tapped as one; its pots are the children found at creation, and a tap starts the
//   first free unlocked pot with the group's sound.
// - RestaurantPlate: a plate that keeps its picture and effects, sounds the food tap, and on a second chance
//   leaves its point when it burnt.

#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/KitchenFlows.h"

namespace ladle {

class RestaurantStation : public BaseMachineTools {
public:
    void BurnReminderAnimStop() override { StationBurnReminderAnimStop(); }
};

class PotRowGroup : public BaseMachineController {
public:
    void OnClick() override { ClickWithSound(false); }

protected:
    void OnCreate() override { flows::CollectPots(*this); }
};

class RestaurantPlate : public BaseFoodPlate {
public:
    void Init() override { InitLook(); }
    void OnClickFoodSound() override { PlayFoodTapSound(); }
    void ResetFoodPlate() override { RemoveBurnt(); }
};

}  // namespace ladle
