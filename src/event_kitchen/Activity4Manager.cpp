#include "event_kitchen/Activity4Manager.h"

#include "engine/scene/Node.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop4/Shop4Station.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

void Activity4Manager::InitMachineTools() {
    static const shopflows::MachinePaths paths{
        "IceCream/IceCreamObj",
        "Pancake/PancakeObj",
        {"Drinks/DrinksObj", "IceCreamCompose", "Cream", "Chocolate", "Oven/OvenMachine", "Strawberry_4", "Eggroll",
         "Blueberry", "PancakeCompose"}};
    shopflows::BindMachines(*this, Find("Content"), paths);
}

void Activity4Manager::SetUp() {
    ActivityManager::SetUp();
    shopflows::SetTrashAndMusic(*this, "Shop4_Trash_Open", "Shop4_Trash_Close", "Shop4_Bg");
}

void Activity4Manager::GetAutomaticPoints() {
    ActivityManager::GetAutomaticPoints();
    automaticPoints = shop4::AutomaticPoints(GetNode());
}

void Activity4Manager::GetAllFoodDatas() {
    ActivityManager::GetAllFoodDatas();
    shop4::CollectServable(*this);
    shopflows::CollectPotPlates(allFoodDatas, {machineController1.Get(), machineController2.Get()});
    // The oven keeps its batch itself: the burn reset after a continue must reach it too.
    if (machineTools5 && machineTools5->level > 0) allMachineTools.emplace_back(machineTools5.Get());
}

}  // namespace ladle
