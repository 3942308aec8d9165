/*
 * Carries the gem pack window from opening, through a store reply, to closing. InitBuyGem notes
 * the caller, which OnBuyGemCloseClick later reads to choose where the player goes next. A tap on
 * a buy button passes to the shared offer, whose callback ends in OnPurchaseComplete; that method
 * does not look at the window's state, so it works the same with the panel open or closed.
 */
#include "holiday/HalloweenBuyGemPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/InAppPurchase.h"
#include "holiday/HalloweenBuyPropPanel.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenRewardAnimPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "platform_bridge/NimSDK.h"

#include <vector>

namespace ladle {

HalloweenBuyGemPanel* HalloweenBuyGemPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenBuyGemPanel", [] {});
}

void HalloweenBuyGemPanel::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    trans_Background = root.Find("Background");
    engine::Node* window = trans_Background.Get();
    if (!window) return;
    offer.BindShop(*this, *window);
    gemType1 = window->Find("GemItem1/NormalPurchase/GemType");
    gemType2 = window->Find("GemItem2/NormalPurchase/GemType");
}

void HalloweenBuyGemPanel::OnCreate() {
    instance_ = *this;
    Bind();
}

void HalloweenBuyGemPanel::InitBuyGem(CallClass caller) {
    mCallClass = caller;
    // Binding again is harmless, and it makes the references ready even if OnCreate has not run
    // yet.
    Bind();
    GetNode().SetActive(true);
    if (engine::Node* window = trans_Background.Get()) window_.Open(*window);
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckHoldPanel();
    // The packs are read at the first opening; later ones show them as a purchase left them.
    if (filled_) return;
    filled_ = true;
    offer.Fill();
}

void HalloweenBuyGemPanel::OnBuyGemClick(engine::Node& button) {
    if (window_.Closing()) return;
    SoundManager::Instance().Click();
    offer.Buy(
        button, [this] { OnPurchaseComplete(); }, *this);
}

void HalloweenBuyGemPanel::OnPurchaseComplete() {
    NimSDK& sdk = NimSDK::Instance();
    const InAppPurchase* pack = offer.Accept(sdk.result, sdk.type, sdk.sku);
    // A null pack ends the reply here, before anything is granted.
    if (!pack) return;
    const std::vector<engine::Ref<engine::Node>> points = offer.GrantOrigins(pack, gemType1, gemType2);
    // Captures nothing and looks both panels up when it runs, so the grant animation can hold it
    // longer than this panel lives.
    const auto refreshGems = [] {
        HalloweenLevelInfoPanel* info = HalloweenLevelInfoPanel::Instance();
        if (!info || !info->GetNode().ActiveSelf()) return;
        if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->ChangePlayerGem();
    };
    if (HalloweenRewardAnimPanel* grant = HalloweenRewardAnimPanel::Instance()) {
        grant->ChangePropAnim(points, pack->gem_Base, refreshGems, pack->voucher, false);
        // Leaving here keeps the fallback below from granting the same pack a second time.
        return;
    }
    // Without the grant panel the pack is still paid.
    HalloweenRewardAnimPanel::Grant(pack->gem_Base, pack->voucher);
    refreshGems();
}

void HalloweenBuyGemPanel::OnBuyGemCloseClick() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    const CallClass caller = mCallClass;
    // The close may finish after the panel is gone, so the callback holds a reference it can test
    // instead of a bare this.
    engine::Ref<HalloweenBuyGemPanel> self = *this;
    const auto done = [self] {
        if (HalloweenBuyGemPanel* panel = self.Get()) panel->GetNode().SetActive(false);
        if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckHoldPanel();
    };
    if (engine::Node* window = trans_Background.Get())
        window_.Close(*window, done);
    else
        done();
    // Runs as soon as the close has started and does not wait for done, so the booster offer can
    // come up while this window is still going down.
    switch (caller) {
        case CallClass::HalloweenBuyPropPanel:
            if (HalloweenBuyPropPanel* prop = HalloweenBuyPropPanel::Instance()) prop->Reopen();
            break;
        case CallClass::HalloweenLevelInfoPanel:
            if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->ChangePlayerGem();
            break;
    }
}

}  // namespace ladle
