#pragma once
// The hint shown when a special target of a level broke: rings round the spot, the target's icon pulses
// there and the reason drops in above it; then the panel hides and the second-chance offer opens.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "level_screens/TargetHint.h"

namespace ladle {

class GameHintPanel final : public engine::Component, public TargetHint {
public:
    /// The panel under the level's UI manager, or null (logged).
    static GameHintPanel* Instance();
    /// Pauses the level and rings the two world points (the second unless it is the origin). Returns at once;
    /// about 3.6 s later the panel hides and opens the offer for the same failure.
    void ShowGameHintPanel(int failurePercessId, engine::vec3 point1, engine::vec3 point2);
    /// The last hint asked for (0 before any) and its points.
    int lastFailureId = 0;
    engine::vec3 lastPoint1{}, lastPoint2{};

    void OnCreate() override;

private:
    static inline engine::Ref<GameHintPanel> instance_;
};

}  // namespace ladle
