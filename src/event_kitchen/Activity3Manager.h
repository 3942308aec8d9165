#pragma once
// The level driver of event restaurant 103, which plays restaurant 3's charcoal grill.

#include "event_kitchen/EventRestaurantDriver.h"
#include "restaurants/Shop3/Shop3Station.h"

namespace ladle {

class Activity3Manager : public EventRestaurantDriver<shop3::Dressing> {
public:
    /// The servable plates and those on the spots; the fryer is listed for the burn reset.
    void GetAllFoodDatas() override;
};

}  // namespace ladle
