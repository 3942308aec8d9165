#include "event_kitchen/Activity5Manager.h"

#include "engine/scene/Node.h"
#include "event_kitchen/Activity5Kitchen.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "kitchen/LevelRoutines.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

void Activity5Manager::InitMachineTools() {
    content = Find("Content");
    const engine::Node* root = content.Get();
    machineController1 = Tools::Find<BaseMachineController>(root, "Sugarhawthorn/Hawthorn_raw");
    machineController2 = Tools::Find<BaseMachineController>(root, "Noodles/Noodles_raw");
    const char* const paths[] = {"Drinks/Table",          "Noodles_Finish",        "Noodles_Finish/Point3",
                                 "Noodles_Finish/Point2", "Noodles_Finish/Point1", "NoddlesCompose",
                                 "RoastduckCompose",      "RoastduckFinish",       "Duckworkbench/Point1"};
    engine::Ref<BaseMachineTools>* slots[] = {&machineTools1, &machineTools2, &machineTools3,
                                              &machineTools4, &machineTools5, &machineTools6,
                                              &machineTools7, &machineTools8, &machineTools9};
    for (size_t i = 0; i < std::size(paths); ++i)
        *slots[i] = Tools::Find<BaseMachineTools>(root, paths[i]);
}

void Activity5Manager::InitActivity5MachineTools() {
    const engine::Node* root = content.Get();
    machineControllerDuck = Tools::Find<Activity5MachineController>(root, "Roastduck/Rawduck");
    activity5MachineTools1 = Tools::Find<Activity5MachineTools>(root, "RoastduckFinish/Point1");
    activity5MachineTools2 = Tools::Find<Activity5MachineTools>(root, "RoastduckFinish/Point2");
    activity5MachineTools3 = Tools::Find<Activity5MachineTools>(root, "RoastduckFinish/Point3");
    activity5MachineTools4 = Tools::Find<Activity5MachineTools>(root, "SugarhawthornCompose");
    activity5MachineTools5 = Tools::Find<Activity5MachineTools>(root, "Cuke");
    activity5MachineTools6 = Tools::Find<Activity5MachineTools>(root, "Carota");
    activity5MachineTools7 = Tools::Find<Activity5MachineTools>(root, "Shallot");
    activity5MachineTools8 = Tools::Find<Activity5MachineTools>(root, "Sauce");
    activity5MachineTools9 = Tools::Find<Activity5MachineTools>(root, "Roastduck/Point1");
}

void Activity5Manager::SetUp() {
    ActivityManager::SetUp();
    InitActivity5MachineTools();
    ResourcesManager& resources = ResourcesManager::Instance();
    trashSprites[0] = resources.GetSprite("Shop5_Trash_Open");
    trashSprites[1] = resources.GetSprite("Shop5_Trash_Close");
    // The hawthorn on its stand may be thrown away too, as the noodles and the duck on the bench may.
    CanDropLitterUpgradeIds.push_back(shop5::Hawthorn);
    int level = 0, foodLevel = 0;
    if (machineControllerDuck) {
        GetLevel(*machineControllerDuck, level, foodLevel);
        machineControllerDuck->Init(level, foodLevel);
    }
    for (Activity5MachineTools* station :
         {activity5MachineTools1.Get(), activity5MachineTools2.Get(), activity5MachineTools3.Get(),
          activity5MachineTools4.Get(), activity5MachineTools5.Get(), activity5MachineTools6.Get(),
          activity5MachineTools7.Get(), activity5MachineTools8.Get(), activity5MachineTools9.Get()}) {
        if (!station) continue;
        GetLevel(*station, level, foodLevel);
        station->Init(level, foodLevel);
    }
    SoundManager::Instance().PlayBackSound("Shop5_Bg");
}

void Activity5Manager::CreateFood() {
    if (machineTools1) machineTools1->CreateFoodPlate();
}

void Activity5Manager::GetAutomaticPoints() {
    automaticPoints =
        shopflows::NodesAt(GetNode(), {"Automatic/point0", "Automatic/point1", "Automatic/point2", "Automatic/point3"});
}

void Activity5Manager::GetAllFoodDatas() {
    ActivityManager::GetAllFoodDatas();
    shopflows::CollectServable(allFoodDatas, {{machineTools1.Get(), 1},
                                              {machineTools6.Get(), shop5::HoldingDish},
                                              {machineTools9.Get(), 3},
                                              {machineTools7.Get(), shop5::HoldingDish},
                                              {activity5MachineTools4.Get(), 1}});
}

void Activity5Manager::RetryBurnUp() {
    ActivityManager::RetryBurnUp();
    // The stoves' pots hold food that burns too: the burn reset clears it as well.
    std::vector<engine::Ref<BaseFoodPlate>> potPlates;
    shopflows::CollectPotPlates(potPlates,
                                {machineController1.Get(), machineController2.Get(), machineControllerDuck.Get()});
    level_routines::ResetBurnt(potPlates, {});
}

}  // namespace ladle
