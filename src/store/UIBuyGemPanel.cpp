/*
 * Sells the two gem offers in a pop-up and then returns to whichever panel opened it. InitBuyGem
 * stores the caller, opens the window and fills the offers; a tap hands the purchase to the offer,
 * whose callback leads to OnPurchaseComplete, where the gems and vouchers are granted. mCallClass
 * joins the two ends: it is set on opening, and closing reads it to decide which panel takes over.
 * InitBuyGem must therefore run before any other step, since a stale caller would send the player
 * to the wrong panel.
 */
#include "store/UIBuyGemPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "event_screens/ActivityShopPanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/Layers.h"
#include "menu/DailyTaskRefreshPanel.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/RewardAnimPanel.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "store/GameStorePanel.h"
#include "store/PhysicalPanel.h"
#include "store/UIBuyPropPanel.h"

namespace ladle {

namespace {
constexpr int MenuMaskAlpha = 112;
}  // namespace

UIBuyGemPanel* UIBuyGemPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::UIBuyGemPanel);
}

void UIBuyGemPanel::OnCreate() {
    engine::Node& root = GetNode();
    offer.BindShop(*this, root);
    gemType1 = root.Find("GemItem1/GemType");
    gemType2 = root.Find("GemItem2/GemType");
}

// Closes through the same path as the close button. The Closing check comes first so that a revert
// during the closing animation starts nothing.
void UIBuyGemPanel::OnFrame(float) {
    if (window_.Closing()) return;
    if (GameManager::Instance().CheckGameRevert()) OnBuyGemCloseClick();
}

void UIBuyGemPanel::InitBuyGem(Caller caller) {
    mCallClass = caller;
    engine::Node& root = GetNode();
    window_.Open(root);
    OnTop();
    // Only the event selection needs the dim moved up here; OnBuyGemCloseClick puts it back below
    // that panel for the same caller.
    if (caller == Caller::ActivityShopPanel)
        if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
            mask->PlaceBelow(root);
            mask->ShowMask(MenuMaskAlpha);
        }
    offer.Fill();
}

// The order matters: the panel is raised first and the reward flight after it, so the flight ends
// on top. Swapped, the panel would cover the flying icons.
void UIBuyGemPanel::OnTop() {
    engine::Node& root = GetNode();
    Layers::Raise(root);
    // The grant's icons still fly over the offers they come from.
    if (engine::Node* parent = root.Parent())
        if (engine::Node* flight = parent->Find(MenuPanels::RewardAnimPanel.path)) Layers::Raise(*flight);
}

void UIBuyGemPanel::OnBuyGemClick(engine::Node& button) {
    SoundManager::Instance().Click();
    offer.Buy(
        button, [this] { OnPurchaseComplete(); }, *this);
}

void UIBuyGemPanel::OnPurchaseComplete() {
    NimSDK& sdk = NimSDK::Instance();
    // The offer matches the store's reply to one of its packs. Null means there is nothing to
    // grant, so the method leaves before any flag or counter changes.
    const InAppPurchase* pack = offer.Accept(sdk.result, sdk.type, sdk.sku);
    if (!pack) return;
    const std::vector<engine::Ref<engine::Node>> origins = offer.GrantOrigins(pack, gemType1, gemType2);
    if (mCallClass == Caller::FoodPanelControl) GameManager::Instance().mIsNotEnoughCoin = false;
    RewardAnimPanel* grant = RewardAnimPanel::Instance();
    if (!grant) {
        // Without the flight the goods are still the player's.
        GameManager::Instance().PruchaseCompleteReward(pack->gem_Base, pack->voucher, false);
        return;
    }
    // The callback captures nothing and looks each panel up when it runs, so it holds no pointer
    // to a panel that has gone. The menu bar is refreshed whenever it exists, the store and the
    // event selection only while they are active.
    grant->ChangePropAnim(
        origins, pack->gem_Base,
        [] {
            if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangePlayerGem();
            if (GameStorePanel* store = GameStorePanel::Instance(); store && store->IsActive())
                store->ChangePlayerGem();
            if (ActivityShopPanel* events = ActivityShopPanel::Instance(); events && events->IsActive())
                events->ChangePlayerGem();
        },
        pack->voucher, true);
}

void UIBuyGemPanel::OnBuyGemCloseClick() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    window_.Close(GetNode());
    // The window is already closing here, so each case only brings its own caller back.
    switch (mCallClass) {
        case Caller::UIBuyPropPanel:
            if (UIBuyPropPanel* prop = UIBuyPropPanel::Instance()) {
                prop->GetNode().SetActive(true);
                // Raised again after the booster panel is switched on, so that this window stays
                // above it while it closes.
                OnTop();
                prop->PopUpAgain();
            }
            break;
        case Caller::FoodPanelControl:
            if (ShopInfoPanel* info = ShopInfoPanel::Instance()) info->Show();
            break;
        case Caller::Physical:
            if (PhysicalPanel* lives = PhysicalPanel::Instance()) {
                // With no lives left, the lives panel is set up afresh; with one or more there is
                // nothing to ask for, and it closes too.
                if (PlayerInfo::Instance().Life <= 0)
                    lives->InitPhysicalPanel();
                else
                    lives->OnClosePanel();
            }
            break;
        case Caller::ActivityShopPanel:
            if (ActivityShopPanel* events = ActivityShopPanel::Instance())
                if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->PlaceBelow(events->GetNode());
            break;
        case Caller::DailyTaskRefreshPanel:
            if (DailyTaskRefreshPanel* refresh = DailyTaskRefreshPanel::Instance()) refresh->OnShowPanel({});
            break;
        case Caller::Other:
            break;
    }
}

}  // namespace ladle
