#include "holiday/HalloweenThroughPanel.h"

#include "holiday/HalloweenUIManager.h"

namespace ladle {

HalloweenThroughPanel* HalloweenThroughPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenThroughPanel", [] {});
}

// Until the panel has its look it closes as soon as it opens.
void HalloweenThroughPanel::Show(std::function<void()> closed) {
    if (closed) closed();
}

}  // namespace ladle
