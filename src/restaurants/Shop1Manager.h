#pragma once
// The level driver of restaurant 1: binds the café's machines, refills the drinks after a serving, answers the
// kitchen's food queries and puts the boosters and chef skills on its roaster, bread box and drink machine.

#include "restaurants/Shop1Kitchen.h"
#include "restaurants/common/RestaurantDriver.h"

namespace ladle {

class Shop1Manager final : public DressedRestaurant<shop1::Dressing> {
public:
    void PropDoubleIntegral(bool doubleIntegral) override;
    void PropThermostat(bool thermostat) override;
    void BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) override;
    void CheckThermostat() override;
    void GetFoodContainer(const FoodData* foodData) override;

    /// One anti-burn buff: the skill's figure flies to the pot and keeps it from burning for totalTime.
    void ThermostatSingle(BaseMachineTools* machineTools, const std::string& skillIcon, float totalTime);

private:
    /// The unlocked pots of the roaster that no anti-burn buff holds.
    std::vector<BaseMachineTools*> FreeThermostatPots() const;
};

}  // namespace ladle
