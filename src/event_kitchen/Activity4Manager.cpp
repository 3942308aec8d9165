#include "event_kitchen/Activity4Manager.h"

namespace ladle {

void Activity4Manager::GetAllFoodDatas() {
    EventRestaurantDriver::GetAllFoodDatas();
    // The oven keeps its batch itself: the burn reset after a continue must reach it too.
    if (machineTools5 && machineTools5->level > 0) allMachineTools.emplace_back(machineTools5.Get());
}

}  // namespace ladle
