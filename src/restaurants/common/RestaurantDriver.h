#pragma once
// The level driver that restaurants 2 to 7 derive from: what their drivers do alike. Each restaurant's driver still
// overrides every one of the kitchen driver's restaurant hooks itself (binding, refills, boosters, skills, food
// queries), since what they do differs from restaurant to restaurant.

#include "kitchen/ShopManager.h"
#include "restaurants/common/ShopRoutines.h"

#include <string>

namespace ladle {

class RestaurantDriver : public ShopManager {
public:
    /// One anti-burn buff on one pot or timed machine, under the cover `skinName`.
    void ThermostatSingle(BaseMachineTools* machineTools, const std::string& skinName, const std::string& skillIcon,
                          float totalTime) {
        shopflows::ThermostatSingle(machineTools, skinName, skillIcon, totalTime);
    }
};

}  // namespace ladle
