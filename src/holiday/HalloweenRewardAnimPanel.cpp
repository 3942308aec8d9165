#include "holiday/HalloweenRewardAnimPanel.h"

#include "holiday/HalloweenUIManager.h"

namespace ladle {

HalloweenRewardAnimPanel* HalloweenRewardAnimPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenRewardAnimPanel", [] {});
}

void HalloweenRewardAnimPanel::ChangePropAnim(const std::vector<engine::Ref<engine::Node>>&, const std::string&,
                                              std::function<void()>, int, bool) {}

}  // namespace ladle
