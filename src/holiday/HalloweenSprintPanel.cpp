#include "holiday/HalloweenSprintPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

HalloweenSprintPanel* HalloweenSprintPanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<HalloweenSprintPanel>(true);
}

// The holiday sprint work shows the countdown.
void HalloweenSprintPanel::ChangeSprintBackTime(int, int, int) {}

}  // namespace ladle
