#pragma once
// The level driver of event restaurant 103, the charcoal grill: binds its grill, sausage roller, lemonade
// dispenser, crocks, oyster oven, fryer, boards and trays, refills the glasses after a serving and answers the
// event kitchen's food queries.

#include "event_kitchen/ActivityManager.h"

namespace ladle {

class Activity3Manager : public ActivityManager {
public:
    void InitMachineTools() override;
    void SetUp() override;
    void GetAutomaticPoints() override;
    /// The servable plates, then the plates on the spots; the fryer is listed for the burn reset.
    void GetAllFoodDatas() override;
};

}  // namespace ladle
