#include "store/BuyStoreProp.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/AnimTween.h"
#include "platform_bridge/NimSDK.h"
#include "store/GameStorePanel.h"
#include "store/StoreItem.h"

namespace ladle {

const char* BuyStoreProp::BuyEvent(int propId) {
    switch (propId) {
        case 11:
            return "prop4_shop_buy";
        case 12:
            return "prop5_shop_buy";
        case 13:
            return "prop6_shop_buy";
        case 14:
            return "prop7_shop_buy";
        case 21:
            return "prop3_shop_buy";
        case 22:
            return "prop2_shop_buy";
        case 23:
            return "prop1_shop_buy";
        default:
            return nullptr;
    }
}

void BuyStoreProp::OnCreate() {
    offer.Bind(GetNode());
    if (engine::Button* b = offer.btnOk.Get()) b->onClick.Add(*this, [this] { OnOkClick(); });
    if (engine::Button* b = offer.btnClose.Get()) b->onClick.Add(*this, [this] { OnCloseClick(); });
}

void BuyStoreProp::OnFrame(float) {
    if (closing_) return;
    if (GameManager::Instance().CheckGameRevert()) OnCloseClick();
}

void BuyStoreProp::InitBuyProp(int id, StoreItem* item) {
    targetItem = item;
    engine::Node& root = GetNode();
    engine::Tw::Kill(root);
    closing_ = false;
    root.SetActive(true);
    root.SetAsLastSibling();
    AnimTween::WindowPopUp(root);
    offer.Fill(id);
}

void BuyStoreProp::ChangePropCount() {
    offer.ShowOwned();
}

void BuyStoreProp::OnOkClick() {
    SoundManager::Instance().Click();
    if (closing_ || !offer.failureProcess) return;
    if (!offer.Affordable()) {
        if (GameStorePanel* store = GameStorePanel::Instance()) store->ShowShopPanel(ShopType::Gem);
        HideBuyStoreProp();
        return;
    }
    offer.Buy();
    if (StoreItem* row = targetItem.Get()) row->ChangeShowProp();
    if (const char* event = BuyEvent(offer.propId)) NimSDK::Instance().FireBaseEvent(event, "");
}

void BuyStoreProp::OnCloseClick() {
    if (closing_) return;
    SoundManager::Instance().Close();
    HideBuyStoreProp();
}

void BuyStoreProp::HideBuyStoreProp() {
    engine::Node& root = GetNode();
    engine::Tw::Kill(root);
    closing_ = true;
    engine::Ref<engine::Node> self = root;
    AnimTween::WindowPopDown(root, [this, self] {
        if (engine::Node* n = self.Get()) {
            closing_ = false;
            n->SetActive(false);
        }
    });
    if (GameStorePanel* store = GameStorePanel::Instance()) store->ChangeStoreMask(false);
}

}  // namespace ladle
