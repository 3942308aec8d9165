/*
 * Sells gem packs in the middle of a level and then sends the player back to where the shortage
 * arose. Opening stores the opener and fills the pack offer; a tap on a pack hands the offer a
 * callback, which reads the store's reply from NimSDK and shows and logs the purchase. The stored
 * opener is used just once, by the close handler, to choose the next panel.
 */
#include "level_screens/BuyGemPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/BuyPropPanel.h"
#include "level_screens/GameLosePanel.h"
#include "platform_bridge/NimSDK.h"
#include "store/PhysicalPanel.h"

namespace ladle {

BuyGemPanel* BuyGemPanel::Instance() {
    return CachedPanel(instance_, GameUIManager::Instance(), "BuyGemPanel", "Get BuyGem Panel Is Null");
}

void BuyGemPanel::OnCreate() {
    engine::Node& root = GetNode();
    offer.BindShop(*this, root);
}

void BuyGemPanel::OnFrame(float) {
    // A revert during the closing is ignored; it would run the close handler again and open the
    // next panel twice.
    if (window_.Closing()) return;
    if (GameManager::Instance().CheckGameRevert()) OnBuyGemCloseClick();
}

void BuyGemPanel::InitBuyGem(Opener from) {
    engine::Node& root = GetNode();
    window_.Open(root);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->SetSiblingIndex(root.SiblingIndex() - 1);
    opener = from;
    offer.Fill();
}

void BuyGemPanel::OnBuyGemClick(engine::Node& button) {
    SoundManager::Instance().Click();
    offer.Buy(
        button, [this] { OnPurchaseComplete(); }, *this);
}

namespace {
void LevelEvent(const char* format, const std::vector<int>& values) {
    NimSDK::Instance().FireBaseEventByParam(format, values);
}
}  // namespace

void BuyGemPanel::OnPurchaseComplete() {
    NimSDK& sdk = NimSDK::Instance();
    // Read before Complete runs, so the box below describes the pack that was on offer even if
    // Complete changes the field.
    const InAppPurchase* pack = offer.mInAppPurechase;
    const std::optional<int> gemNum = offer.Complete(sdk.result, sdk.type, sdk.sku);
    // Without a gem count there is no box, no event, and the first-purchase flag stays set.
    if (!gemNum || !pack) return;
    PruchaseCompleteItem(*pack, *gemNum);
    ShopManager* shop = ShopManager::Instance();
    if (shop && shop->chapter)
        LevelEvent("Level_{0}_{1}_{2}_payusers",
                   {GameManager::Instance().ShopLevel(), shop->chapter->Level, shop->chapter->Orde});
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.FirstPurInShop) {
        // Cleared before the event, so a later purchase does not report a first payment again.
        player.FirstPurInShop = false;
        const int restaurant = GameManager::Instance().OpenedShop();
        const int level = player.GetOpenedLv(restaurant);
        // Finished rounds plus one: with 2 finished, the event carries 3.
        LevelEvent("Level_{0}_{1}_{2}_firstpay", {restaurant, level, player.GetFinishOrde(restaurant, level) + 1});
    }
}

void BuyGemPanel::PruchaseCompleteItem(const InAppPurchase& appPurchase, int gemNum) {
    GemPackOffer::ShowCompleteBoxBeside(GetNode(), appPurchase, gemNum);
}

void BuyGemPanel::OnBuyGemCloseClick() {
    SoundManager::Instance().Close();
    window_.Close(GetNode());
    if (opener == Opener::BuyProp) {
        if (BuyPropPanel* prop = BuyPropPanel::Instance()) prop->PopUpAgain();
        return;
    }
    // From the lives panel, the way back depends on the lives now: at 0 that panel opens again,
    // with 1 or more the lose panel takes over.
    if (PlayerInfo::Instance().Life <= 0) {
        GameUIManager* ui = GameUIManager::Instance();
        if (PhysicalPanel* lives = ui ? ui->GetPanelInstance<PhysicalPanel>("PhysicalPanel") : nullptr)
            lives->InitPhysicalPanel();
    } else if (GameLosePanel* lose = GameLosePanel::Instance()) {
        lose->ActiveGameLose();
    }
}

}  // namespace ladle
