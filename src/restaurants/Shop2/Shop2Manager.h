#pragma once
// The level driver of restaurant 2, the burger diner: binds its grill, stove, soda fountain, plate stations,
// topping inserts and popcorn cart, refills the cups after a serving, answers the kitchen's food queries and
// puts the boosters and chef skills on its pans, plates and cart.

#include "restaurants/Shop2/Shop2Kitchen.h"
#include "restaurants/common/RestaurantDriver.h"

namespace ladle {

class Shop2Manager final : public DressedRestaurant<shop2::Dressing> {
public:
    void PropDoubleIntegral(bool doubleIntegral) override;
    void PropThermostat(bool thermostat) override;
    void BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) override;
    void CheckThermostat() override;
    /// The popcorn cart after the grill and the stove.
    Finishable FinishableMachines() const override;
    void GetMachineToolsPointIsFull() override;
    void GetFoodContainer(const FoodData* foodData) override;

    /// The cover of a pan: the grill's, or the stove's by its level.
    std::string GetSkinNameByMachineTools(BaseMachineTools* machineTools) const;
    /// The free pans of the grill (1) and of the stove (2).
    void GetBaseMachineTools1(std::vector<BaseMachineTools*>& machineToolses) const;
    void GetBaseMachineTools2(std::vector<BaseMachineTools*>& machineToolses) const;

private:
    std::string StoveSkin() const;
};

}  // namespace ladle
