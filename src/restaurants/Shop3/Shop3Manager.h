#pragma once
// The level driver of restaurant 3, the charcoal grill: binds its grill, sausage roller, lemonade dispenser,
// boards and trays, crocks, fryer and oyster oven, refills the glasses after a serving, answers the kitchen's
// food queries and puts the boosters and chef skills on its spots, boards, trays and fryer.

#include "restaurants/Shop3/Shop3Station.h"
#include "restaurants/common/RestaurantDriver.h"

namespace ladle {

class Shop3Manager final : public DressedRestaurant<shop3::Dressing> {
public:
    void PropDoubleIntegral(bool doubleIntegral) override;
    void PropThermostat(bool thermostat) override;
    void BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) override;
    void CheckThermostat() override;
    /// The fryer and the oyster oven after the grill and the roller.
    Finishable FinishableMachines() const override;
    void GetFoodMatureDatas() override;
    void GetFoodContainer(const FoodData* foodData) override;

    /// The cover of a spot (the grill's) or of the fryer (by its level).
    std::string GetSkinNameByMachineTools(BaseMachineTools* machineTools) const;
    /// The free spots of the grill, then of the roller.
    void GetBaseMachineTools1(std::vector<BaseMachineTools*>& machineToolses) const;

private:
    /// The fryer's cover at its level; empty above level 3.
    std::string FryerSkin() const;
    /// The fryer is open and no anti-burn buff holds it.
    bool FryerFree() const;
};

}  // namespace ladle
