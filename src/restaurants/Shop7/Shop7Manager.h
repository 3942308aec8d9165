#pragma once
// The level driver of restaurant 7, the bistro: binds its grill, range, fountain, crocks, counters, lemon station,
// oven and slicer, starts the oven and the slicer after the rest of the kitchen, refills the glasses after a
// serving, answers the kitchen's food queries and puts the boosters and chef skills on its pans, counters and oven.

#include "restaurants/Shop7/Shop7Kitchen.h"
#include "restaurants/common/RestaurantDriver.h"

namespace ladle {

class Shop7Manager final : public DressedRestaurant<shop7::Dressing> {
public:
    void SetUp() override;
    void InitMachineTools() override;
    void PropDoubleIntegral(bool doubleIntegral) override;
    void PropThermostat(bool thermostat) override;
    void BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) override;
    void CheckThermostat() override;
    /// The oven and the lemonade machine after both pot groups.
    Finishable FinishableMachines() const override;
    void GetHasTimeBackShow() override;
    void GetFoodMatureDatas() override;
    void GetFoodContainer(const FoodData* foodData) override;

    /// The cover of a pan of the grill or the range, or of the oven.
    std::string GetSkinNameByMachineTools(BaseMachineTools* machineTools) const;
    /// The free candidates of the anti-burn buff: the grill's pans (1), the range's (2), the oven (3).
    void GetBaseMachineTools1(std::vector<BaseMachineTools*>& machineToolses) const;
    void GetBaseMachineTools2(std::vector<BaseMachineTools*>& machineToolses) const;
    void GetBaseMachineTools3(std::vector<BaseMachineTools*>& machineToolses) const;

    engine::Ref<BaseMachineTools> OvenMachineTools, LemonMachineTools;

private:
    /// The oven takes part in covers and buffs once it is started at level 1 or more.
    bool OvenOpen() const;
    /// The thermostat covers on every open pan and the oven that has none yet.
    void CoverMachines();
};

}  // namespace ladle
