#pragma once
// The level driver of event restaurant 104, which plays restaurant 4's dessert parlour.

#include "event_kitchen/EventRestaurantDriver.h"
#include "restaurants/Shop4/Shop4Station.h"

namespace ladle {

class Activity4Manager : public EventRestaurantDriver<shop4::Dressing> {
public:
    /// The servable plates and those in the bowls and pans; the oven is listed for the burn reset.
    void GetAllFoodDatas() override;
};

}  // namespace ladle
