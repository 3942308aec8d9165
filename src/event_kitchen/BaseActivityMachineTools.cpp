#include "event_kitchen/BaseActivityMachineTools.h"

namespace ladle {

void BaseActivityMachineTools::StartFirstDrinks() {
    Invoke(
        [this] {
            if (IsActive()) CreateFoodPlate();
        },
        FirstDrinksDelay);
}

}  // namespace ladle
