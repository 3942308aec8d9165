/*
 * Adds the machines a restaurant names to what ShopManager already does, calling the base version
 * first in each override. FinishableMachines is the shared source for both the check and the
 * skill, so overriding that one method keeps them in agreement about which machines count. The
 * other queries leave their results in the driver's fields.
 */
#include "restaurants/common/RestaurantDriver.h"

#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"

#include <algorithm>

namespace ladle {

void RestaurantDriver::CheckImmediateCompletion() {
    ShopManager::CheckImmediateCompletion();
    const Finishable machines = FinishableMachines();
    isCheckImmediateCompletion =
        std::any_of(machines.groups.begin(), machines.groups.end(),
                    [](BaseMachineController* group) { return group && group->JudgeFoodProduction(); }) ||
        std::any_of(machines.timed.begin(), machines.timed.end(),
                    [](BaseMachineTools* machine) { return machine && machine->JudgeToolsProduction(); }) ||
        (machineTools1 && machineTools1->JudgeFoodProduction());
}

void RestaurantDriver::BuffImmediateCompletion(const std::string& skillIcon, int targetCount) {
    ShopManager::BuffImmediateCompletion(skillIcon, targetCount);
    const Finishable machines = FinishableMachines();
    // What each call returns is passed on as the count still to spend. With targetCount 3, if the
    // first group returns 1, the next machine is asked for 1; at 0 the rest are skipped.
    int left = targetCount;
    for (BaseMachineController* group : machines.groups)
        if (left > 0 && group) left = group->ImmediateCompletion(skillIcon, left);
    for (BaseMachineTools* machine : machines.timed)
        if (left > 0 && machine) left = machine->ImmediateTools(skillIcon, left);
    if (left > 0 && machineTools1) machineTools1->ImmediateCompletion(skillIcon, left);
}

void RestaurantDriver::GetMachineToolsPointIsFull() {
    ShopManager::GetMachineToolsPointIsFull();
    // Without a first group the flag stays as the base call left it.
    if (machineController1) MachineToolsPointIsFull = machineController1->GetMachineToolsPointIsFull();
}

void RestaurantDriver::GetFoodMatureDatas() {
    ShopManager::GetFoodMatureDatas();
    shopflows::CollectPotPlates(allFoodDatas, {machineController1.Get(), machineController2.Get()});
}

void RestaurantDriver::ShowTimeBackOf(std::initializer_list<BaseMachineTools*> ownStations) {
    // The restaurant's own stations are asked only when none of the shared ones shows a timer, as
    // one is enough.
    const bool showing = shopflows::AnyTimerShowing({machineTools2.Get(), machineTools3.Get(), machineTools4.Get(),
                                                     machineTools5.Get(), machineTools6.Get(), machineTools7.Get(),
                                                     machineTools8.Get(), machineTools9.Get()}) ||
                         shopflows::AnyTimerShowing(ownStations);
    SetTimeBackIsShow(showing);
}

}  // namespace ladle
