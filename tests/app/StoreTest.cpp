// The store and the menu's quick purchases on the real menu scene: which rows each tab lists and in what order,
// the member's daily gift, paying for goods with gems, a store reply that comes after its row is gone, and the
// booster dialogs with their ways back when gems run short.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/GameType.h"
#include "foundation/tables/InAppPurchase.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/AndroidStandIn.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "store/BuyStoreProp.h"
#include "store/GameStorePanel.h"
#include "store/StoreItem.h"
#include "store/UIBuyGemPanel.h"
#include "store/UIBuyPropPanel.h"
#include "tests/app/MenuSceneTest.h"

#include <string>
#include <vector>

using namespace ladle;

namespace {

// Tests call Enter before anything else: store stays null until the menu scene is loaded, and
// Open, Vouchers, Row and GemCounter all go through it.
class StoreTest : public menutest::MenuSceneTest {
protected:
    // Returns void because the ASSERT macros can only return from a void function; Press follows
    // the same rule. Tests hand the player values they start from to LoadMenu through before.
    void Enter(const std::function<void()>& before = {}) {
        LoadMenu(before, 0.6f);
        store = GameStorePanel::Instance();
        ASSERT_NE(store, nullptr);
    }
    // The half second of frames lets the opening play out, so tests can look rows up straight
    // afterwards.
    void Open(ShopType tab) {
        store->InitShopPanel(tab, false, false);
        Run(0.5f);
    }
    /// The vouchers of a list's rows, in the order shown.
    std::vector<int> Vouchers(const std::string& list) {
        // Looks at direct children only, so rows nested in a gem column are found by passing that
        // column's path. Nodes marked for destruction can still be among the children after a tab
        // switch, so they are skipped, as are rows without a product.
        std::vector<int> out;
        for (const auto& child : store->GetNode().Find(list)->Children())
            if (const StoreItem* row = child->Get<StoreItem>(); row && !child->IsDestroying() && row->appPurchase)
                out.push_back(row->appPurchase->voucher);
        return out;
    }
    // Unlike Vouchers this searches the whole subtree, which is how it reaches gem rows inside
    // their columns. It gives null when no live row has the voucher.
    StoreItem* Row(const std::string& list, int voucher) {
        for (StoreItem* row : store->GetNode().Find(list)->GetAllInChildren<StoreItem>(true))
            if (row->appPurchase && row->appPurchase->voucher == voucher && !row->GetNode().IsDestroying()) return row;
        return nullptr;
    }
    // Fires the click handler directly instead of sending a tap through the event system, and does
    // not itself check whether the button is interactable.
    static void Press(engine::Node* at) {
        ASSERT_NE(at, nullptr);
        engine::Button* button = at->Get<engine::Button>();
        ASSERT_NE(button, nullptr) << at->Path();
        button->onClick.Invoke();
    }
    std::string GemCounter() { return store->diamondsTxt.Get()->GetText(); }
    // A path that matches no node counts as not shown, the same as a node hidden by itself or by a
    // parent.
    bool Shown(const std::string& path) {
        const engine::Node* node = MenuUIManager::Instance()->GetNode().Find(path);
        return node && node->ActiveInHierarchy();
    }

    static constexpr const char* PackageList = "Package/PackageView/Viewport/Content";
    static constexpr const char* GemList = "Gem/GemView/Viewport/Content";
    static constexpr const char* BoostList = "Boost/BoostView/Viewport/Content";
    GameStorePanel* store = nullptr;
};

InAppPurchase Product(int type) {
    InAppPurchase p;
    p.type = type;
    return p;
}

TEST(StoreGemColumns, PairRowsByTheirPlaceInTheWholeProductList) {
    struct Case {
        std::vector<int> gemPlaces;  ///< positions of gem-tab rows; every other position is a package
        std::vector<std::vector<int>> columns;
    };
    // An even place opens a column and an odd one joins the column opened last. In the second case
    // place 5 comes before any column is open, so it is left out, and 6 and 7 form the only
    // column.
    const std::vector<Case> cases = {
        {{4, 5, 6, 7, 8}, {{4, 5}, {6, 7}, {8}}},
        {{5, 6, 7}, {{6, 7}}},
        {{0, 3}, {{0, 3}}},  // an odd place joins the column open before it
    };
    for (const Case& c : cases) {
        std::vector<InAppPurchase> rows(10, Product(1));
        // Gem rows come in two types, and both have to be paired alike: places divisible by 3 get
        // type 7, the others type 2, so the first case mixes them (6 is type 7; 4, 5, 7 and 8 are
        // type 2).
        for (int p : c.gemPlaces)
            rows[p] = Product(p % 3 == 0 ? 7 : 2);
        // The list points into rows, so rows must not grow or move from here on; the subtraction
        // below turns each pointer back into its place.
        std::vector<const InAppPurchase*> list;
        for (const InAppPurchase& r : rows)
            list.push_back(&r);
        std::vector<std::vector<int>> got;
        for (const auto& column : GameStorePanel::GemColumns(list)) {
            got.emplace_back();
            for (const InAppPurchase* r : column)
                got.back().push_back(int(r - rows.data()));
        }
        EXPECT_EQ(got, c.columns);
    }
}

TEST_F(StoreTest, TheTabsListTheirRowsInTheirOrder) {
    Enter([this] { Player().HasAd = 1; });
    Open(ShopType::Package);
    EXPECT_EQ(Vouchers(PackageList), (std::vector<int>{9, 10, 11, 12})) << "no-ads is owned";
    // A new player has only the continue items: they lead, in reverse build order, above the locked boosters.
    store->ShowShopPanel(ShopType::Boost);
    Run(0.2f);
    EXPECT_EQ(Vouchers(BoostList), (std::vector<int>{36, 35, 37, 34, 33, 32, 31}));
    StoreItem* locked = Row(BoostList, 31);
    ASSERT_NE(locked, nullptr);
    // The locked row's own button is off, while its unlock button still shows a price.
    EXPECT_FALSE(locked->GetNode().Find("StoreProp")->Get<engine::Button>()->Interactable());
    EXPECT_EQ(locked->GetNode().Find("StoreProp/UnlockBtn/PriceCount")->Get<engine::Text>()->GetText(), "20");
    // Locked, it still shows what it is: its name, its picture in grey, and where it unlocks.
    StoreItem* robot = Row(BoostList, 34);
    ASSERT_NE(robot, nullptr);
    const auto lockedText = [&](const char* path) {
        return robot->GetNode().Find(std::string("StoreProp/UnlockIcon/") + path)->Get<engine::Text>()->GetText();
    };
    EXPECT_EQ(lockedText("Name"), "Auto Service");
    EXPECT_EQ(lockedText("Hint"), "Unlocks at Sweet Lane Café, level 12");
    const engine::Image* picture = robot->GetNode().Find("StoreProp/UnlockIcon/Picture")->Get<engine::Image>();
    EXPECT_TRUE(picture->Gray());
    EXPECT_EQ(picture->SpriteName(), "ui/RobotHand");

    // The gem tab keeps its two boxes and pairs the rest in columns.
    store->ShowShopPanel(ShopType::Gem);
    Run(0.2f);
    engine::Node* gems = store->GetNode().Find(GemList);
    // Guards the child lookups below: two boxes plus at least four more children.
    ASSERT_GE(gems->ChildCount(), 6);
    EXPECT_EQ(gems->Child(0).Name(), "NormalBox");
    EXPECT_EQ(gems->Child(1).Name(), "LuxBox");
    EXPECT_EQ(gems->Child(2).ChildCount(), 2);
    // Vouchers sees no rows on the gem list itself, because they sit one level down, so it is
    // pointed at the first column.
    EXPECT_EQ(Vouchers(std::string(GemList) + "/Column"), (std::vector<int>{21, 22}));
}

TEST_F(StoreTest, AClosingStoreTakesNoMoreTaps) {
    Enter();
    Open(ShopType::Gem);
    // No frames run between the close and the two taps, so both land while the store is still
    // closing. A Run in between would test a closed store instead.
    store->btnClose->onClick.Invoke();
    store->btnBoost->onClick.Invoke();
    EXPECT_EQ(store->currentShop, ShopType::Gem) << "a tab tapped while the store closes does not switch";
    store->btnLovePlus->onClick.Invoke();
    Run(0.6f);
    EXPECT_FALSE(store->GetNode().ActiveSelf());
    EXPECT_FALSE(Shown("PhysicalPanel")) << "the lives panel does not open behind the store's close";
}

TEST_F(StoreTest, EveryBoosterIsAvailableOnceItsLevelIsOpen) {
    // Level 12 is the one named in the hint of voucher 34, and with it open all four boosters are
    // unlocked.
    Enter([this] { Player().SetOpenedLv(1, 12); });
    Open(ShopType::Boost);
    // The continue items lead as before, but unlocked boosters run upwards from 31 to 34, where
    // locked ones run from 34 down to 31.
    EXPECT_EQ(Vouchers(BoostList), (std::vector<int>{36, 35, 37, 31, 32, 33, 34}));
}

TEST_F(StoreTest, TheMemberGiftComesOncePerCalendarDate) {
    Enter();
    // The device clock reads 2027-01-04 10:00.
    struct Case {
        engine::CivilTime lastClaim;
        bool open;
    };
    // The date decides, not the hours passed: a claim at 8:00 today blocks the gift, while one at
    // 23:00 yesterday, only 11 hours ago, does not.
    const std::vector<Case> cases = {
        {engine::CivilTime::FromFields(2027, 1, 4, 8), false},
        {engine::CivilTime::FromFields(2027, 1, 3, 23), true},
        {engine::CivilTime::FromFields(2026, 12, 4, 10), true},  // the same day of the month before
        {engine::CivilTime::FromFields(2026, 1, 4, 10), true},   // and of the year before
    };
    for (const Case& c : cases) {
        Player().ReceiveVip = c.lastClaim;
        EXPECT_EQ(store->CanClaimVip(), c.open);
    }
    // The claim now goes through the membership tab, starting from a date that leaves the gift
    // open.
    Player().ReceiveVip = engine::CivilTime::FromFields(2026, 12, 4, 10);
    Open(ShopType::Membership);
    ASSERT_TRUE(store->btnGet.Get()->GetNode().ActiveSelf());
    store->OnClickAward();
    Run(0.5f);
    EXPECT_TRUE(Shown("RewardPanel"));
    EXPECT_FALSE(store->btnGet.Get()->GetNode().ActiveSelf());
    EXPECT_TRUE(store->BtnGetDisable.Get()->ActiveSelf());
    // The claim itself must move the stored date, or the gift could be taken again today.
    EXPECT_FALSE(store->CanClaimVip());
}

TEST_F(StoreTest, GoodsBoughtWithGemsEndTheCounterAtTheBalance) {
    Enter([this] { Player().PlayerGem = 385; });
    Open(ShopType::Package);
    Press(Row(PackageList, 12)->GetNode().Find("PackageItem1"));
    // The counter is read only after three seconds, so the check is on where it ends, not on a
    // value along the way.
    Run(3);
    // 120 gems paid and 20 brought: the counter shows the 285 the player has, not 385 + 20.
    EXPECT_EQ(Player().PlayerGem.Get(), 285);
    EXPECT_EQ(GemCounter(), "285");
    EXPECT_EQ(Player().PlayerGold.Get(), 6000);

    // 100 is below the pack's price of 120, so the press must leave the balance alone and lead to
    // the gem tab.
    Player().PlayerGem = 100;
    store->ShowShopPanel(ShopType::Package);
    Run(0.2f);
    Press(Row(PackageList, 12)->GetNode().Find("PackageItem1"));
    Run(0.2f);
    EXPECT_EQ(Player().PlayerGem.Get(), 100) << "too few gems buy nothing";
    EXPECT_EQ(store->currentShop, ShopType::Gem);
}

TEST_F(StoreTest, AReplyAfterItsRowIsGoneIsGrantedOnceByTheBridge) {
    Enter([this] { Player().PlayerGem = 0; });
    Open(ShopType::Gem);
    // The outcome applies to the next purchase, so it has to be set before the press.
    StandIn().SetNextPurchase(AndroidStandIn::PurchaseOutcome::Late);
    Press(Row(GemList, 23)->GetNode().Find("CoinItem"));
    Run(0.5f);
    store->ShowShopPanel(ShopType::Package);  // the row that asked is destroyed
    // Long enough for the late reply to arrive with no row left to receive it.
    Run(6);
    EXPECT_EQ(Player().PlayerGem.Get(), 160) << "80 gems, doubled on the pack's first purchase, once";
    // Nothing may stay pending once granted, and the further second below shows that no second
    // grant follows.
    EXPECT_TRUE(Pending().empty());
    Run(1);
    EXPECT_EQ(Player().PlayerGem.Get(), 160);
}

TEST_F(StoreTest, TheBoosterDialogSellsPacksUntilTheGemsRunShort) {
    Enter([this] { Player().PlayerGem = 70; });
    Open(ShopType::Boost);
    // The player may already hold some of booster 21, so the check counts from this number.
    const int owned = Player().GetPropNum(21);
    Press(Row(BoostList, 35)->GetNode().Find("StoreProp"));
    Run(0.5f);
    BuyStoreProp* dialog = store->GetNode().Find("BuyStoreProp")->Get<BuyStoreProp>();
    ASSERT_TRUE(dialog->IsActive());
    // Each OK buys one at 30 gems: 70 falls to 40, then to 10.
    dialog->OnOkClick();
    dialog->OnOkClick();
    EXPECT_EQ(Player().PlayerGem.Get(), 10);
    EXPECT_EQ(Player().GetPropNum(21), owned + 2);
    EXPECT_TRUE(dialog->IsActive()) << "the dialog stays for more";

    // The back key closes the dialog and leaves the store open.
    app_->Events().InjectBack();
    Run(0.6f);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_TRUE(store->IsActive());

    // With 10 gems left the next OK cannot pay 30, so it buys nothing, closes the dialog and
    // switches the store to the gem tab.
    Press(Row(BoostList, 35)->GetNode().Find("StoreProp"));
    Run(0.5f);
    dialog->OnOkClick();
    Run(0.5f);
    EXPECT_EQ(Player().PlayerGem.Get(), 10);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(store->currentShop, ShopType::Gem);
}

TEST_F(StoreTest, TheMenuBoosterPurchaseChoosesTheBoosterAndComesBackFromTheGemOffers) {
    Enter([this] { Player().PlayerGem = 30; });
    GameManager& game = GameManager::Instance();
    // The choices live in a shared singleton and are compared as a whole list below, so leftovers
    // must go first.
    game.SelectPropIds.clear();
    UIBuyPropPanel* buy = UIBuyPropPanel::Instance();
    buy->InitBuyProp(21);
    Run(0.5f);
    // 30 gems pay for exactly one, and the bought booster is also put among the chosen ones.
    buy->OnOkClick();
    EXPECT_EQ(Player().PlayerGem.Get(), 0);
    EXPECT_EQ(game.SelectPropIds, (std::vector<int>{21}));
    EXPECT_TRUE(game.isClear);

    // At 0 gems the same button hides this dialog and opens the gem offers; closing those brings
    // it back.
    buy->OnOkClick();
    Run(0.5f);
    EXPECT_FALSE(buy->IsActive());
    EXPECT_TRUE(Shown("BuyGemPanel"));
    UIBuyGemPanel::Instance()->OnBuyGemCloseClick();
    Run(0.5f);
    EXPECT_FALSE(Shown("BuyGemPanel"));
    EXPECT_TRUE(buy->IsActive());
    // An active dialog could still be left shrunk by its closing, so its scale is checked too.
    EXPECT_EQ(buy->GetNode().LocalScale().x, 1);
}

}  // namespace

namespace {

TEST_F(StoreTest, AGemOfferBoughtFromTheUpgradeListIsGrantedAndTheListComesBack) {
    Enter([this] { Player().PlayerGem = 0; });
    ShopInfoPanel* info = ShopInfoPanel::Instance();
    ASSERT_NE(info, nullptr);
    GameManager::Instance().SetShopLevel(1);
    info->InitInfoPanel(1, false, false, GameType::NormalGame, false);
    Run(0.5f);
    // The list is opened once and then hidden, so that it can only be open at the end if closing
    // the offers brought it back.
    info->Hide();
    Run(0.5f);
    // Set by hand so that the check after the purchase proves the purchase cleared it.
    GameManager::Instance().mIsNotEnoughCoin = true;
    UIBuyGemPanel* gems = UIBuyGemPanel::Instance();
    // The caller passed here stands for the upgrade list, the place the offers return to when
    // closed.
    gems->InitBuyGem(UIBuyGemPanel::Caller::FoodPanelControl);
    Run(0.5f);
    ASSERT_TRUE(gems->offer.firstPurchase_Item1.Get()->ActiveSelf());
    gems->OnBuyGemClick(gems->btnBuyGem1.Get()->GetNode());
    Run(3);
    EXPECT_EQ(Player().PlayerGem.Get(), 160) << "80 gems, doubled on the pack's first purchase";
    EXPECT_FALSE(GameManager::Instance().mIsNotEnoughCoin);
    // The offer starts with its first-purchase look and must switch to the normal one once the
    // doubled pack is used up.
    EXPECT_TRUE(gems->offer.normalPurchase_Item1.Get()->ActiveSelf());
    EXPECT_TRUE(gems->IsActive()) << "the offers stay open";
    gems->OnBuyGemCloseClick();
    Run(0.5f);
    EXPECT_FALSE(gems->IsActive());
    EXPECT_TRUE(info->IsOpen());
}

}  // namespace
