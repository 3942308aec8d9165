#pragma once
// Event restaurant 104, the dessert parlour's event kitchen: the parlour's own stations, groups and plates
// (restaurants/Shop4/Shop4Station.h) on the event kitchen's bases. What differs from the ordinary parlour: the
// oven takes its row's time and the event burn wait, the first milkshakes come 1.8 s after set-up, and the
// bowls and pans of a locked counter are put away.

#include "event_kitchen/BaseActivityFoodPlate.h"
#include "event_kitchen/BaseActivityMachineController.h"
#include "event_kitchen/BaseActivityMachineTools.h"
#include "restaurants/Shop4/Shop4Station.h"
#include "restaurants/common/KitchenBases.h"

namespace ladle {

/// A milkshake, an item in a bowl or pan, a sundae or pancake plate being put together, or a tiramisu.
class Activity4FoodPlate : public Shop4Plate<RestaurantPlateOf<BaseActivityFoodPlate>> {};

/// A machine, station, bowl or pan of the event parlour.
class Activity4MachineTools : public Shop4Station<BaseActivityMachineTools, Activity4FoodPlate> {
public:
    /// The oven's timer look: 1 baking, 2 done, 3 the burn reminder.
    void TimerSetState(int state) { StationTimerSetState(state); }
    /// Throws a burnt tiramisu batch away.
    void DropLitter() { DropBatch(); }

protected:
    float BatchTime() const override;
    float BatchBurnTime() const override;
    int BatchLitterCost() const override;
};

/// The ice-cream counter or the pancake griddle: a tap starts the first free unlocked bowl or pan.
class Activity4MachineController : public PotRowGroupOf<BaseActivityMachineController> {
public:
    void Init(int level, int foodLevel) override;
};

}  // namespace ladle
