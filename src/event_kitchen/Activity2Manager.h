#pragma once
// The level driver of event restaurant 2, which plays restaurant 2's burger diner.

#include "event_kitchen/EventRestaurantDriver.h"
#include "restaurants/Shop2/Shop2Kitchen.h"

namespace ladle {

class Activity2Manager final : public EventRestaurantDriver<shop2::Dressing> {};

}  // namespace ladle
