#pragma once
// Event restaurant 103, the charcoal grill's event kitchen: the grill's own stations, groups and plates
// (restaurants/Shop3/Shop3Station.h) on the event kitchen's bases. What differs from the ordinary grill: the
// fryer and the oyster oven take their row's time and the event burn wait, the first lemonade comes 1.8 s after
// set-up, and a locked grill or roller shows no shutters.

#include "event_kitchen/BaseActivityFoodPlate.h"
#include "event_kitchen/BaseActivityMachineController.h"
#include "event_kitchen/BaseActivityMachineTools.h"
#include "restaurants/Shop3/Shop3Station.h"
#include "restaurants/common/KitchenBases.h"

namespace ladle {

/// A glass of lemonade, skewers or sausages on their spot, a board or tray being put together, or a portion of
/// fries or oysters.
class Activity3FoodPlate : public Shop3Plate<RestaurantPlateOf<BaseActivityFoodPlate>> {};

/// A machine, station or spot of the event grill.
class Activity3MachineTools : public Shop3Station<BaseActivityMachineTools, Activity3FoodPlate> {
public:
    /// The machine's timer look: 1 cooking, 2 done, 3 the burn reminder.
    void TimerSetState(int state) { StationTimerSetState(state); }
    /// Throws a burnt fryer batch away.
    void DropLitter() { DropBatch(); }

protected:
    float BatchTime() const override;
    float BatchBurnTime(const ShopUpgradeData* product) const override;
    int BatchLitterCost() const override;
};

/// The grill or the sausage roller: a tap starts the first free unlocked spot.
class Activity3MachineController : public PotRowGroupOf<BaseActivityMachineController> {
public:
    void Init(int level, int foodLevel) override;
};

}  // namespace ladle
