/*
 * Extends the shared event start-up with one kitchen's own stations and pot group. The base SetUp
 * calls InitMachineTools, which finds the "Content" node, and the steps that follow bind the duck
 * oven and the nine stations beneath that node, so the base call has to come first. The food list
 * and the burn reset are built the same way: the base version runs, then this kitchen's extras are
 * added.
 */
#include "event_kitchen/Activity5Manager.h"

#include "engine/scene/Node.h"
#include "event_kitchen/Activity5Kitchen.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "kitchen/LevelRoutines.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

// Gives the addresses of the fields, not copies, so that a binder can fill the fields themselves.
// The pointers are good only as long as this manager lives.
std::array<engine::Ref<Activity5MachineTools>*, 9> Activity5Manager::OwnStations() {
    return {&activity5MachineTools1, &activity5MachineTools2, &activity5MachineTools3,
            &activity5MachineTools4, &activity5MachineTools5, &activity5MachineTools6,
            &activity5MachineTools7, &activity5MachineTools8, &activity5MachineTools9};
}

void Activity5Manager::InitMachineTools() {
    content = Find("Content");
    shopflows::BindMachines(*this, content.Get(), shop5::Dressing::MachinePaths());
}

void Activity5Manager::InitActivity5MachineTools() {
    shop5::BindOwnMachines(content.Get(), machineControllerDuck, OwnStations());
}

void Activity5Manager::SetUp() {
    ActivityManager::SetUp();
    InitActivity5MachineTools();
    shopflows::SetTrashAndMusic(*this, shop5::Dressing::TrashOpen, shop5::Dressing::TrashClosed, nullptr);
    // The hawthorn on its stand may be thrown away too, as the noodles and the duck on the bench may.
    CanDropLitterUpgradeIds.push_back(shop5::Hawthorn);
    shop5::SetUpOwnMachines(*this, machineControllerDuck, OwnStations());
    SoundManager::Instance().PlayBackSound(shop5::Dressing::Music);
}

void Activity5Manager::GetAutomaticPoints() {
    automaticPoints =
        shopflows::NodesAt(GetNode(), {"Automatic/point0", "Automatic/point1", "Automatic/point2", "Automatic/point3"});
}

void Activity5Manager::GetAllFoodDatas() {
    ActivityManager::GetAllFoodDatas();
    // Must follow the base call, which empties the lists; added earlier, these entries would be
    // wiped.
    shop5::Dressing::ListServable(*this, activity5MachineTools4.Get());
}

void Activity5Manager::RetryBurnUp() {
    ActivityManager::RetryBurnUp();
    // The stoves' pots hold food that burns too: the burn reset clears it as well.
    std::vector<engine::Ref<BaseFoodPlate>> potPlates;
    shopflows::CollectPotPlates(potPlates,
                                {machineController1.Get(), machineController2.Get(), machineControllerDuck.Get()});
    // The pots get a second reset with no machines, since the base reset has already passed over
    // allMachineTools.
    level_routines::ResetBurnt(potPlates, {});
}

}  // namespace ladle
