#pragma once
// A machine group of an event restaurant: the ordinary group, whose pots' rows and settlement come from the
// event driver.

#include "kitchen/BaseMachineController.h"

namespace ladle {

class BaseActivityMachineController : public BaseMachineController {};

}  // namespace ladle
