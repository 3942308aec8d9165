#pragma once
// A plate of an event restaurant: the ordinary plate, whose rows, cooking and burning times, automatic service,
// discards and broken-rule hints come from the event driver. Of its own it reads the event production time of
// its machine's row to know whether the product is ready at once.

#include "kitchen/BaseFoodPlate.h"

namespace ladle {

class BaseActivityFoodPlate : public BaseFoodPlate {
public:
    using BaseFoodPlate::AddingAccessories;
    /// Adds one ingredient when it fits a dish; the event kitchen plays no arrival animation.
    bool AddingAccessories(int groupId, int foodLevel) {
        return BaseFoodPlate::AddingAccessories(groupId, foodLevel, false);
    }

protected:
    /// The machine's event production time is -1: the product is ready at once.
    bool ReadyAtOnce(const ShopUpgradeData& makerRow) const override;
};

}  // namespace ladle
