#pragma once
// The level driver of an event restaurant. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

class ActivityManager final : public engine::Component {
public:
    /// The driver of the event level being played, or null.
    static ActivityManager* Instance();
    /// Pauses (true) or resumes the event level.
    void GamePauseRestart(bool pause);
};

}  // namespace ladle
