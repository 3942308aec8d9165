#pragma once
// The level driver of restaurant 6, the izakaya: binds its sake bar, rice stove, tempura fryer, soup stove,
// boards and topping boxes, refills the flasks after a serving, answers the kitchen's food queries and puts the
// boosters and chef skills on its pots and boards.

#include "restaurants/Shop6/Shop6Kitchen.h"
#include "restaurants/common/RestaurantDriver.h"

namespace ladle {

class Shop6Manager final : public DressedRestaurant<shop6::Dressing> {
public:
    void SetUp() override;
    void InitMachineTools() override;
    void PropDoubleIntegral(bool doubleIntegral) override;
    void PropThermostat(bool thermostat) override;
    void BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) override;
    void CheckThermostat() override;
    /// The third pot group after the first two.
    Finishable FinishableMachines() const override;
    /// The dressing's plates, then the tempura board's.
    void GetAllFoodDatas() override;
    void GetFoodMatureDatas() override;
    void GetFoodContainer(const FoodData* foodData) override;

    /// The cover of a pot by its group.
    std::string GetSkinNameByMachineTools(BaseMachineTools* machineTools) const;
    /// The free pots of the rice stove (1), the tempura fryer (2) and the soup stove (3).
    void GetBaseMachineTools1(std::vector<BaseMachineTools*>& machineToolses) const;
    void GetBaseMachineTools2(std::vector<BaseMachineTools*>& machineToolses) const;
    void GetBaseMachineTools3(std::vector<BaseMachineTools*>& machineToolses) const;

private:
    /// The marks and covers the boosters already chosen owe to the machines started after the level began.
    void CatchUpBoosters();
    void CoverAll();

    engine::Ref<Shop6MachineController> shop6MachineController;
    engine::Ref<BaseMachineTools> shop6MachineTools;
};

}  // namespace ladle
