/*
 * Shows the growth fund's rows, sells the fund and grants its goods. The rows are made once, in
 * OnCreate; later openings and the purchase only refresh them. PlayerInfo's IsBuyFund decides
 * whether the buy button shows and where the list sits. BuyMe passes the purchase to NimSDK, whose
 * callback checks the reported result before it sets that flag, refreshes the rows and starts the
 * grant. Closing hands control back to the menu once the window's animation is done.
 */
#include "store/GrowthFundPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/InAppPurchase.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuPopUp.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardAnimPanel.h"
#include "platform_bridge/NimSDK.h"
#include "store/FundItem.h"

#include <fmt/format.h>

namespace ladle {

namespace {
/// The row template; named apart from the row's component, which an element of that name would build.
constexpr const char* RowTemplate = "FundRow";
engine::Ref<GrowthFundPanel> _instance;
/// Where the list's middle sits below the panel's: above the buy button, or, once bought, in the room it leaves.
constexpr float ListYWithBuy = -20;
constexpr float ListYBought = -60;
}  // namespace

GrowthFundPanel* GrowthFundPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::GrowthFundPanel);
}

void GrowthFundPanel::OnCreate() {
    engine::Node& root = GetNode();
    BtnClose = Tools::Find<engine::Button>(&root, "Close");
    BtnBuy = Tools::Find<engine::Button>(&root, "Buy");
    txt_BtnBuy = Tools::Find<engine::Text>(&root, "Buy/Text");
    Content = root.Find("ScrollView/Viewport/Content");
    // Can be null when the table has no such product; the price, the purchase and its callback
    // each check for it.
    AppPurchase = GameData::Instance().GetAppPurchaseBy(FundVoucher);
    if (engine::Button* b = BtnClose.Get()) window_.Bind(b, *this, [this] { OnClose(); });
    if (engine::Button* b = BtnBuy.Get()) window_.Bind(b, *this, [this] { BuyMe(); });
    if (engine::Text* t = txt_BtnBuy.Get(); t && AppPurchase) t->SetText(AppPurchase->ShowPriceStr());
    engine::Node* list = Content.Get();
    if (!list) return;
    // Static and so shared by all rows: it is zeroed before each pass over them, here and in
    // RefreshRows, or the pass would start from what the last one left.
    FundItem::ConditionPosX = 0;
    for (const FundData* row : GameData::Instance().GetFundDatas()) {
        if (!row) continue;
        engine::Node* copy = ResourcesManager::Instance().GetObject(RowTemplate);
        // Without the template no later row could be made either, so the loop ends.
        if (!copy) break;
        copy->SetName(fmt::format("Item{}", row->id));
        // The row joins the list before Init, which is given the list as well.
        copy->SetParent(list);
        copy->SetLocalRotation(0);
        copy->SetLocalScale(engine::vec3(1, 1, 1));
        if (FundItem* item = copy->Get<FundItem>()) item->Init(*row, list);
    }
}

void GrowthFundPanel::OnEnable() {
    RefreshRows();
}

void GrowthFundPanel::RefreshRows() {
    engine::Node* list = Content.Get();
    if (!list) return;
    FundItem::ConditionPosX = 0;
    // Puts the list back to its start, undoing any scrolling from the last visit.
    list->SetLocalPosition(engine::vec3(0, 0, 0));
    // Children without a FundItem are passed over.
    for (const auto& child : list->Children())
        if (FundItem* item = child->Get<FundItem>()) item->refulsh();
}

void GrowthFundPanel::Show() {
    engine::Node& root = GetNode();
    OpenOverMask(window_, root, GameMaskPanel::StandardAlpha);
    // Read at each opening, so a fund bought earlier shows without its button.
    ShowBuy(!PlayerInfo::Instance().IsBuyFund);
    // Written again although OnCreate did so, so that a price text changed since then is picked
    // up.
    if (engine::Text* t = txt_BtnBuy.Get(); t && AppPurchase) t->SetText(AppPurchase->ShowPriceStr());
}

void GrowthFundPanel::ShowBuy(bool shown) {
    if (engine::Button* b = BtnBuy.Get()) b->GetNode().SetActive(shown);
    // Only the height changes: without the button the list's middle moves 40 down, from -20 to
    // -60, and x stays as the template has it.
    if (engine::Node* view = GetNode().Find("ScrollView"))
        view->SetAnchoredPosition({view->AnchoredPosition().x, shown ? ListYWithBuy : ListYBought});
}

void GrowthFundPanel::BuyMe() {
    // The waiting pop-ups are dropped at the press itself, whether or not the purchase goes
    // through.
    GameManager::Instance().Que_GameShowPopView.clear();
    SoundManager::Instance().Click();
    if (!AppPurchase) return;
    NimSDK::Instance().Purchase(
        PURCHASETYPE::PURCHASETYPE_INAPP, AppPurchase->product_Id(), [this] { PruchaseCompleteItem(); }, this);
}

void GrowthFundPanel::PruchaseCompleteItem() {
    const NimSDK& sdk = NimSDK::Instance();
    // The SDK object is shared by all purchases, so its last result counts only if it succeeded,
    // is of the in-app type and names this very product.
    if (!AppPurchase || sdk.result != 0 || sdk.type != "inapp" || sdk.sku != AppPurchase->product_Id()) return;
    // Set before the rows are refreshed, so that a row reading the flag already sees the purchase.
    PlayerInfo::Instance().IsBuyFund = true;
    ShowBuy(false);
    RefreshRows();
    // The grant takes the product's own goods string and comes last, when the panel already shows
    // the bought state.
    if (RewardAnimPanel* grant = RewardAnimPanel::Instance())
        grant->ChangePropAnim({engine::Ref<engine::Node>(GetNode())}, AppPurchase->gem_Base, {}, 0, true);
}

void GrowthFundPanel::OnClose() {
    // A second press during the closing animation would play the sound and start the closing
    // again.
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    // The callback captures nothing and looks up each menu object when it runs, so it does not
    // depend on this panel and skips whatever is gone by then.
    window_.Close(GetNode(), [] {
        if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        if (MenuUIManager* menu = MenuUIManager::Instance()) {
            menu->ShowGamePopView(false);
            menu->RefreshGrowthFundHint();
        }
    });
}

}  // namespace ladle
