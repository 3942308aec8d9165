#include "holiday/HalloweenSprintPanel.h"

#include "holiday/HalloweenUIManager.h"

namespace ladle {

HalloweenSprintPanel* HalloweenSprintPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenSprintPanel", [] {});
}

void HalloweenSprintPanel::InitPanel() {}
void HalloweenSprintPanel::ChangeSprintBackTime(int, int, int) {}

}  // namespace ladle
