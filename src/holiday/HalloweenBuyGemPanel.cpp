#include "holiday/HalloweenBuyGemPanel.h"

#include "holiday/HalloweenUIManager.h"

namespace ladle {

HalloweenBuyGemPanel* HalloweenBuyGemPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenBuyGemPanel", [] {});
}

void HalloweenBuyGemPanel::InitBuyGem(CallClass) {}

}  // namespace ladle
