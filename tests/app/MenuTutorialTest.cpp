// The menu's tutorial groups of the shipped tables on the real menu scene: each starts once, at its own event,
// and every step points at something that is there when the step shows.
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"
#include "menu/GameMaskPanel.h"
#include "menu/Map.h"
#include "menu/MenuUIManager.h"
#include "restaurant_info/FoodPanelControl.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "store/PiggyPanel.h"
#include "tests/platform_bridge/BridgeFixture.h"

#include <set>
#include <string>

using namespace ladle;

namespace {

class MenuTutorialTest : public bridgetest::BridgeTest {
protected:
    void Enter() {
        Start(PlatformChoice::Android);
        GameManager& game = GameManager::Instance();
        game.SetDevelopedShops(7);
        game.SetOpenedShop(1);
        game.SetShopLevel(1);
        Player().IsAgreenPrivacyPolicy = true;
        app_->Scenes().Load("002-GameMenu");
        Frames(3);
        Run(0.5f);
        menu = MenuUIManager::Instance();
        ASSERT_NE(menu, nullptr);
    }
    GuideManager& Guide() { return GuideManager::Instance(); }
    /// The group that the report started, or 0; a started group is ended at once.
    int Report(GuideEventType type, int p1, int p2, int p3, int returnUI) {
        if (!Guide().CheckGuideData(type, p1, p2, p3, returnUI, 0)) return 0;
        const int group = Guide().curGuide() ? Guide().curGuide()->group : -1;
        if (engine::Node* overlay = Guide().GuideItemObj()) overlay->Destroy();
        Frames(2);
        TakeErrors();  // a step whose panel is not open logs its missing target
        return group;
    }
    /// The width and height on screen of what a target id resolves to, or zero.
    bool Showing(int id) {
        engine::Node* node = menu->GetUIMapTarget(id);
        if (!node || !node->ActiveInHierarchy()) return false;
        const engine::Rect r = node->WorldRect();
        return r.w > 0 && r.h > 0;
    }

    /// Taps the top-left corner of the screen once the step is armed, then waits out the fade.
    void TapAnywhere() {
        Run(0.7f);
        app_->Events().InjectPointerDown({20, 20});
        Frames(1);
        app_->Events().InjectPointerUp({20, 20});
        Frames(1);
        Run(0.5f);
    }
    bool MapScrolls() {
        const engine::Node* map = menu->GetNode().Find("Map");
        const engine::ScrollView* scroll = map ? map->Get<engine::ScrollView>() : nullptr;
        return scroll && scroll->Enabled();
    }

    MenuUIManager* menu = nullptr;
};

TEST_F(MenuTutorialTest, EachMenuGroupStartsOnceAtItsOwnEvent) {
    Enter();
    Player().SetFinishOrde(1, 3, 1);  // the upgrade tabs' level, which the failure tip waits for
    struct Case {
        const char* what;
        GuideEventType type;
        int p1, p2, p3, returnUI;
        int group;
    };
    using E = GuideEventType;
    const Case cases[] = {
        {"back on the map, not from the menu", E::LevelListAfterResult, 1, 1, 1, 0, 0},
        {"back on the map after the first level", E::LevelListAfterResult, 1, 1, 1, 1, 11},
        {"the same again", E::LevelListAfterResult, 1, 1, 1, 1, 0},
        {"the first key", E::KeyReward, 1, 6, 1, 2, 12},
        {"the next key of the group, nothing upgraded", E::KeyRewardWithMaterials, 1, 6, 1, 2, 13},
        {"a later key", E::KeyReward, 1, 6, 1, 2, 0},
        {"the group's last key", E::KeyReward, 1, 6, 3, 2, 14},
        {"the first life lost, in the info panel", E::FirstLifeLost, 0, 0, 0, 2, 0},
        {"the first life lost", E::FirstLifeLost, 0, 0, 0, 1, 15},
        {"the second life lost", E::FirstLifeLost, 0, 0, 0, 1, 0},
        {"a failure tip", E::ShopInfoFailureTip, 0, 0, 0, 0, 16},
        {"another failure tip", E::ShopInfoFailureTip, 0, 0, 0, 0, 16},
        {"double coins", E::LevelListAfterResult, 1, 3, 1, 1, 17},
        {"the thermostat", E::LevelListAfterResult, 1, 5, 1, 1, 18},
        {"the fast cooker", E::LevelListAfterResult, 1, 8, 1, 1, 19},
        {"auto service", E::LevelListAfterResult, 1, 11, 1, 1, 20},
        {"another restaurant", E::LevelListAfterResult, 2, 3, 1, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Report(c.type, c.p1, c.p2, c.p3, c.returnUI), c.group) << c.what;
        EXPECT_FALSE(Guide().CheckGuideNode()) << c.what;
    }
    EXPECT_EQ(Player().FailureGuideCount.Get(), 2);
}

TEST_F(MenuTutorialTest, TheEndOfAMenuGroupFreesTheMapAndOnlyTheFirstLifeGroupGoesOnWithThePopUps) {
    Enter();
    Run(2.0f);  // the menu start is over
    GameManager& game = GameManager::Instance();
    game.Que_GameShowPopView = {"Signin_Open"};  // a name with no panel yet: taken out when the chain goes on
    Player().SetFinishOrde(1, 3, 1);
    ASSERT_TRUE(Guide().CheckGuideData(GuideEventType::ShopInfoFailureTip, 0, 0, 0, 0, 0));
    menu->EnableMapScroll(false);
    // The failure tip's target is the hinted tab of a panel that is not open: a tap anywhere ends it.
    TapAnywhere();
    TakeErrors();
    ASSERT_FALSE(Guide().CheckGuideNode());
    EXPECT_TRUE(MapScrolls()) << "the map scrolls again when a menu tutorial ends";
    Run(0.5f);
    EXPECT_EQ(game.Que_GameShowPopView.size(), 1u) << "only the first-life group continues the chain";

    ASSERT_TRUE(Guide().CheckGuideData(GuideEventType::FirstLifeLost, 0, 0, 0, 1, 0));
    TapAnywhere();
    EXPECT_TRUE(Guide().CheckGuideNode()) << "the second step, the lives' timer";
    TapAnywhere();
    EXPECT_FALSE(Guide().CheckGuideNode());
    Run(0.5f);
    EXPECT_TRUE(game.Que_GameShowPopView.empty());
}

TEST_F(MenuTutorialTest, TheFirstLifeGroupEndingUnderTheChefCardLetsTheMenuBeTouched) {
    Enter();
    Run(2.0f);  // the menu start is over
    // Back from a lost level: the start's touch catcher is up, and the chef and daily-task card shows. The card is
    // no pop-up, so nothing is left to take the mask away but the end of the group.
    GameMaskPanel* mask = GameMaskPanel::Instance();
    ASSERT_NE(mask, nullptr);
    mask->ShowMaskClick();
    engine::Node* card = menu->GetNode().Find("ChefAndDaliyChangePanel");
    ASSERT_NE(card, nullptr);
    card->SetActive(true);
    ASSERT_TRUE(Guide().CheckGuideData(GuideEventType::FirstLifeLost, 0, 0, 0, 1, 0));
    TapAnywhere();
    TapAnywhere();
    ASSERT_FALSE(Guide().CheckGuideNode());
    Run(1.0f);
    EXPECT_FALSE(mask->GetNode().ActiveSelf()) << "the mask swallows every tap of the menu";
}

TEST_F(MenuTutorialTest, TheUpgradeLessonIsForAPlayerWhoHasUpgradedNothing) {
    Enter();
    Player().SetMateriaLv(28, 3);
    EXPECT_EQ(Report(GuideEventType::KeyRewardWithMaterials, 1, 6, 1, 2), 0);
}

TEST_F(MenuTutorialTest, EveryMenuStepPointsAtSomethingOnScreenWhenItShows) {
    Enter();
    // The targets the shipped menu steps use, by where the player is when they show.
    const std::set<int> onTheMap{521}, inTheLevelTab{530, 531, 532, 533, 534, 600, 504, 548}, inTheMachines{506, 508},
        inTheRewardPopup{601}, inThePiggyBank{535, 536};
    std::set<int> used;
    for (const auto& [group, rows] : GameData::Instance().GetAllGuides())
        for (const GuideData* row : rows)
            if (row->guide1 >= 501 && row->guide1 < 700) used.insert(row->guide1);
    for (int id : used) {
        EXPECT_TRUE(onTheMap.contains(id) || inTheLevelTab.contains(id) || inTheMachines.contains(id) ||
                    inTheRewardPopup.contains(id) || inThePiggyBank.contains(id))
            << "target " << id << " is not checked here";
    }

    EXPECT_TRUE(Showing(521));

    // A player back from level 3-1 of restaurant 1 with every booster of the first levels open, a hint showing.
    for (int level = 1; level <= 12; ++level)
        Player().SetFinishOrde(1, level, 1);
    Player().SetOpenedLv(1, 12);
    ShopInfoPanel* info = ShopInfoPanel::Instance();
    ASSERT_NE(info, nullptr);
    info->InitInfoPanel(1, false, false, GameType::NormalGame, false);
    Run(1.5f);
    for (int id : inTheLevelTab) {
        if (id == 548 && !info->HintedUpgradeTab()) continue;
        EXPECT_TRUE(Showing(id)) << "target " << id;
    }

    info->OnTypeListClick("btnShopFood");
    Run(0.5f);
    for (int id : inTheMachines)
        EXPECT_TRUE(Showing(id)) << "target " << id;
    EXPECT_EQ(menu->GetUIMapTarget(508), info->foodPanelCtrl->GetNode().Find("Upgrade"));
    info->OnTypeListClick("btnShopItem");
    Run(0.5f);
    EXPECT_EQ(menu->GetUIMapTarget(508), info->itemPanelCtrl->GetNode().Find("Upgrade")) << "the open list's button";
    EXPECT_NE(menu->GetUIMapTarget(506), nullptr) << "the roaster's row, from the list that holds it";

    for (int id : inTheRewardPopup)
        EXPECT_NE(menu->GetUIMapTarget(id), nullptr) << "target " << id;

    // A full piggy bank: its button on the bar, then its claim button in the open panel.
    info->SetActive(false);
    menu->UnlockMainIcon();
    EXPECT_TRUE(Showing(535));
    Player().SetNumberPiggyHas(Player().FinishedId, 1000);
    PiggyPanel* piggy = PiggyPanel::Instance();
    ASSERT_NE(piggy, nullptr);
    piggy->Show(false);
    Run(0.5f);
    EXPECT_TRUE(Showing(536));

    // The menu's rows of UIMapData name the objects that the menu resolves.
    for (int id = 501; id < 700; ++id)
        if (const std::string path = GameData::Instance().GetUIMapPath(id); !path.empty()) {
            EXPECT_EQ(menu->GetUIMapTarget(id), menu->GetNode().Find(path)) << "target " << id;
        }
}

}  // namespace
