#include "event_kitchen/Activity3Manager.h"

namespace ladle {

void Activity3Manager::GetAllFoodDatas() {
    EventRestaurantDriver::GetAllFoodDatas();
    // The fryer keeps its batch itself: the burn reset after a continue must reach it too.
    if (machineTools7 && machineTools7->level > 0) allMachineTools.emplace_back(machineTools7.Get());
}

}  // namespace ladle
