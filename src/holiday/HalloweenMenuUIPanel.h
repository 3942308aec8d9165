#pragma once
// The holiday hub's panel. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

#include <cstdint>

namespace ladle {

class HalloweenMenuUIPanel final : public engine::Component {
public:
    /// The hub panel of the holiday scene, or null outside it.
    static HalloweenMenuUIPanel* Instance();

    void ChangePlayerGem();
    void UpdateHolidayBackTime(std::int64_t seconds);
    void UpdateSprintDownTime(int hour, int min);
    void CheckSprintRewardEffectShow();
};

}  // namespace ladle
