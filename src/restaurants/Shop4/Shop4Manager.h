#pragma once
// The level driver of restaurant 4, the dessert parlour: binds its dispensers, ice-cream counter, pancake
// griddle, boards, topping stations and oven, refills the milkshakes after a serving, answers the kitchen's food
// queries and puts the boosters and chef skills on its bowls, pans, boards and oven.

#include "restaurants/Shop4/Shop4Station.h"
#include "restaurants/common/RestaurantDriver.h"

namespace ladle {

class Shop4Manager final : public DressedRestaurant<shop4::Dressing> {
public:
    void PropDoubleIntegral(bool doubleIntegral) override;
    void PropThermostat(bool thermostat) override;
    void BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) override;
    void CheckThermostat() override;
    /// The oven after the bowls and the pans.
    Finishable FinishableMachines() const override;
    void GetFoodMatureDatas() override;
    void GetFoodContainer(const FoodData* foodData) override;

    /// The cover of a bowl, a pan or the oven; empty for anything else.
    std::string GetSkinNameByMachineTools(BaseMachineTools* machineTools) const;

private:
    /// The candidates of the anti-burn buff: free bowls and pans (pans first when `pansFirst`), then the oven.
    std::vector<BaseMachineTools*> ThermostatCandidates(bool pansFirst) const;
    bool OvenTakesBuff() const;
    std::string PanSkin() const;
};

}  // namespace ladle
