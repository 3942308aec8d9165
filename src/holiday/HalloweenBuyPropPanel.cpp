#include "holiday/HalloweenBuyPropPanel.h"

#include "holiday/HalloweenUIManager.h"

namespace ladle {

HalloweenBuyPropPanel* HalloweenBuyPropPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenBuyPropPanel", [] {});
}

void HalloweenBuyPropPanel::InitBuyProp(int) {}

}  // namespace ladle
