/*
 * Delays a drink machine's first cups and rechecks that the station is active when the delay ends.
 */
#include "event_kitchen/BaseActivityMachineTools.h"

#include "kitchen/KitchenLevel.h"

namespace ladle {

void BaseActivityMachineTools::StartFirstDrinks() {
    // The tutorial is checked once, at this call, so a skipped first pour is not queued for later.
    if (const KitchenLevel* kitchen = KitchenLevel::Current();
        firstDrinksAfterTutorial && kitchen && kitchen->TutorialRunning())
        return;
    Invoke(
        [this] {
            if (IsActive()) CreateFoodPlate();
        },
        FirstDrinksDelay);
}

}  // namespace ladle
