#include "holiday/HalloweenHelpPanel.h"

#include "holiday/HalloweenUIManager.h"

namespace ladle {

HalloweenHelpPanel* HalloweenHelpPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenHelpPanel", [] {});
}

void HalloweenHelpPanel::Show() {}

}  // namespace ladle
