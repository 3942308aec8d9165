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

/// A row of pots over a kitchen's group base (the restaurants' or the event restaurants').
template <class Base>
class PotRowGroupOf : public Base {
public:
    void OnClick() override { this->ClickWithSound(false); }

protected:
    void OnCreate() override { flows::CollectPots(*this); }
};
using PotRowGroup = PotRowGroupOf<BaseMachineController>;

/// A plate that keeps its picture and effects, over a kitchen's plate base.
template <class Base>
class RestaurantPlateOf : public Base {
public:
    void Init() override { this->InitLook(); }
    void OnClickFoodSound() override { BaseFoodPlate::PlayFoodTapSound(); }
    void ResetFoodPlate() override { this->RemoveBurnt(); }
};
using RestaurantPlate = RestaurantPlateOf<BaseFoodPlate>;

}  // namespace ladle
