// The upgrade lists and the booster row of the restaurant info panel, on a bare menu holding the panel's own
// template: the rows of a tab, a rebuild that replaces the one before, pooled rows rebound without stacking their
// taps, the detail area at and below the maximum, the three ways to pay, the count of restaurants with every
// upgrade at its maximum, and the booster slots' choice, lock hints and empty stock.
#include "app/Game.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "restaurant_info/FoodPanelControl.h"
#include "restaurant_info/FoodPanelItemControl.h"
#include "restaurant_info/GameItemControl.h"
#include "restaurant_info/LVItemControl.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "store/UIBuyGemPanel.h"
#include "store/UIBuyPropPanel.h"
#include "tests/app/BareMenu.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ladle;

namespace {

// Restaurant 1: the machine tab holds groups 27 (drink machine), 28 (roaster) and 29 (bread box); a new player
// has 27 at level 1 and the others at level 2. The drink machine's level 1 costs 300 coins.
const std::vector<int> MachineTypes = {4, 5};
// For restaurant 1 these types select groups 21 to 26, none of which the machine tab lists.
const std::vector<int> DishTypes = {1, 2, 3, 6};

// Enters a bare menu scene with the restaurant info panel open for a player at level 1 of
// restaurant 1. The tests set levels and wallet on the PlayerInfo singleton, call Open() to build
// a tab's rows, then tap through the controls and read the nodes back. Animations and delayed work
// advance only through Run(), so a check placed before a Run() sees the state right after the tap.
class UpgradeListTest : public servicetest::ServiceTest {
protected:
    UpgradeListTest() {
        Tables();
        PlayerInfo& player = PlayerInfo::Instance();
        player.Init();
        ResourcesManager::Instance().Init();
        SetUpGame(app_, {});
        ChefManager::Instance().Init();
        PoolManager::Instance().Init(true);
        player.IsAgreenPrivacyPolicy = true;
        player.SetOpenedLv(1, 1);
        GameManager::Instance().SetDevelopedShops(7);
        GameManager::Instance().SetShopLevel(1);
        // The factory ignores the scene name and builds the same single root for any scene. It
        // captures this because the panel template comes from app_'s builder.
        app_.Scenes().SetFactory([this](const std::string&) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            roots.push_back(menutest::BareMenu([this](engine::Node& canvas) {
                canvas.Adopt(app_.Builder().Instantiate("ShopInfo")).SetName("ShopInfoPanel");
                // The two shop panels are bare nodes with just their component, enough for the
                // info panel to hand over to them.
                canvas.AddChild("BuyPropPanel").Add<UIBuyPropPanel>();
                canvas.AddChild("BuyGemPanel").Add<UIBuyGemPanel>();
            }));
            return roots;
        });
        EnterScene("002-GameMenu");
        Panel().SetActive(true);
        Run(0.05f);
    }
    // Valid only once the scene has been entered, since the panel's instance comes from there.
    engine::Node& Panel() { return ShopInfoPanel::Instance()->GetNode(); }
    FoodPanelControl& List(const char* tab) { return *Panel().Find(tab)->Get<FoodPanelControl>(); }
    /// Opens a tab's list as the info panel's tab buttons do, and waits for its rows.
    FoodPanelControl& Open(const char* tab, const std::vector<int>& types) {
        Panel().Find(tab)->SetActive(true);
        FoodPanelControl& list = List(tab);
        // SetPanel() gives the list its table rows and type filter, and Init() builds from them.
        // Later tests call Init() alone to rebuild with the same data.
        list.SetPanel(GameData::Instance().GetShopUpgradeDatas(1), types);
        list.Init();
        Run(0.05f);
        return list;
    }
    std::vector<int> Groups(const FoodPanelControl& list) {
        std::vector<int> groups;
        for (const auto& row : list.mFoolPalelItemC)
            groups.push_back(row->groupId);
        return groups;
    }
    // Uses the hierarchy state, so a node under a hidden parent counts as hidden even if its own
    // flag is on. A missing node gives false as well.
    bool Shown(const engine::Node& root, const std::string& path) {
        const engine::Node* node = root.Find(path);
        return node && node->ActiveInHierarchy();
    }
    // Dereferences both lookups, so the path must exist and hold a Text.
    std::string Text(const engine::Node& root, const std::string& path) {
        return root.Find(path)->Get<engine::Text>()->GetText();
    }
    static void SetStock(int id, int count) {
        PlayerInfo& player = PlayerInfo::Instance();
        // SetPropNum() is given the difference to the present stock, not the new total: going from
        // 5 to 2 passes -3.
        player.SetPropNum(id, count - player.GetPropNum(id));
    }
    static void SetWallet(int gold, int gems) {
        PlayerInfo::Instance().PlayerGold = gold;
        PlayerInfo::Instance().PlayerGem = gems;
    }
};

TEST_F(UpgradeListTest, ATabListsEachOfItsGroupsOnceAtThePlayersLevelAndAnotherRebuildReplacesTheFirst) {
    FoodPanelControl& list = Open("FoodPanel", MachineTypes);
    EXPECT_EQ(Groups(list), (std::vector<int>{27, 28, 29}));
    EXPECT_EQ(list.mFoolPalelItemC[0]->level, 1);
    EXPECT_EQ(list.mFoolPalelItemC[1]->level, 2);

    // Two rebuilds in one frame give one set of rows, all under the content and keeping the pool's name.
    list.Init();
    list.Init();
    Run(0.05f);
    engine::Node& content = *list.mScrollViewContent;
    int shown = 0;
    // Inactive children are skipped, so a pooled copy parked under the content does not raise the
    // count.
    for (const auto& child : content.Children())
        if (child->ActiveSelf()) {
            ++shown;
            EXPECT_EQ(child->Name(), "FoodItem");
        }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(Groups(list), (std::vector<int>{27, 28, 29}));

    // The same pooled copies come back for the other tab; each keeps one tap listener.
    FoodPanelControl& dishes = Open("ItemPanel", DishTypes);
    EXPECT_EQ(Groups(dishes), (std::vector<int>{21, 22, 23, 24, 25, 26}));
    // Rebuilds the machine tab while the dish tab holds its rows. A listener count of 2 on a dish
    // row would make one tap act twice.
    list.Init();
    Run(0.05f);
    for (const auto& row : dishes.mFoolPalelItemC)
        EXPECT_EQ(row->mButton->onClick.Count(), 1) << row->groupId;
    EXPECT_EQ(list.GetFoolPalelItem(29)->groupId, 29);
    // Group 21 belongs to the dish tab, so the machine list answers null. Callers must check for
    // it when the group may be in another tab.
    EXPECT_EQ(list.GetFoolPalelItem(21), nullptr);
}

TEST_F(UpgradeListTest, LockedRowsShowThePadlockAndAGroupUnlockedLaterPlaysItsUnlockOnce) {
    PlayerInfo::Instance().SetOpenedLv(1, 3);  // groups 23 (level 3) open; 24 to 26 (4, 6, 8) wait
    FoodPanelControl& list = Open("ItemPanel", DishTypes);
    // These references are good until the list is rebuilt. Rows are pooled, so after the second
    // Open() group 23 is looked up again.
    FoodPanelItemControl& tea = *list.GetFoolPalelItem(21);
    FoodPanelItemControl& strawberry = *list.GetFoolPalelItem(23);
    FoodPanelItemControl& jam = *list.GetFoolPalelItem(24);
    EXPECT_TRUE(jam.mIsLock);
    EXPECT_TRUE(Shown(jam.GetNode(), "ItemLvPanel/Lock"));
    EXPECT_FALSE(Shown(jam.GetNode(), "ItemLvPanel/Upgrade"));
    EXPECT_FALSE(Shown(jam.GetNode(), "ItemImg"));
    EXPECT_TRUE(Shown(jam.GetNode(), "FoodUnlock"));

    // Unlocked from the start: the picture at once. Unlocked at level 3: the padlock opens, then the picture.
    EXPECT_TRUE(Shown(tea.GetNode(), "ItemImg"));
    EXPECT_FALSE(Shown(tea.GetNode(), "FoodUnlock"));
    EXPECT_TRUE(Shown(strawberry.GetNode(), "FoodUnlock"));
    EXPECT_FALSE(Shown(strawberry.GetNode(), "ItemImg"));
    // Long enough for the padlock effect to finish. Before this the row still shows FoodUnlock
    // instead of its picture.
    Run(0.9f);
    EXPECT_FALSE(Shown(strawberry.GetNode(), "FoodUnlock"));
    EXPECT_TRUE(Shown(strawberry.GetNode(), "ItemImg"));
    EXPECT_EQ(strawberry.mItemImg->SpriteName(), "shop1/Tub_Strawberry_2");
    // Group 23 is the only one recorded: tea was open from the start and jam is still locked.
    EXPECT_EQ(PlayerInfo::Instance().GetOpenFoodAnim(), std::vector<int>{23});

    // Open() runs just 0.05 s, far less than the effect was given above, so a picture visible now
    // means that the effect was skipped.
    Open("ItemPanel", DishTypes);
    EXPECT_TRUE(Shown(list.GetFoolPalelItem(23)->GetNode(), "ItemImg")) << "the unlock plays once";
    EXPECT_EQ(PlayerInfo::Instance().GetOpenFoodAnim(), std::vector<int>{23});
}

TEST_F(UpgradeListTest, TheDetailAreaComparesWithTheNextLevelAndShowsOnlyTheMaximumAtTheTop) {
    // Set before Open(), so the roaster's row is built at its maximum.
    PlayerInfo::Instance().SetMateriaLv(28, 3);
    // 1000 coins cover the price of 300, which makes the cost area show Coin_1 and not the gem
    // layout.
    SetWallet(1000, 0);
    FoodPanelControl& list = Open("FoodPanel", MachineTypes);
    engine::Node& root = list.GetNode();
    // Nothing unlocked before the opened level (1) yet: the first row is selected.
    EXPECT_EQ(list.mGroupID, 27);
    EXPECT_TRUE(Shown(root, "UpgradeInfo/UpgradeInfoIcon/NewImg"));
    EXPECT_FALSE(Shown(root, "UpgradeInfo/UpgradeInfoIcon/MaxImg"));
    EXPECT_TRUE(Shown(root, "Upgrade"));
    EXPECT_EQ(Text(root, "UpgradeInfo/UpgradeInfoChange/PanelNum/OldTxt"), "1");
    EXPECT_EQ(Text(root, "UpgradeInfo/UpgradeInfoChange/PanelNum/NewTxt"), "2");
    EXPECT_EQ(Text(root, "UpgradeInfo/UpgradeInfoChange/PanelTimer/NewTxt"), "3");
    EXPECT_FALSE(Shown(root, "UpgradeInfo/UpgradeInfoChange/PanelEarn")) << "a machine sells nothing itself";
    // The stars follow the levels compared: at level 1 the old picture lights one star, and the
    // new picture for level 2 lights the second.
    EXPECT_TRUE(Shown(root, "UpgradeInfo/UpgradeInfoIcon/OldImg/Image/Star_1/Star"));
    EXPECT_FALSE(Shown(root, "UpgradeInfo/UpgradeInfoIcon/OldImg/Image/Star_2/Star"));
    EXPECT_TRUE(Shown(root, "UpgradeInfo/UpgradeInfoIcon/NewImg/Image/Star_2/Star"));
    EXPECT_TRUE(Shown(root, "UpgradeInfo/UpgradeInfoCost/Coin_1"));
    EXPECT_EQ(Text(root, "UpgradeInfo/UpgradeInfoCost/Coin_1/CoinNum"), "300");

    // The roaster at its maximum: the picture alone, no price, no button, no new values.
    list.GetFoolPalelItem(28)->OnClick();
    EXPECT_EQ(list.mGroupID, 28);
    EXPECT_TRUE(Shown(root, "UpgradeInfo/UpgradeInfoIcon/MaxImg"));
    for (const char* path :
         {"UpgradeInfo/UpgradeInfoIcon/OldImg", "UpgradeInfo/UpgradeInfoIcon/NewImg",
          "UpgradeInfo/UpgradeInfoIcon/Arrow", "UpgradeInfo/UpgradeInfoCost", "Upgrade",
          "UpgradeInfo/UpgradeInfoChange/PanelNum/NewTxt", "UpgradeInfo/UpgradeInfoChange/PanelTimer/NewImg"})
        EXPECT_FALSE(Shown(root, path)) << path;
}

// The expected sums fit 20 coins to the gem with the gems rounded up. For a price of 300 and 95
// coins the shortfall is 205, which takes 11 gems worth 220. The remaining 80 come from the coins,
// leaving 15. With 10 gems the price is not met, so both balances must stay as they were.
TEST_F(UpgradeListTest, CoinsPayWhenTheyCoverThePriceElseGemsPayTheShortfallElseTheGemShopOpens) {
    const struct {
        const char* what;
        int gold, gems;
        int level, goldAfter, gemsAfter;
        bool shortfallShown;
    } cases[] = {
        {"coins exactly equal to the price pay in coins only", 300, 0, 2, 0, 0, false},
        {"95 coins for 300: 11 gems and 80 coins, 15 coins left", 95, 20, 2, 15, 9, true},
        {"one gem short: nothing is paid or upgraded", 95, 10, 1, 95, 10, true},
    };
    for (const auto& c : cases) {
        // The cases share one player, so the level an earlier case bought has to be taken back.
        PlayerInfo::Instance().SetMateriaLv(27, 1);
        SetWallet(c.gold, c.gems);
        // The gem shop hides the panel. In the present order only the last case does that, but
        // this keeps the cases free of their order.
        Panel().SetActive(true);
        FoodPanelControl& list = Open("FoodPanel", MachineTypes);
        // The upgrade button buys the selected group, so every check below depends on this
        // selection.
        ASSERT_EQ(list.mGroupID, 27) << c.what;
        engine::Node& root = list.GetNode();
        // The two price layouts exclude each other: GemP when the coins fall short, Coin_1 when
        // they suffice.
        EXPECT_EQ(Shown(root, "UpgradeInfo/UpgradeInfoCost/GemP"), c.shortfallShown) << c.what;
        EXPECT_EQ(Shown(root, "UpgradeInfo/UpgradeInfoCost/Coin_1"), !c.shortfallShown) << c.what;
        list.mUpgrade->onClick.Invoke();
        // Level and wallet are checked before any Run(), so the payment has to be settled within
        // the tap and not after the effect.
        EXPECT_EQ(PlayerInfo::Instance().GetMateriaLv(27), c.level) << c.what;
        EXPECT_EQ(PlayerInfo::Instance().PlayerGold, c.goldAfter) << c.what;
        EXPECT_EQ(PlayerInfo::Instance().PlayerGem, c.gemsAfter) << c.what;
        Run(0.4f);
        // Level 2 doubles as the sign that the purchase went through, in which case the panel
        // stays open.
        EXPECT_EQ(Panel().ActiveSelf(), c.level == 2) << c.what << ": the gem shop opens over the hidden panel";
        // The row's second star follows the saved level, in the look the row wears.
        FoodPanelItemControl& row = *list.GetFoolPalelItem(27);
        const std::string look = row.IsSelect() ? "/Select/img" : "/NotSelect/img";
        // ActiveSelf() reads the star's own flag. In the last case the panel is hidden, and a
        // hierarchy check would give false whatever the star's state.
        EXPECT_EQ(row.GetNode().Find("ItemLvPanel/Upgrade/Panel/Upgrade2" + look)->ActiveSelf(), c.level == 2)
            << c.what;
        // Lets the upgrade effect end before the next case, since the button is held while it
        // plays.
        Run(1.0f);
    }
}

TEST_F(UpgradeListTest, TheLastGroupReachingItsMaximumCountsTheRestaurantOnce) {
    PlayerInfo& player = PlayerInfo::Instance();
    // Every group is raised to its maximum first, then group 27 is put back to level 2, so that a
    // single purchase completes the restaurant.
    for (const ShopUpgradeData* row : GameData::Instance().GetShopUpgradeDatas(1))
        player.SetMateriaLv(row->group_id, row->level_max);
    player.SetMateriaLv(27, 2);
    // 5000 coins and no gems, so the upgrade has to be paid in coins.
    SetWallet(5000, 0);
    FoodPanelControl& list = Open("FoodPanel", MachineTypes);
    ASSERT_EQ(list.mGroupID, 27);
    list.mUpgrade->onClick.Invoke();
    // The restaurant is counted within the tap, before the effect has run.
    EXPECT_EQ(player.ShopMaxLevel, 1);
    EXPECT_FALSE(list.mUpgrade->Interactable()) << "held while the effect plays";
    Run(1.0f);
    EXPECT_TRUE(list.mUpgrade->Interactable());
    EXPECT_FALSE(Shown(list.GetNode(), "Upgrade")) << "nothing more to buy";
}

TEST_F(UpgradeListTest, EveryRestaurantsUpgradeRowsHavePicturesAndAtMostThreeLevels) {
    // Covers the same seven restaurants that the fixture sets as developed.
    for (int shop = 1; shop <= 7; ++shop) {
        const auto& rows = GameData::Instance().GetShopUpgradeDatas(shop);
        EXPECT_FALSE(rows.empty()) << "restaurant " << shop;
        for (const ShopUpgradeData* row : rows) {
            EXPECT_TRUE(ResourcesManager::Instance().GetSprite(row->img_upgrade)) << "row " << row->id;
            // The fourth level of a group would have no star to light in its row.
            EXPECT_LE(row->level_max, 3) << "a row has three star slots; row " << row->id;
        }
    }
}

// Adds the level tab to the open info panel for tests of its booster row. The slots map to ids as
// Thermostat 11, DoubleIntegral 12, FastCooker 13 and AutomaticService 14.
class BoosterRowTest : public UpgradeListTest {
protected:
    // The base constructor has already opened the panel. Opened level 8 unlocks boosters 12 and 11
    // and leaves 13 and 14 locked, which the tests rely on.
    BoosterRowTest() {
        // Boosters unlock in restaurant 1 at levels 4 (12), 6 (11), 9 (13) and 12 (14).
        PlayerInfo::Instance().SetOpenedLv(1, 8);
        Panel().Find("LVPanel")->SetActive(true);
        Run(0.05f);
    }
    GameItemControl& Row() { return *Panel().Find("LVPanel/LevelInfo/ItemPanel")->Get<GameItemControl>(); }
    engine::Node& Slot(const char* name) { return *Row().GetNode().Find(name); }
    // Calls the click listeners directly, without any pointer input, so it reaches a locked slot
    // as well.
    void Tap(const char* name) { Slot(name).Get<engine::Button>()->onClick.Invoke(); }
    /// Selects a level button of `level` on the info panel, as the level path does.
    LVItemControl* Select(int level) {
        // Each call adds another button, which the panel owns from then on, so the returned
        // pointer outlives this method.
        engine::Node& button = Panel().Adopt(app_.Builder().Instantiate("levelItem"));
        auto* control = button.Get<LVItemControl>();
        // The chapter is set before the button is selected, because the level is read from it.
        // front() needs at least one chapter for the level.
        control->mChapter = GameData::Instance().GetChapterByLv(1, level).front();
        ShopInfoPanel::Instance()->SetSelectedItemControl(control);
        return control;
    }
};

TEST_F(BoosterRowTest, TappingAStockedBoosterChoosesItAndTappingAgainGivesItsStockBadgeBack) {
    SetStock(12, 2);
    // The stock was changed behind the row's back, so Init() is needed to draw the new count.
    Row().Init();
    EXPECT_TRUE(Shown(Slot("DoubleIntegral"), "NumBG"));
    EXPECT_EQ(Text(Slot("DoubleIntegral"), "NumBG/Num"), "2");
    Tap("DoubleIntegral");
    // A tap changes the list of chosen ids. The stock badge just gives way to the selected mark
    // and returns when the choice is undone.
    EXPECT_EQ(GameManager::Instance().SelectPropIds, std::vector<int>{12});
    EXPECT_TRUE(Shown(Slot("DoubleIntegral"), "Selected"));
    EXPECT_FALSE(Shown(Slot("DoubleIntegral"), "NumBG"));
    Row().Init();
    EXPECT_TRUE(Shown(Slot("DoubleIntegral"), "Selected")) << "a redraw keeps the choice";
    Tap("DoubleIntegral");
    EXPECT_TRUE(GameManager::Instance().SelectPropIds.empty());
    EXPECT_TRUE(Shown(Slot("DoubleIntegral"), "NumBG"));
    EXPECT_FALSE(Shown(Slot("DoubleIntegral"), "Selected"));
}

TEST_F(BoosterRowTest, ALockedSlotOnlyOpensAndClosesItsHintOneAtATime) {
    // A stock of 3 rules out an empty stock as the reason that the tap chooses nothing: booster 13
    // is locked until level 9.
    SetStock(13, 3);
    Row().Init();
    EXPECT_TRUE(Shown(Slot("FastCooker"), "Lock"));
    EXPECT_FALSE(Shown(Slot("FastCooker"), "IconClick"));
    const engine::Image* picture = Slot("FastCooker").Find("Lock/Picture")->Get<engine::Image>();
    EXPECT_EQ(picture->SpriteName(), "ui/Lightning") << "the locked slot still shows its booster";
    EXPECT_TRUE(picture->Gray());
    Tap("FastCooker");
    Run(0.4f);
    EXPECT_TRUE(GameManager::Instance().SelectPropIds.empty()) << "never chosen";
    // selectTarget points at the hint that is open and is null when none is.
    EXPECT_EQ(Row().selectTarget.Get(), Slot("FastCooker").Find("HintInfo"));
    const std::string restaurant = GameData::Instance().GetLanguage(GameData::Instance().GetShopData(1)->name_id);
    EXPECT_EQ(Text(Slot("FastCooker"), "HintInfo/Info"), "Unlocks at " + restaurant + ", level 9");

    // Booster 14 is locked too, so this tap has to close the first hint and open its own. The
    // second tap on the same slot closes it again.
    Tap("AutomaticService");
    Run(0.4f);
    EXPECT_FALSE(Shown(Slot("FastCooker"), "HintInfo"));
    EXPECT_TRUE(Shown(Slot("AutomaticService"), "HintInfo"));
    EXPECT_EQ(Row().selectTarget.Get(), Slot("AutomaticService").Find("HintInfo"));
    Tap("AutomaticService");
    Run(0.4f);
    EXPECT_FALSE(Shown(Slot("AutomaticService"), "HintInfo"));
    EXPECT_EQ(Row().selectTarget.Get(), nullptr);
}

TEST_F(BoosterRowTest, AnEmptyStockShowsThePlusAndSendsThePlayerToTheQuickPurchase) {
    // Booster 11 is unlocked at opened level 8, so the tap is refused for its empty stock and not
    // for a lock.
    SetStock(11, 0);
    Row().Init();
    EXPECT_TRUE(Shown(Slot("Thermostat"), "PropPlus"));
    EXPECT_FALSE(Shown(Slot("Thermostat"), "NumBG"));
    Tap("Thermostat");
    // The quick purchase gets the booster's id within the tap, while the info panel needs the
    // following Run() to go down.
    EXPECT_EQ(UIBuyPropPanel::Instance()->propId, 11);
    Run(0.4f);
    EXPECT_FALSE(Panel().ActiveSelf()) << "the info panel popped down";
    // The tap itself chooses nothing.
    EXPECT_TRUE(GameManager::Instance().SelectPropIds.empty());
}

TEST_F(BoosterRowTest, ABoosterBoughtInTheQuickPurchaseStaysChosenForOneShowingOfTheLevelInfo) {
    SetStock(12, 1);
    LVItemControl* level5 = Select(5);
    GameManager& game = GameManager::Instance();
    game.SelectPropIds = {12};  // what the quick purchase does on a purchase
    // isClear set to true makes the next ShowInfo() keep the chosen boosters. That call sets it
    // back to false, and a ShowInfo() that finds it false empties the choice.
    game.isClear = true;
    ShopInfoPanel::Instance()->ShowInfo(level5);
    EXPECT_EQ(game.SelectPropIds, std::vector<int>{12});
    EXPECT_FALSE(game.isClear);
    EXPECT_TRUE(Shown(Slot("DoubleIntegral"), "Selected"));
    ShopInfoPanel::Instance()->ShowInfo(level5);
    EXPECT_TRUE(game.SelectPropIds.empty()) << "only once";
    EXPECT_FALSE(Shown(Slot("DoubleIntegral"), "Selected"));
}

TEST_F(BoosterRowTest, TheSelectedLevelsNextOrderMarksItsRecommendedBoosters) {
    // One finished order makes order 2 the next one for level 8.
    PlayerInfo::Instance().SetFinishOrde(1, 8, 1);  // level 8, order 2 recommends 13
    // Opened level 10 also unlocks booster 13, which the fixture's level 8 leaves locked, so its
    // slot can show the recommendation. Booster 14 still waits for level 12.
    PlayerInfo::Instance().SetOpenedLv(1, 10);
    const struct {
        const char* what;
        int level;  ///< 0: no selected level button
        std::vector<int> expected;
    } cases[] = {
        {"no selected level button", 0, {}},
        {"level 4, order 1", 4, {12}},
        {"level 8, order 2 after one finished", 8, {13}},
        {"an order that recommends nothing (-1)", 5, {}},
    };
    for (const auto& c : cases) {
        if (c.level)
            Select(c.level);
        else
            ShopInfoPanel::Instance()->SetSelectedItemControl(nullptr);
        // The function takes no argument and reads the selection from the info panel, so the
        // button must be set first. Without a selected button the result is an empty list.
        EXPECT_EQ(GameItemControl::RecommendedForSelectedLevel(), c.expected) << c.what;
        Row().Init();
        for (size_t i = 0; i < 4; ++i) {
            // The slot index maps to the id by adding 11, so index 2 is booster 13, FastCooker.
            // The names below must stay in id order.
            const int id = 11 + static_cast<int>(i);
            const char* names[] = {"Thermostat", "DoubleIntegral", "FastCooker", "AutomaticService"};
            const bool marked = std::find(c.expected.begin(), c.expected.end(), id) != c.expected.end();
            // All four slots are checked in each case, so a mark left over from the case before
            // would fail here.
            EXPECT_EQ(Shown(Slot(names[i]), "Recommend"), marked) << c.what << " " << id;
        }
    }
}

}  // namespace
