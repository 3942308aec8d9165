#pragma once
// The level driver of event restaurant 104, the dessert parlour: binds its ice-cream counter, pancake griddle,
// milkshake dispensers, boards, topping stations and oven, refills the glasses after a serving and answers the
// event kitchen's food queries.

#include "event_kitchen/ActivityManager.h"

namespace ladle {

class Activity4Manager : public ActivityManager {
public:
    void InitMachineTools() override;
    void SetUp() override;
    void GetAutomaticPoints() override;
    /// The servable plates, then the plates in the bowls and pans; the oven is listed for the burn reset.
    void GetAllFoodDatas() override;
};

}  // namespace ladle
