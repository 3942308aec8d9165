#pragma once
// The level driver of event restaurant 1, which plays restaurant 1's café.

#include "event_kitchen/EventRestaurantDriver.h"
#include "restaurants/Shop1Kitchen.h"

namespace ladle {

class Activity1Manager final : public EventRestaurantDriver<shop1::Dressing> {};

}  // namespace ladle
