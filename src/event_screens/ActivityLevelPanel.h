#pragma once
// The banner with the event level's number at the start of a level; the level stays paused until it has slid
// away.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace ladle {

class ActivityLevelPanel final : public engine::Component {
public:
    /// Seconds the banner stands before it slides away, and the slide.
    static constexpr float StandSeconds = 2;
    static constexpr float SlideSeconds = 0.5f;

    /// The banner under the event HUD, or null (logged).
    static ActivityLevelPanel* Instance();
    /// Shows the banner; when it has gone the level runs.
    void Init();

private:
    engine::Routine SlideAway();

    static inline engine::Ref<ActivityLevelPanel> instance_;
};

}  // namespace ladle
