#pragma once
// The holiday sprint panel. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class HalloweenSprintPanel final : public engine::Component {
public:
    /// The sprint panel of the holiday scene, or null outside it.
    static HalloweenSprintPanel* Instance();

    void ChangeSprintBackTime(int hour, int min, int second);
};

}  // namespace ladle
