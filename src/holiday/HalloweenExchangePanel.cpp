#include "holiday/HalloweenExchangePanel.h"

#include "holiday/HalloweenUIManager.h"

namespace ladle {

HalloweenExchangePanel* HalloweenExchangePanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenExchangePanel", [] {});
}

void HalloweenExchangePanel::Show() {}

}  // namespace ladle
