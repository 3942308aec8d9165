#include "holiday/HalloweenSignPanel.h"

#include "holiday/HalloweenUIManager.h"

namespace ladle {

HalloweenSignPanel* HalloweenSignPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenSignPanel", [] {});
}

void HalloweenSignPanel::Show() {}

}  // namespace ladle
