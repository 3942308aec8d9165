#include "holiday/HalloweenMenuUIPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

HalloweenMenuUIPanel* HalloweenMenuUIPanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<HalloweenMenuUIPanel>(true);
}

// The holiday hub work fills these: the gem counter, the holiday countdown, the sprint countdown and the
// sprint reward's glow.
void HalloweenMenuUIPanel::ChangePlayerGem() {}
void HalloweenMenuUIPanel::UpdateHolidayBackTime(std::int64_t) {}
void HalloweenMenuUIPanel::UpdateSprintDownTime(int, int) {}
void HalloweenMenuUIPanel::CheckSprintRewardEffectShow() {}

}  // namespace ladle
