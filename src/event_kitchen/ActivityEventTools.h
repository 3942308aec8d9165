#pragma once
// The event kitchen's larger tap areas over plates and machines. They pass taps on exactly as the restaurant
// kitchen's areas do (kitchen/SendEvent.h); the event scenes name them as their own.

#include "kitchen/SendEvent.h"

namespace ladle {

/// Over a row of numbered slots: the ready plate on "Point1" first, then "Point2", then "Point3".
class ActivityEventClick final : public SendEventClick {};

/// Over one slot: the first ready plate among its children.
class ActivityEventTarget final : public SendEventTarget {};

/// Stands for one machine under its parent, drawn with that machine's picture once the machine has its row.
class ActivityEventTools final : public SendEventTools {};

/// Over several machines: the first of them with no plate yet.
class ActivityEventShop5Tools final : public SendEventShop5Tools {};

}  // namespace ladle
