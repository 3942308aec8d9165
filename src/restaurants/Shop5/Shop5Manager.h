#pragma once
// The level driver of restaurant 5, the lantern tea house: binds its tea table, noodle stove, sugar stove, duck
// oven, boards, work bench, plate and bowl rows, topping trays and hawthorn stand, refills the tea after a serving,
// answers the kitchen's food queries and puts the boosters and chef skills on its pots and serving places.

#include "restaurants/common/RestaurantDriver.h"

#include <array>

namespace ladle {

class Shop5MachineController;
class Shop5MachineTools;

class Shop5Manager final : public RestaurantDriver {
public:
    void SetUp() override;
    void InitMachineTools() override;
    void PropDoubleIntegral(bool doubleIntegral) override;
    void PropThermostat(bool thermostat) override;
    void BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) override;
    void CheckThermostat() override;
    /// The duck oven after both stoves.
    Finishable FinishableMachines() const override;
    void GetAutomaticPoints() override;
    void GetAllFoodDatas() override;
    void GetMachineToolsPointIsFull() override;
    void GetHasTimeBackShow() override;
    void GetFoodMatureDatas() override;
    void GetFoodContainer(const FoodData* foodData) override;

    /// Binds the kitchen root and the tea house's own groups and stations.
    void InitShop5MachineTools();
    /// The cover of a pot: the sugar stove's, the noodle stove's by its level or the duck oven's.
    std::string GetSkinNameByMachineTools(BaseMachineTools* machineTools) const;
    /// The free pots of the sugar stove (1), the noodle stove (2) and the duck oven.
    void GetBaseMachineTools1(std::vector<BaseMachineTools*>& machineToolses) const;
    void GetBaseMachineTools2(std::vector<BaseMachineTools*>& machineToolses) const;
    void GetShop5MachineDuck(std::vector<BaseMachineTools*>& machineToolses) const;

private:
    /// The fields of the tea house's own nine stations.
    std::array<engine::Ref<Shop5MachineTools>*, 9> OwnStations();
    std::string NoodleSkin() const;
    /// The double-score marks of the serving places, `missingOnly` skipping places that already carry one.
    void MarkServing(bool missingOnly);
    void CoverAllPots();

    engine::Ref<Shop5MachineController> machineControllerDuck;
    engine::Ref<Shop5MachineTools> shop5MachineTools1, shop5MachineTools2, shop5MachineTools3, shop5MachineTools4,
        shop5MachineTools5, shop5MachineTools6, shop5MachineTools7, shop5MachineTools8, shop5MachineTools9;
    engine::Ref<engine::Node> content;
};

}  // namespace ladle
