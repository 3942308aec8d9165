#pragma once
// The customers of a restaurant level. Only what the tutorial asks is here so far.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <string>

namespace ladle {

class GuestManager : public engine::Component {
public:
    /// The customer manager of the current scene, or null outside a level.
    static GuestManager* Instance();

    /// Where the tutorial's circle goes for a customer's seat (from 1).
    engine::vec3 GetTargetPoint(int customerIndex);
    /// Brings in the tutorial's customers at the listed seats, one a frame.
    engine::Routine SpawnGuideCustomer(std::string customer);
};

}  // namespace ladle
