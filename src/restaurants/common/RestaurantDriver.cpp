#include "restaurants/common/RestaurantDriver.h"

#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"

namespace ladle {

void RestaurantDriver::GetMachineToolsPointIsFull() {
    ShopManager::GetMachineToolsPointIsFull();
    if (machineController1) MachineToolsPointIsFull = machineController1->GetMachineToolsPointIsFull();
}

void RestaurantDriver::GetFoodMatureDatas() {
    ShopManager::GetFoodMatureDatas();
    shopflows::CollectPotPlates(allFoodDatas, {machineController1.Get(), machineController2.Get()});
}

void RestaurantDriver::ShowTimeBackOf(std::initializer_list<BaseMachineTools*> ownStations) {
    const bool showing = shopflows::AnyTimerShowing({machineTools2.Get(), machineTools3.Get(), machineTools4.Get(),
                                                     machineTools5.Get(), machineTools6.Get(), machineTools7.Get(),
                                                     machineTools8.Get(), machineTools9.Get()}) ||
                         shopflows::AnyTimerShowing(ownStations);
    SetTimeBackIsShow(showing);
}

}  // namespace ladle
