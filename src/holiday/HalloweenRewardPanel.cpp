#include "holiday/HalloweenRewardPanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "holiday/HalloweenRewardAnimPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"

#include <utility>

namespace ladle {

namespace {
constexpr const char* DoubleVideoSwitch = RemoteKey::TwoFreeGems;
}  // namespace

HalloweenRewardPanel* HalloweenRewardPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenRewardPanel", [] {});
}

void HalloweenRewardPanel::OnCreate() {
    instance_ = *this;
    trans_Background = GetNode().Find("Background");
    RewardPopup::OnCreate();
}

engine::Node& HalloweenRewardPanel::PopNode() {
    // Asked for by the first opening, before the activation that creates the pop-up.
    if (!trans_Background) trans_Background = GetNode().Find("Background");
    engine::Node* window = trans_Background.Get();
    return window ? *window : GetNode();
}

void HalloweenRewardPanel::OnShowPanel(int index, const std::string& reward, std::function<void()> finishAction,
                                       bool isShowFlay) {
    IsShowFlay = isShowFlay;
    granted_ = false;
    Open(index, 0, reward, std::move(finishAction));
    // The rays behind the window turn slowly for as long as it is open.
    if (engine::Node* rays = GetNode().Find("Rays"); rays && !raysTurn_) {
        rays->SetLocalRotation(0);
        raysTurn_ =
            engine::Tw::Rotate(*rays, -360, RaysTurnSeconds).SetEase(engine::Ease::Linear).SetLoops(-1).SetOwner(*this);
    }
}

bool HalloweenRewardPanel::ShowsVideoButton() const {
    return NimSDK::Instance().TrygetConfigValue(DoubleVideoSwitch) == "true";
}

void HalloweenRewardPanel::GameRewardAnim(const std::string& reward) {
    if (leaving_) {
        HalloweenRewardAnimPanel::Grant(reward, 0);
        return;
    }
    granted_ = true;
    const std::function<void()> then = finishAction;
    if (HalloweenRewardAnimPanel* anim = HalloweenRewardAnimPanel::Instance()) {
        anim->ChangePropAnim(rewardIcons, reward, then, 0, IsShowFlay);
        return;
    }
    // Without the grant panel the reward is still paid, and the caller still goes on.
    HalloweenRewardAnimPanel::Grant(reward, 0);
    if (then) then();
}

void HalloweenRewardPanel::OnClosed() {
    // A claim with nothing to grant still lets the caller go on; otherwise the grant runs its action.
    if (std::exchange(granted_, false)) return;
    RewardPopup::OnClosed();
}

void HalloweenRewardPanel::PayOnLeaving() {
    if (!HasPendingReward()) return;
    engine::Log::Info("Holiday reward pop-up left open: granting {}", mReward);
    leaving_ = true;
    RewardPopup::OnQuit();
    leaving_ = false;
}

void HalloweenRewardPanel::OnQuit() {
    PayOnLeaving();
}

void HalloweenRewardPanel::OnDestroy() {
    // The scene is ending under the open pop-up, as the game leaves for another scene.
    PayOnLeaving();
}

}  // namespace ladle
