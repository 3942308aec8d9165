#pragma once
// Restaurant 3, the charcoal grill: a lemonade dispenser keeps its glasses filled, a grill and a sausage roller
// cook in their spots, a tap on a done spot puts its skewers or sausages on the first free board or tray, four
// crocks add onion, rosemary, pepper and meat sauce, the fryer fries a batch on a tap (and burns it when left),
// and the oyster oven bakes a batch on a tap. The grill's stations and plates (Shop3Station.h) do the work on
// the restaurant kitchen's bases; these classes give the restaurant's times and costs.

#include "engine/animation/Tween.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop3/Shop3Station.h"
#include "restaurants/common/KitchenBases.h"

namespace ladle {

/// A glass of lemonade, skewers or sausages on their spot, a board or tray being put together, or a portion of
/// fries or oysters.
class Shop3FoodPlate final : public Shop3Plate<RestaurantPlate> {};

/// A station of restaurant 3: the dispenser, a grill spot or roller place, a board or tray row, a crock, the
/// fryer or the oyster oven.
class Shop3MachineTools final : public Shop3Station<RestaurantStation, Shop3FoodPlate> {
protected:
    /// The row's time, or a tutorial step's own.
    float BatchTime() const override;
    /// The level's burn wait (none under the thermostat or in a tutorial step).
    float BatchBurnTime(const ShopUpgradeData* product) const override;
    /// Half the price of the fries at the fryer's food level.
    int BatchLitterCost() const override;
};

/// The grill (skewers for the boards) or the sausage roller (sausages for the trays): a tap starts the first
/// free unlocked spot.
class Shop3MachineController final : public PotRowGroup {
public:
    void Init(int level, int foodLevel) override;
};

}  // namespace ladle
