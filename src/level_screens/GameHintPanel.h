#pragma once
// The hint shown when a special target of a level broke, before the second-chance offer.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ladle {

class GameHintPanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static GameHintPanel* Instance();
    /// Pauses the level and rings the two world points (the second unless it is the origin).
    void ShowGameHintPanel(int failurePercessId, engine::vec3 point1, engine::vec3 point2);
    /// The last hint asked for (0 before any) and its points, for the level's tests until the panel is built.
    int lastFailureId = 0;
    engine::vec3 lastPoint1{}, lastPoint2{};

private:
    static inline engine::Ref<GameHintPanel> instance_;
};

}  // namespace ladle
