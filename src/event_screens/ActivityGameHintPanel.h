#pragma once
// The hint of an event level whose special target broke (13 food burnt, 14 food thrown away, 15 a customer
// left): it pauses the level, rings the spots and shows the target's icon and reason, then hands over to the
// event continue offer of the same failure.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "level_screens/TargetHint.h"

namespace ladle {

class ActivityGameHintPanel final : public engine::Component, public TargetHint {
public:
    /// The panel under the event HUD, or null (logged).
    static ActivityGameHintPanel* Instance();
    /// Pauses the level and rings the world points (the second unless it is the origin); about 3.6 s later the
    /// panel hides and the continue offer of `failurePercessId` opens.
    void ShowGameHintPanel(int failurePercessId, engine::vec3 point1, engine::vec3 point2);

private:
    void OnCreate() override;
    static inline engine::Ref<ActivityGameHintPanel> instance_;
};

}  // namespace ladle
