#include "holiday/HalloweenTrophyPanel.h"

#include "holiday/HalloweenUIManager.h"

namespace ladle {

HalloweenTrophyPanel* HalloweenTrophyPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenTrophyPanel", [] {});
}

void HalloweenTrophyPanel::Show() {}

}  // namespace ladle
