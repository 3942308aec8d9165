#pragma once
// Restaurant 4, the dessert parlour: milkshake dispensers keep their glasses filled, the ice-cream bowls and the
// pancake pans cook their item, a tap on a done bowl or pan moves it onto a glass of the sundae board or a plate
// of the pancake board, the cream, chocolate, wafer, strawberry and blueberry stations top the dishes there, and
// the oven bakes batches of tiramisu on its own clock, which burn on the oven when left too long. The parlour's
// stations and plates (Shop4Station.h) do the work on the restaurant kitchen's bases; these classes give the
// restaurant's times and costs.

#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop4/Shop4Station.h"
#include "restaurants/common/KitchenBases.h"

namespace ladle {

/// A milkshake, an item in a bowl or pan, a sundae or pancake plate being put together, or a tiramisu.
class Shop4FoodPlate final : public Shop4Plate<RestaurantPlate> {};

/// A station of restaurant 4: a dispenser, a bowl or pan, a board, a topping station or the oven.
class Shop4MachineTools final : public Shop4Station<RestaurantStation, Shop4FoodPlate> {
protected:
    /// The row's time, or a tutorial step's own.
    float BatchTime() const override;
    /// The level's burn wait, whatever the tiramisu row says (none under the thermostat).
    float BatchBurnTime() const override;
    /// Half the price of the tiramisu at the oven's level.
    int BatchLitterCost() const override;
};

/// The ice-cream counter or the pancake griddle: a tap starts the first free unlocked bowl or pan.
class Shop4MachineController final : public PotRowGroup {
public:
    void Init(int level, int foodLevel) override;
};

}  // namespace ladle
