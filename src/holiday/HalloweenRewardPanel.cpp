#include "holiday/HalloweenRewardPanel.h"

#include "foundation/progress/PlayerInfo.h"
#include "holiday/HalloweenUIManager.h"

#include <utility>

namespace ladle {

HalloweenRewardPanel* HalloweenRewardPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenRewardPanel", [] {});
}

void HalloweenRewardPanel::OnShowPanel(int, const std::string& reward, std::function<void()> finishAction, bool) {
    // Until the pop-up has its own window the reward is granted at once, exactly once.
    PlayerInfo::Instance().GrantReward(reward);
    if (finishAction) std::move(finishAction)();
}

}  // namespace ladle
