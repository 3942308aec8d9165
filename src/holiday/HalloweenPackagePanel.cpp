#include "holiday/HalloweenPackagePanel.h"

#include "holiday/HalloweenUIManager.h"

namespace ladle {

HalloweenPackagePanel* HalloweenPackagePanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenPackagePanel", [] {});
}

void HalloweenPackagePanel::Show() {}

}  // namespace ladle
