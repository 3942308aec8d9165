/*
 * Sells gem packs over the event HUD and then hands control back to the opener. InitBuyGem stores
 * the opener in PlaneType, and OnBuyGemCloseClick reads it to choose what to show again. A tap on
 * a pack goes through the shared offer to the store, whose reply arrives in OnPurchaseComplete and
 * ends in the purchase-complete box. The window's closing state keeps the back key from closing
 * the panel twice.
 */
#include "event_screens/ActivityBuyGemPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "event_screens/ActivityBuyPropPanel.h"
#include "event_screens/ActivityShopLose.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/CheckpointOverPanel.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Layers.h"
#include "foundation/widgets/UIManagerBase.h"
#include "platform_bridge/NimSDK.h"

namespace ladle {

ActivityBuyGemPanel* ActivityBuyGemPanel::Instance() {
    return CachedPanel(instance_, ActivityUIManager::Instance(), "ActivityBuyGemPanel", "Get BuyGem Panel Is Null");
}

void ActivityBuyGemPanel::OnCreate() {
    engine::Node& root = GetNode();
    offer.BindShop(*this, root);
}

void ActivityBuyGemPanel::OnFrame(float) {
    if (window_.Closing()) return;
    if (GameManager::Instance().CheckGameRevert()) OnBuyGemCloseClick();
}

void ActivityBuyGemPanel::InitBuyGem(int planeType) {
    PlaneType = planeType;
    engine::Node& root = GetNode();
    // Opened from the lose panel, the shop must first move above it; the HUD's index below is
    // taken from the shop's place after that move.
    if (planeType == FromLose)
        if (ActivityShopLose* lose = ActivityShopLose::Instance())
            Layers::MovePanel(root, lose->GetNode().SiblingIndex() + 1);
    window_.Open(root);
    if (ActivityUIManager* ui = ActivityUIManager::Instance()) ui->SetSiblingIndex(root.SiblingIndex() - 1);
    // The packs are read at the first opening; later ones show them as a purchase left them.
    if (filled_) return;
    filled_ = true;
    offer.Fill();
}

void ActivityBuyGemPanel::OnBuyGemClick(engine::Node& button) {
    SoundManager::Instance().Click();
    offer.Buy(
        button, [this] { OnPurchaseComplete(); }, *this);
}

void ActivityBuyGemPanel::OnPurchaseComplete() {
    NimSDK& sdk = NimSDK::Instance();
    // The pack is noted before Complete runs, so the box below does not depend on what Complete
    // leaves selected in the offer.
    const InAppPurchase* pack = offer.mInAppPurechase;
    const std::optional<int> gemNum = offer.Complete(sdk.result, sdk.type, sdk.sku);
    // Without a gem count from Complete, or without a pack, nothing is reported and no box
    // appears.
    if (!gemNum || !pack) return;
    sdk.FireBaseEvent("Magic_BuyGems", "");
    PruchaseCompleteItem(*pack, *gemNum);
}

void ActivityBuyGemPanel::PruchaseCompleteItem(const InAppPurchase& appPurchase, int gemNum) {
    GemPackOffer::ShowCompleteBoxBeside(GetNode(), appPurchase, gemNum);
}

void ActivityBuyGemPanel::OnBuyGemCloseClick() {
    SoundManager::Instance().Close();
    window_.Close(GetNode());
    CheckpointOverPanel* checkpoint = CheckpointOverPanel::Instance();
    if (ActivityUIManager* ui = ActivityUIManager::Instance())
        if (checkpoint) ui->SetSiblingIndex(checkpoint->GetNode().SiblingIndex() - 1);
    // FromLose matches no case, so closing reopens nothing for it.
    switch (PlaneType) {
        case FromCheckpoint:
            if (checkpoint) {
                checkpoint->GetNode().SetActive(true);
                checkpoint->ChangeGemNum();
                AnimTween::WindowPopUp(checkpoint->GetNode());
            }
            break;
        case FromBuyProp:
            // The offer is set up again from the propId it still holds, which also refreshes its
            // gem count after a purchase. It always comes back as a lose offer.
            if (ActivityBuyPropPanel* prop = ActivityBuyPropPanel::Instance())
                prop->InitBuyProp(prop->propId, ReferenceType::GameLose);
            break;
        default:
            break;
    }
}

}  // namespace ladle
