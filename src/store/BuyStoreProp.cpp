/*
 * Runs the store's booster dialog: it handles the buttons, while BoosterPackOffer holds the price
 * and carries out the purchase and PopWindow opens and closes the window. InitBuyProp remembers
 * the store row that asked, so that a purchase can refresh it. The button handlers check Closing
 * first, so a tap during closing neither buys nor closes again.
 */
#include "store/BuyStoreProp.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/Layers.h"
#include "platform_bridge/NimSDK.h"
#include "store/GameStorePanel.h"
#include "store/StoreItem.h"

namespace ladle {

const char* BuyStoreProp::BuyEvent(int propId) {
    const BoosterPackOffer::BuyEvents* events = BoosterPackOffer::BuyEventsOf(propId);
    return events ? events->inStore : nullptr;
}

void BuyStoreProp::OnCreate() {
    offer.Bind(GetNode());
    if (engine::Button* b = offer.btnOk.Get()) window_.Bind(b, *this, [this] { OnOkClick(); });
    if (engine::Button* b = offer.btnClose.Get()) window_.Bind(b, *this, [this] { OnCloseClick(); });
}

void BuyStoreProp::OnFrame(float) {
    // Without this test a revert request seen while the window closes would reach OnCloseClick
    // again on later frames.
    if (window_.Closing()) return;
    if (GameManager::Instance().CheckGameRevert()) OnCloseClick();
}

void BuyStoreProp::InitBuyProp(int id, StoreItem* item) {
    targetItem = item;
    engine::Node& root = GetNode();
    window_.Open(root);
    Layers::Raise(root);
    offer.Fill(id);
}

void BuyStoreProp::ChangePropCount() {
    offer.ShowOwned();
}

void BuyStoreProp::OnOkClick() {
    SoundManager::Instance().Click();
    if (window_.Closing() || !offer.failureProcess) return;
    if (!offer.Affordable()) {
        // The store is switched to its Gem tab before the dialog closes and lifts the mask.
        // Nothing is bought and no purchase event is sent on this path.
        if (GameStorePanel* store = GameStorePanel::Instance()) store->ShowShopPanel(ShopType::Gem);
        HideBuyStoreProp();
        return;
    }
    offer.Buy();
    // The row may have gone since the dialog opened; the purchase stands and just the row's
    // refresh is skipped.
    if (StoreItem* row = targetItem.Get()) row->ChangeShowProp();
    if (const char* event = BuyEvent(offer.propId)) NimSDK::Instance().FireBaseEvent(event, "");
}

void BuyStoreProp::OnCloseClick() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    HideBuyStoreProp();
}

void BuyStoreProp::HideBuyStoreProp() {
    window_.Close(GetNode());
    if (GameStorePanel* store = GameStorePanel::Instance()) store->ChangeStoreMask(false);
}

}  // namespace ladle
