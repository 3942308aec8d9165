#include "menu/RewardPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MessageDialog.h"
#include "menu/RewardAnimPanel.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"

#include <utility>

namespace ladle {

namespace {

constexpr const char* DoubleVideoSwitch = RemoteKey::TwoFreeGems;
constexpr const char* DoubleVideoEvent = "Ad_Reward_2FreeGems_";
constexpr int NoVideoText = 8993;

}  // namespace

RewardPanel* RewardPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::RewardPanel);
}

void RewardPanel::OnShowPanel(int index, int type, const std::string& reward, std::function<void()> finishAction,
                              bool isShowFlay) {
    if (ParseReward(reward).empty()) {
        // Nothing to hand out: no pop-up and no grant, and the caller goes on as after a claim.
        engine::Log::Warning("Reward pop-up asked to show an empty reward (type {})", type);
        if (finishAction) finishAction();
        return;
    }
    IsShowFlay = isShowFlay;
    Open(index, type, reward, std::move(finishAction));
}

void RewardPanel::OnShowPanel(std::function<void()> onComplete) {
    GetNode().SetActive(true);
    MaskBelow();
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    AnimTween::WindowPopUp(GetNode(), std::move(onComplete));
}

void RewardPanel::MaskBelow() {
    GameMaskPanel* mask = GameMaskPanel::Instance();
    if (!mask) return;
    mask->PlaceBelow(GetNode());
    mask->ShowMask(GameMaskPanel::StandardAlpha);
}

void RewardPanel::DimForOpening(int index, int type) {
    if (index != -1 && type != TypeGiftBox) {
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        MaskBelow();
    } else if (type == TypeSignIn) {
        // Over the sign-in: dimmed, but the bar's edges stay where the sign-in put them.
        MaskBelow();
    }
}

void RewardPanel::UndimForClosing(bool isHoldPanel) {
    holdOnClose_ = isHoldPanel;
    if (!isHoldPanel) return;
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
}

void RewardPanel::OnClosed() {
    if (!holdOnClose_) return;
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
}

bool RewardPanel::HoldOnClaim() {
    switch (mType) {
        case TypeEventProgress:
            if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
            return false;
        case TypeSprintGift:
        case TypeGiftBox:
            return false;
        default:
            // Free gems keep the mask only when the store opened them; the store does not do that yet.
            return true;
    }
}

bool RewardPanel::ShowsVideoButton() const {
    return NimSDK::Instance().TrygetConfigValue(DoubleVideoSwitch) == "true";
}

void RewardPanel::VideoEvent(std::string_view stage) {
    NimSDK::Instance().FireBaseAdsEvent(std::string(DoubleVideoEvent) + std::string(stage), true);
}

void RewardPanel::GameRewardAnim(const std::string& reward) {
    const int type = mType;
    const std::function<void()> then = finishAction;
    engine::Ref<RewardPanel> self = *this;
    auto followUp = [self, type, then] {
        if (RewardPanel* panel = self.Get())
            panel->AfterGrant(type, then);
        else if (then)
            then();
    };
    if (RewardAnimPanel* anim = RewardAnimPanel::Instance()) {
        anim->ChangePropAnim(rewardIcons, reward, std::move(followUp), 0, IsShowFlay);
        return;
    }
    // Without the animation the reward is still paid, and the caller still goes on.
    PlayerInfo::Instance().GrantReward(reward);
    followUp();
}

void RewardPanel::AfterGrant(int type, const std::function<void()>& then) {
    if (then) then();
    MainMenuPanel* bar = MainMenuPanel::Instance();
    if (!bar) return;
    bar->ChangePlayerGem();
    if (type == TypeFreeGems) return;
    bar->ChangePlayerCoin();
    // The sign-in opened on its own lets the bar's edges come back now.
    if (type == TypeSignIn) bar->CheckHoldPanel();
}

void RewardPanel::OnNoVideo() {
    engine::Ref<RewardPanel> self = *this;
    AnimTween::WindowPopDown(GetNode(), [self] {
        if (RewardPanel* panel = self.Get()) panel->GetNode().SetActive(false);
    });
    // Closing the notice brings the pop-up back as it was.
    if (MessageDialog* dialog = MessageDialog::Instance())
        dialog->ShowDialog(DialogType::TYPEONE, MessageDialog::RewardPanelType,
                           GameData::Instance().GetLanguage(NoVideoText));
}

void RewardPanel::OnVideoAborted() {
    ForfeitPending();
    if (mType == TypeFreeGems) {
        if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
        OnClosePanel(false);
        return;
    }
    OnClosePanel(true);
}

}  // namespace ladle
