#include "level_screens/BuyGemPanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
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
    offer.Bind(root);
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
    btnBuyGem1 = Tools::Find<engine::Button>(&root, "GemItem1/btnBuyGem");
    btnBuyGem2 = Tools::Find<engine::Button>(&root, "GemItem2/btnBuyGem");
    if (engine::Button* b = btnClose.Get()) b->onClick.Add(*this, [this] { OnBuyGemCloseClick(); });
    for (engine::Button* b : {btnBuyGem1.Get(), btnBuyGem2.Get()}) {
        if (!b) continue;
        engine::Ref<engine::Node> button = b->GetNode();
        b->onClick.Add(*this, [this, button] {
            if (engine::Node* n = button.Get()) OnBuyGemClick(*n);
        });
    }
}

void BuyGemPanel::OnFrame(float) {
    if (closing_) return;
    if (GameManager::Instance().CheckGameRevert()) OnBuyGemCloseClick();
}

void BuyGemPanel::InitBuyGem(Opener from) {
    engine::Node& root = GetNode();
    engine::Tw::Kill(root);
    closing_ = false;
    root.SetActive(true);
    AnimTween::WindowPopUp(root);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->SetSiblingIndex(root.SiblingIndex() - 1);
    opener = from;
    offer.Fill();
}

void BuyGemPanel::OnBuyGemClick(engine::Node& button) {
    SoundManager::Instance().Click();
    const InAppPurchase* pack = offer.Pick(button);
    if (!pack) return;
    NimSDK::Instance().Purchase(
        PURCHASETYPE::PURCHASETYPE_INAPP, pack->product_Id(), [this] { OnPurchaseComplete(); }, this);
}

namespace {
void LevelEvent(const char* format, std::vector<int> values) {
    NimSDK::Instance().FireBaseEventByParam(format, values);
}
}  // namespace

void BuyGemPanel::OnPurchaseComplete() {
    NimSDK& sdk = NimSDK::Instance();
    const InAppPurchase* pack = offer.mInAppPurechase;
    const std::optional<int> gemNum = offer.Complete(sdk.result, sdk.type, sdk.sku);
    if (!gemNum || !pack) return;
    PruchaseCompleteItem(*pack, *gemNum);
    ShopManager* shop = ShopManager::Instance();
    if (shop && shop->chapter)
        LevelEvent("Level_{0}_{1}_{2}_payusers",
                   {GameManager::Instance().ShopLevel(), shop->chapter->Level, shop->chapter->Orde});
    PlayerInfo& player = PlayerInfo::Instance();
    if (player.FirstPurInShop) {
        player.FirstPurInShop = false;
        const int restaurant = GameManager::Instance().OpenedShop();
        const int level = player.GetOpenedLv(restaurant);
        LevelEvent("Level_{0}_{1}_{2}_firstpay", {restaurant, level, player.GetFinishOrde(restaurant, level) + 1});
    }
}

void BuyGemPanel::PruchaseCompleteItem(const InAppPurchase& appPurchase, int gemNum) {
    // A purchase that completes after the shop closed is granted without the box.
    if (!GetNode().ActiveInHierarchy()) return;
    engine::Node* parent = GetNode().Parent();
    engine::Node* box = parent ? parent->Find("BuyPruchaseComplete") : nullptr;
    if (box) GemPackOffer::ShowCompleteBox(*box, appPurchase, gemNum);
}

void BuyGemPanel::OnBuyGemCloseClick() {
    SoundManager::Instance().Close();
    engine::Node& root = GetNode();
    engine::Tw::Kill(root);
    closing_ = true;
    engine::Ref<engine::Node> self = root;
    AnimTween::WindowPopDown(root, [this, self] {
        engine::Node* node = self.Get();
        if (!node) return;
        closing_ = false;
        node->SetActive(false);
    });
    if (opener == Opener::BuyProp) {
        if (BuyPropPanel* prop = BuyPropPanel::Instance()) prop->PopUpAgain();
        return;
    }
    if (PlayerInfo::Instance().Life <= 0) {
        GameUIManager* ui = GameUIManager::Instance();
        if (PhysicalPanel* lives = ui ? ui->GetPanelInstance<PhysicalPanel>("PhysicalPanel") : nullptr)
            lives->InitPhysicalPanel();
    } else if (GameLosePanel* lose = GameLosePanel::Instance()) {
        lose->ActiveGameLose();
    }
}

}  // namespace ladle
