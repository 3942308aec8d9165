// The back key on the real menu scene, from every panel alone and from the stacks players reach: one press closes
// the top panel only, the panel below takes taps again, the dim lies right below the top open panel or is gone,
// and the menu bar's edge groups are home once nothing is open. Panels without a back key keep the press.
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/tables/LevelRecords.h"
#include "menu/GameMaskPanel.h"
#include "menu/GameSettingPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/Map.h"
#include "menu/MenuUIManager.h"
#include "menu/MessageDialog.h"
#include "menu/PleaseExpectPanel.h"
#include "menu/UnlockShopPanel.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "tests/app/MenuSceneTest.h"

#include <array>
#include <functional>
#include <map>
#include <string>

using namespace ladle;

namespace {

constexpr const char* Shop1 = "Map/Viewport/Content/MapBg/Shop1";
constexpr const char* Shop2 = "Map/Viewport/Content/MapBg/Shop2";
constexpr const char* Settings = "MainMenuPanel/TopRightContainer/GameSetting";
constexpr const char* Achievements = "MainMenuPanel/TopRightContainer/Achievement";
constexpr std::array<const char*, 4> EdgeGroups = {"LeftContainer", "TopRightContainer", "BottomLeftContainer",
                                                   "BottomRightContainer"};

class MenuBackKeyTest : public menutest::MenuSceneTest {
protected:
    void Enter(const std::function<void()>& before) {
        LoadMenu(before, 0.6f);
        menu = MenuUIManager::Instance();
        bar = MainMenuPanel::Instance();
        mask = GameMaskPanel::Instance();
        ASSERT_TRUE(menu && bar && mask);
        for (std::size_t i = 0; i < EdgeGroups.size(); ++i)
            home[i] = bar->GetNode().Find(EdgeGroups[i])->Position();
    }
    engine::Node* At(const std::string& path) { return menu->GetNode().Find(path); }
    bool Open(const std::string& path) {
        const engine::Node* node = At(path);
        return node && node->ActiveInHierarchy();
    }
    /// The window point of a node's middle.
    engine::vec2 Point(const engine::Node& node) { return app_->GetScreen().WorldToWindow(node.WorldRect().Center()); }
    /// A tap at the node's middle would land on it (or on a part of it).
    bool TakesTap(const std::string& path) {
        const engine::Node* node = At(path);
        if (!node || !node->ActiveInHierarchy()) return false;
        auto hits = app_->Events().RaycastAll(Point(*node));
        return !hits.empty() && (hits.front() == node || hits.front()->IsChildOf(*node));
    }
    /// Taps the node as a finger would, after checking that the tap lands on it.
    void Tap(const std::string& path) {
        ASSERT_TRUE(TakesTap(path)) << path << " takes no tap";
        const engine::vec2 at = Point(*At(path));
        app_->Events().InjectPointerDown(at);
        Frames(1);
        app_->Events().InjectPointerUp(at);
        Run(0.8f);
    }
    void Back() {
        app_->Events().InjectBack();
        Frames(2);
        Run(0.7f);
    }
    /// The dim lies under `top` in its parent, with nothing visible between them.
    ::testing::AssertionResult MaskRightBelow(const std::string& path) {
        const engine::Node* top = At(path);
        const engine::Node& dim = mask->GetNode();
        if (!top) return ::testing::AssertionFailure() << path << " is missing";
        if (!dim.ActiveSelf()) return ::testing::AssertionFailure() << "the mask is gone under " << path;
        if (dim.Parent() != top->Parent()) return ::testing::AssertionFailure() << "the mask lies elsewhere";
        if (dim.SiblingIndex() > top->SiblingIndex()) return ::testing::AssertionFailure() << "the mask is above";
        for (int i = dim.SiblingIndex() + 1; i < top->SiblingIndex(); ++i) {
            const engine::Node& between = top->Parent()->Child(i);
            if (between.ActiveSelf() && between.LocalScale().x != 0)
                return ::testing::AssertionFailure() << between.Name() << " lies between the mask and " << path;
        }
        return ::testing::AssertionSuccess();
    }
    void ExpectAllClosed() {
        EXPECT_FALSE(menu->CheckPanelHide(std::string_view("GameMaskPanel"))) << "a panel is still open";
        EXPECT_FALSE(mask->GetNode().ActiveSelf()) << "a mask is left behind";
        EXPECT_FALSE(bar->isAnim);
        EXPECT_EQ(bar->isOnPanelHide, HoldIsOn::Shrinkage);
        for (std::size_t i = 0; i < EdgeGroups.size(); ++i) {
            const engine::vec3 now = bar->GetNode().Find(EdgeGroups[i])->Position();
            EXPECT_NEAR(now.x, home[i].x, 1e-3) << EdgeGroups[i];
            EXPECT_NEAR(now.y, home[i].y, 1e-3) << EdgeGroups[i];
        }
        EXPECT_TRUE(TakesTap(Shop1)) << "the map takes taps again";
    }
    /// Every key of restaurant 1's first group, so that its box opens.
    void FirstBoxReady() {
        for (const Chapter* row : GameData::Instance().GetChapterList(1, 1))
            if (row->Orde == 1) Player().SetGroupKey(1, 1, row->NeedKey);
        Player().SetUnLockGroup(1, 1);
    }
    ShopInfoPanel& Info() { return *ShopInfoPanel::Instance(); }
    void ShowDialog() { menu->ShowDialog(DialogType::TYPEONE, "Note"); }

    MenuUIManager* menu = nullptr;
    MainMenuPanel* bar = nullptr;
    GameMaskPanel* mask = nullptr;
    std::array<engine::vec3, EdgeGroups.size()> home{};
};

TEST_F(MenuBackKeyTest, OnePressClosesTheTopPanelAndLeavesTheOneBelowUsable) {
    struct Case {
        const char* name;
        std::function<void()> before;  // the save, before the menu loads
        std::function<void()> open;
        std::string top;
        std::string below;        // empty: only the map and the bar are left
        std::string probe;        // a button of the panel below that must take a tap afterwards
        std::string closeButton;  // empty: the back key closes the top panel; else it has no back key
    };
    const std::string lives = "MainMenuPanel/TopContainer/GameLove/BtnPlus";
    const std::string begin = "ShopInfoPanel/LVPanel/LevelInfo/Begin";
    const Case cases[] = {
        {"settings", {}, [this] { Tap(Settings); }, "GameSettingPanel", "", "", ""},
        {"info panel", {}, [this] { Tap(Shop1); }, "ShopInfoPanel", "", "", ""},
        {"lives panel", [this] { Player().Life = 3; }, [&] { Tap(lives); }, "PhysicalPanel", "", "", ""},
        {"locked restaurant over the map", {}, [this] { Tap(Shop2); }, "UnlockShopPanel", "", "", ""},
        {"coming-soon notice",
         {},
         [] { PleaseExpectPanel::Instance()->InitPleaseExpect(); },
         "PleaseExpectPanel",
         "",
         "",
         ""},
        {"language chooser over settings",
         {},
         [this] {
             Tap(Settings);
             Tap("GameSettingPanel/ChangeLanguage");
         },
         "GameSettingPanel/LanguagePanel",
         "GameSettingPanel",
         "GameSettingPanel/BtnClose",
         ""},
        {"key-short window over the info panel",
         {},
         [this] {
             Tap(Shop1);
             Info().OnGiftBoxClick();
             Run(0.5f);
         },
         "ShopInfoPanel/UnlockLevel",
         "ShopInfoPanel",
         "ShopInfoPanel/Close",
         ""},
        {"lives panel over the info panel", [this] { Player().Life = 0; },
         [&] {
             Tap(Shop1);
             Tap(begin);
         },
         "PhysicalPanel", "ShopInfoPanel", begin, ""},
        {"dialog alone", {}, [this] { ShowDialog(); }, "MessageDialog", "", "", "MessageDialog/Close"},
        {"dialog over the info panel",
         {},
         [this] {
             Tap(Shop1);
             ShowDialog();
         },
         "MessageDialog",
         "ShopInfoPanel",
         "ShopInfoPanel/Close",
         "MessageDialog/Close"},
        {"dialog over the settings",
         {},
         [this] {
             Tap(Settings);
             ShowDialog();
         },
         "MessageDialog",
         "GameSettingPanel",
         "GameSettingPanel/BtnClose",
         "MessageDialog/Close"},
        {"dialog over the lives panel over the info panel", [this] { Player().Life = 0; },
         [&] {
             Tap(Shop1);
             Tap(begin);
             ShowDialog();
         },
         "MessageDialog", "PhysicalPanel", "PhysicalPanel/Background/Close", "MessageDialog/Close"},
        {"rating from the settings",
         {},
         [this] {
             Tap(Settings);
             Tap("GameSettingPanel/btnRateGame");
         },
         "RatePanel",
         "",
         "",
         "RatePanel/Close"},
        {"achievements list", {}, [this] { Tap(Achievements); }, "AchievementPanel", "", "", ""},
        {"trophy wall over the settings",
         {},
         [this] {
             Tap(Settings);
             Tap("GameSettingPanel/btnTrophy");
         },
         "TrophyAchievementPanel",
         "GameSettingPanel",
         "GameSettingPanel/BtnClose",
         "TrophyAchievementPanel/Btn_Close"},
        {"gift codes over the settings",
         {},
         [this] {
             Tap(Settings);
             Tap("GameSettingPanel/btnGiftCode");
         },
         "GameGiftCodePanel",
         "GameSettingPanel",
         "GameSettingPanel/BtnClose",
         "GameGiftCodePanel/Background/Btn_Close"},
        {"reward pop-up of the info panel's gift box", [this] { FirstBoxReady(); },
         [this] {
             Tap(Shop1);
             Run(0.8f);
             Info().OnGiftBoxClick();
             Run(2.0f);
         },
         "RewardPanel", "ShopInfoPanel", "ShopInfoPanel/Close",
         "RewardPanel/Background/Canvas/ButtonGroup/GetRewardOne"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.before);
        c.open();
        Run(0.6f);
        ASSERT_TRUE(Open(c.top)) << c.top << " did not open";
        EXPECT_TRUE(MaskRightBelow(c.top));

        if (!c.closeButton.empty()) {
            // Its own back key it has not: the press changes nothing, here or below.
            Back();
            EXPECT_TRUE(Open(c.top)) << "a panel without a back key closed";
            if (!c.below.empty()) {
                EXPECT_TRUE(Open(c.below)) << "the press closed the panel under " << c.top;
            }
            EXPECT_TRUE(MaskRightBelow(c.top));
            if (c.top == "RewardPanel") Run(1.0f);
            Tap(c.closeButton);
            Run(2.5f);
        } else {
            Back();
        }
        EXPECT_FALSE(Open(c.top)) << c.top << " is still open";
        if (!c.below.empty()) {
            EXPECT_TRUE(Open(c.below)) << c.below << " closed with the panel on top";
            EXPECT_TRUE(TakesTap(c.probe)) << c.probe << " takes no tap";
            EXPECT_TRUE(MaskRightBelow(c.below));
        } else if (c.top == "RatePanel") {
            EXPECT_TRUE(Open("GameSettingPanel")) << "closed without a rating, the settings come back";
        }
        // Further presses close the rest, one each, down to the map.
        for (int i = 0; i < 3 && menu->CheckPanelHide(std::string_view("GameMaskPanel")); ++i)
            Back();
        ExpectAllClosed();
        EXPECT_FALSE(StandIn().WasCalled("GameEscapeClick")) << "a press that closed a panel asked to leave the game";
    }
}

TEST_F(MenuBackKeyTest, ARefillShortOfGemsOpensTheGemOffersAndComesBackToTheLivesPanel) {
    const std::string refill = "PhysicalPanel/Background/GemBuy";
    Enter([this] {
        Player().Life = 0;
        Player().PlayerGem = 20;
    });
    Tap(Shop1);
    Tap("ShopInfoPanel/LVPanel/LevelInfo/Begin");
    Tap(refill);
    EXPECT_FALSE(Open("PhysicalPanel"));
    EXPECT_TRUE(Open("BuyGemPanel"));
    // Closed without buying, with no lives still: the lives panel again, dimmed from below.
    Tap("BuyGemPanel/btnClose");
    EXPECT_FALSE(Open("BuyGemPanel"));
    EXPECT_TRUE(Open("PhysicalPanel"));
    EXPECT_TRUE(MaskRightBelow("PhysicalPanel"));
    Tap("PhysicalPanel/Background/Close");
    EXPECT_TRUE(MaskRightBelow("ShopInfoPanel"));
    Tap("ShopInfoPanel/Close");
    ExpectAllClosed();
    EXPECT_EQ(Player().PlayerGem.Get(), 20);
    EXPECT_EQ(Player().Life, 0);
}

TEST_F(MenuBackKeyTest, QuickTapsLeaveNoMaskInsideOrAboveAPanel) {
    Enter({});
    // The language chooser opened again while it shrinks stays open, with the mask right below it.
    Tap(Settings);
    Tap("GameSettingPanel/ChangeLanguage");
    GameSettingPanel* settings = GameSettingPanel::Instance();
    settings->OnLanguagePanelCloseClick();
    Frames(3);
    settings->ChangeLanguageClick();
    Run(1.0f);
    EXPECT_TRUE(Open("GameSettingPanel/LanguagePanel"));
    EXPECT_TRUE(MaskRightBelow("GameSettingPanel/LanguagePanel"));
    Back();
    EXPECT_TRUE(MaskRightBelow("GameSettingPanel"));
    Back();
    ExpectAllClosed();

    // The locked pop-up over a restaurant's info panel still coming up, collected at once: the info panel keeps
    // the mask below it.
    Map::Instance()->OnGameShopClick(1, false);
    Frames(2);
    UnlockShopPanel::Instance()->InitUnlockPanel(2);
    Frames(2);
    UnlockShopPanel::Instance()->btnCollect->onClick.Invoke();
    Run(1.5f);
    EXPECT_FALSE(Open("UnlockShopPanel"));
    EXPECT_TRUE(MaskRightBelow("ShopInfoPanel"));
    EXPECT_TRUE(TakesTap("ShopInfoPanel/Close"));
}

}  // namespace
