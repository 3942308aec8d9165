#include "event_kitchen/Activity3Manager.h"

#include "engine/scene/Node.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop3/Shop3Station.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

void Activity3Manager::InitMachineTools() {
    static const shopflows::MachinePaths paths{
        "Barbecue/BarbecueObj",
        "Sausage/SausageObj",
        {"Drinks/DrinksObj", "Onion", "Rosemary", "Pepper", "MeatPaste", "Oysters/OystersMachine",
         "FrenchFries/FrenchFriesMachine", "BarbecueCompose", "SausageCompose"}};
    shopflows::BindMachines(*this, Find("Content"), paths);
}

void Activity3Manager::SetUp() {
    ActivityManager::SetUp();
    shopflows::SetTrashAndMusic(*this, "Shop3_Trash_Open", "Shop3_Trash_Close", "Shop3_Bg");
}

void Activity3Manager::GetAutomaticPoints() {
    ActivityManager::GetAutomaticPoints();
    automaticPoints = shop3::AutomaticPoints(GetNode());
}

void Activity3Manager::GetAllFoodDatas() {
    ActivityManager::GetAllFoodDatas();
    shop3::CollectServable(*this);
    shopflows::CollectPotPlates(allFoodDatas, {machineController1.Get(), machineController2.Get()});
    // The fryer keeps its batch itself: the burn reset after a continue must reach it too.
    if (machineTools7 && machineTools7->level > 0) allMachineTools.emplace_back(machineTools7.Get());
}

}  // namespace ladle
