// The menu's foundation on the real menu scene: its start, the dimming mask, the message dialog and the menu
// scene manager's own rules (idle timer, back key, panel state, unlocks, tutorial targets).
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/startup/SceneName.h"
#include "menu/GameMaskPanel.h"
#include "menu/GameSettingPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/MessageDialog.h"
#include "menu/PrivacyPolicyPanel.h"
#include "tests/platform_bridge/BridgeFixture.h"

using namespace ladle;

namespace {

class MenuTest : public bridgetest::BridgeTest {
protected:
    /// The menu as a returning player reaches it, with or without the consent given.
    void Enter(bool consented = true) {
        Start(PlatformChoice::Android);
        Player().IsAgreenPrivacyPolicy = consented;
        app_->Scenes().Load("002-GameMenu");
        Frames(3);
        menu = MenuUIManager::Instance();
        ASSERT_NE(menu, nullptr);
        mask = GameMaskPanel::Instance();
        dialog = MessageDialog::Instance();
        ASSERT_TRUE(mask && dialog);
    }
    engine::Node& Root() { return menu->GetNode(); }
    /// A panel of the menu by name, shown or hidden; a stand-in object for a panel still to be built.
    engine::Node& AddPanel(const std::string& name, bool active = true) {
        engine::Node* existing = Root().Find(name);
        engine::Node& node = existing ? *existing : Root().AddChild(name);
        node.SetActive(active);
        return node;
    }
    /// The alpha the mask is drawn with, its button's tint included.
    float MaskAlpha() { return mask->maskImage()->DrawColor().a; }
    bool MaskShown() { return mask->GetNode().ActiveSelf(); }
    int Index(const engine::Node& node) { return node.SiblingIndex(); }
    bool Shown(engine::Button* button) { return button && button->GetNode().ActiveSelf(); }
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    void Back() {
        app_->Events().InjectBack();
        Frames(2);
    }

    MenuUIManager* menu = nullptr;
    GameMaskPanel* mask = nullptr;
    MessageDialog* dialog = nullptr;
};

TEST_F(MenuTest, TheStartMaskBlocksTouchesUntilTheStartChainHasRun) {
    Enter();
    // The chain ran within the first frames: the nearly clear blocker is gone and the menu counts as entered.
    Run(0.4f);
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(GameManager::Instance().IsEnterMap);
    EXPECT_FALSE(GameManager::Instance().IsFirstEnterGame);
    EXPECT_EQ(menu->delayTime, 20) << "the idle time comes from the global setting";
    // The two permanent layers come first.
    EXPECT_EQ(Root().Child(0).Name(), "Map");
    EXPECT_EQ(Root().Child(1).Name(), "MainMenuPanel");

    mask->ShowMaskClick();
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(Index(mask->GetNode()), Root().ChildCount() - 1);
    EXPECT_NEAR(MaskAlpha(), 5.0f / 255, 1e-4);
    const engine::vec2 screen = app_->GetScreen().CanvasSize();
    EXPECT_EQ(mask->GetNode().Size(), screen + engine::vec2(500, 500));
}

TEST_F(MenuTest, WithoutConsentTheMenuWaitsForTheAgreeButton) {
    Enter(false);
    auto* privacy = PrivacyPolicyPanel::Instance();
    ASSERT_NE(privacy, nullptr);
    Run(0.5f);
    EXPECT_TRUE(privacy->IsOpen());
    EXPECT_FALSE(GameManager::Instance().IsEnterMap);
    EXPECT_TRUE(MaskShown());
    Run(1);
    EXPECT_EQ(menu->delyTimer, 0) << "an open panel holds the idle timer";
    Press(privacy->btn_Agreen.Get());
    Run(0.8f);
    EXPECT_FALSE(privacy->IsActive());
    EXPECT_TRUE(GameManager::Instance().IsEnterMap);
    EXPECT_FALSE(MaskShown());
}

TEST_F(MenuTest, AFadeOutNoLongerHidesAMaskShownAgain) {
    Enter();
    Run(0.4f);
    mask->ShowMask(112);
    Run(0.4f);
    mask->HideMask();
    Run(0.1f);
    mask->ShowMask(180);
    Run(0.5f);
    EXPECT_TRUE(MaskShown());
    EXPECT_NEAR(MaskAlpha(), 180.0f / 255, 1e-3);
    mask->ChangeMaskaApha(180);
    EXPECT_NEAR(MaskAlpha(), 0.8f, 1e-4);
    Run(0.4f);
    EXPECT_NEAR(MaskAlpha(), 0.8f, 1e-4) << "no fade is left to overwrite it";
    mask->HideMask();
    Run(0.4f);
    EXPECT_FALSE(MaskShown());
}

TEST_F(MenuTest, TheMaskRunsAStoredClickActionOnce) {
    Enter();
    int runs = 0;
    Press(mask->btnClick.Get());  // nothing stored: nothing happens
    mask->SetClickAction([&] { ++runs; });
    EXPECT_TRUE(mask->btnClick->Interactable());
    Press(mask->btnClick.Get());
    Press(mask->btnClick.Get());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(mask->btnClick->Interactable());
    mask->SetClickAction([&] { ++runs; });
    mask->ClearClickAction();
    Press(mask->btnClick.Get());
    EXPECT_EQ(runs, 1);
}

TEST_F(MenuTest, TheDialogOpensOnTopWithTheButtonsOfItsType) {
    Enter();
    Run(0.4f);
    AddPanel("SomePopup");
    dialog->ShowDialog(DialogType::TYPETWO, "Go on?");
    Run(0.4f);
    EXPECT_EQ(Index(dialog->GetNode()), Root().ChildCount() - 1);
    EXPECT_EQ(Index(mask->GetNode()), Root().ChildCount() - 2);
    EXPECT_NEAR(MaskAlpha(), 112.0f / 255, 1e-3);
    EXPECT_EQ(dialog->mMessage->GetText(), "Go on?");
    EXPECT_TRUE(Shown(dialog->mConfirmBtn.Get()));
    EXPECT_TRUE(Shown(dialog->mCancelBtn.Get()));
    EXPECT_TRUE(Shown(dialog->mClose.Get()));
    // Shown again while open: the new text and buttons replace the old.
    dialog->ShowDialog(DialogType::TYPEONE, "Done");
    Run(0.4f);
    EXPECT_EQ(dialog->mMessage->GetText(), "Done");
    EXPECT_TRUE(Shown(dialog->mConfirmBtn.Get()));
    EXPECT_FALSE(Shown(dialog->mCancelBtn.Get()));
    EXPECT_TRUE(Shown(dialog->mClose.Get()));
}

TEST_F(MenuTest, ClosingADialogHandsTheMaskOnByItsPanelType) {
    Enter();
    Run(0.4f);
    struct Case {
        const char* what;
        int panelType;
        const char* openBelow;  ///< a panel open under the dialog, or null
        bool dims;              ///< whether that panel asked for the mask as it opened
        const char* maskBelow;  ///< where the mask ends up, or null when it is hidden
    };
    const Case cases[] = {
        {"a plain notice", MessageDialog::PlainPanel, nullptr, false, nullptr},
        {"a plain notice over the restaurant info", MessageDialog::PlainPanel, "ShopInfoPanel", true, "ShopInfoPanel"},
        {"a plain notice over the store, which took the mask away", MessageDialog::PlainPanel, "GameStorePanel", false,
         nullptr},
        {"a notice of the chef trial offer", MessageDialog::ChefTrialPanelType, "ChefTrialPanel", false,
         "ChefTrialPanel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* below = c.openBelow ? &AddPanel(c.openBelow) : nullptr;
        if (below && c.dims) {
            mask->PlaceBelow(*below);
            mask->ShowMask(GameMaskPanel::StandardAlpha);
        }
        dialog->ShowDialog(DialogType::TYPEONE, c.panelType, "Note");
        Run(0.4f);
        Press(dialog->mConfirmBtn.Get());
        Press(dialog->mConfirmBtn.Get());  // a second tap while it closes does nothing more
        Run(0.7f);
        EXPECT_FALSE(dialog->IsActive());
        if (c.maskBelow) {
            EXPECT_TRUE(MaskShown());
            EXPECT_EQ(Index(mask->GetNode()) + 1, Index(*Root().Find(c.maskBelow)));
        } else {
            EXPECT_FALSE(MaskShown());
        }
        if (below) below->Destroy();
        mask->HideMask();
        Run(0.5f);
    }
    // The reward pop-up, gone down for its notice, comes back after it, even over the restaurant info.
    AddPanel("ShopInfoPanel");
    engine::Node& reward = *Root().Find("RewardPanel");
    dialog->ShowDialog(DialogType::TYPEONE, MessageDialog::RewardPanelType, "No video");
    Run(0.4f);
    Press(dialog->mClose.Get());
    Run(0.7f);
    EXPECT_TRUE(reward.ActiveSelf());
    EXPECT_EQ(Index(mask->GetNode()) + 1, Index(reward));
}

TEST_F(MenuTest, APopupOpeningBehindTheDialogIsDimmedWithTheRest) {
    // The settings come back under a low rating's notice: the mask stays right below the notice, above them.
    Enter();
    Run(0.4f);
    dialog->ShowDialog(DialogType::TYPEONE, "Thanks");
    Run(0.4f);
    GameSettingPanel* settings = GameSettingPanel::Instance();
    ASSERT_NE(settings, nullptr);
    settings->InitSettingPanel();
    Run(0.4f);
    EXPECT_LT(Index(settings->GetNode()), Index(mask->GetNode()));
    EXPECT_EQ(Index(mask->GetNode()) + 1, Index(dialog->GetNode()));
    Press(dialog->mConfirmBtn.Get());
    Run(0.7f);
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(Index(mask->GetNode()) + 1, Index(settings->GetNode())) << "the settings keep the mask";
}

TEST_F(MenuTest, TheDimLiesUnderTheTopMostPanelThatAskedForIt) {
    // Panels of every kind ask for the mask in their own way; it keeps to the top-most one still open.
    Enter();
    Run(0.4f);
    engine::Node& low = AddPanel("LowPanel", false);
    engine::Node& high = AddPanel("HighPanel", false);
    ASSERT_LT(Index(low), Index(high));
    auto ask = [&](engine::Node& panel, int alpha) {
        panel.SetActive(true);
        mask->PlaceBelow(panel);
        mask->ShowMask(alpha);
    };
    auto under = [&](const engine::Node& panel) { return MaskShown() && Index(mask->GetNode()) + 1 == Index(panel); };

    // The higher one opens, then the lower one behind it: the dim stays over both, at the higher one's darkness.
    ask(high, 180);
    ask(low, GameMaskPanel::StandardAlpha);
    Run(0.4f);
    EXPECT_TRUE(under(high));
    EXPECT_NEAR(MaskAlpha(), 180.0f / 255, 1e-3);
    // The higher one lets go before its pop-down: the lower one has the dim at its own darkness.
    mask->HideMask();
    Run(0.4f);
    EXPECT_TRUE(under(low));
    EXPECT_NEAR(MaskAlpha(), 112.0f / 255, 1e-3);
    high.SetActive(false);

    // A holder hidden without a word (a panel handing over to the one it opens) leaves the dim to the next one.
    ask(high, GameMaskPanel::StandardAlpha);
    Run(0.1f);
    high.SetActive(false);
    Frames(2);
    EXPECT_TRUE(under(low));

    // A panel that has just closed lets go after it is hidden: the one still open keeps the dim.
    ask(high, GameMaskPanel::StandardAlpha);
    Run(0.1f);
    high.SetActive(false);
    mask->HideMask();
    Run(0.4f);
    EXPECT_TRUE(under(low));

    // Left inside a panel that took it in, the mask follows the next panel that asks for it.
    engine::Node& inner = low.AddChild("Inner");
    mask->SetMaskParent(&low);
    mask->PlaceBelow(inner);
    ask(high, GameMaskPanel::StandardAlpha);
    EXPECT_EQ(mask->GetNode().Parent(), &Root());
    EXPECT_TRUE(under(high));

    // A pop-up that had closed already lets go after another panel took the mask: that panel keeps it.
    mask->Release();
    Run(0.4f);
    EXPECT_TRUE(under(high));

    // The last holder lets go: the mask fades out and hides.
    mask->HideMask();
    Run(0.1f);
    low.SetActive(false);
    mask->HideMask();
    Run(0.4f);
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(mask->Holders().empty());

    // The last holder hidden without a word: the dim goes too, rather than cover the menu with nothing on it.
    ask(low, GameMaskPanel::StandardAlpha);
    Run(0.4f);
    low.SetActive(false);
    Run(0.5f);
    EXPECT_FALSE(MaskShown());
}

TEST_F(MenuTest, TheChallengeQuestionGoesOnOnlyWhenConfirmed) {
    Enter();
    Run(0.4f);
    GameManager& game = GameManager::Instance();
    for (int press : {MessageDialog::CloseCode, MessageDialog::CancelCode}) {
        dialog->ShowDialog(DialogType::TYPETWO, MessageDialog::ChallengePanel, "Go on?");
        Run(0.4f);
        Press(press == MessageDialog::CloseCode ? dialog->mClose.Get() : dialog->mCancelBtn.Get());
        Run(0.7f);
        EXPECT_FALSE(MaskShown());
        EXPECT_NE(game.GameType, GameType::ActivityGame);
    }
    game.Que_GameShowPopView.push_back("Signin_Open");
    dialog->ShowDialog(DialogType::TYPETWO, MessageDialog::ChallengePanel, "Go on?");
    Run(0.4f);
    Press(dialog->mConfirmBtn.Get());
    Run(0.7f);
    EXPECT_EQ(game.GameType, GameType::ActivityGame);
    EXPECT_TRUE(game.Que_GameShowPopView.empty());
    EXPECT_EQ(SceneName::TargetScene, "005-ActivityShop1");
    TakeErrors();  // the event restaurants' scenes are not in this build yet
}

TEST_F(MenuTest, TheBackKeyReachesTheExitPromptOnlyWithNothingOpen) {
    Enter();
    Run(0.4f);
    dialog->ShowDialog(DialogType::TYPEONE, "Note");
    Run(0.4f);
    Back();
    EXPECT_FALSE(StandIn().WasCalled("GameEscapeClick"));
    Run(0.5f);
    EXPECT_TRUE(dialog->IsOpen()) << "the dialog closes only through its buttons";
    Press(dialog->mConfirmBtn.Get());
    Run(0.7f);
    Back();
    EXPECT_TRUE(StandIn().WasCalled("GameEscapeClick"));
}

TEST_F(MenuTest, PanelStateLooksOnlyPastThePermanentLayers) {
    Enter();
    Run(0.4f);
    EXPECT_FALSE(menu->CheckPanelHide(std::string_view("GameMaskPanel")));
    mask->ShowMask(112);
    EXPECT_FALSE(menu->CheckPanelHide(std::string_view("GameMaskPanel"))) << "the mask never counts";
    EXPECT_TRUE(menu->CheckPanelHide(std::string_view("Other")));
    EXPECT_FALSE(menu->CheckAnimPanel());

    engine::Node& overlay = AddPanel("GuideOverlay");
    EXPECT_FALSE(menu->CheckPanelHide(static_cast<const engine::Node*>(nullptr)));
    EXPECT_TRUE(menu->CheckPanelHide(&overlay));
    engine::Node& store = AddPanel("GameStorePanel");
    EXPECT_FALSE(menu->CheckPanelHide(&overlay));
    EXPECT_TRUE(menu->CheckAnimPanel());
    EXPECT_TRUE(menu->CheckPanelHide(std::string_view("GameMaskPanel")));
    store.SetActive(false);
    EXPECT_TRUE(menu->CheckPanelHide(&overlay));
    engine::Node* toast = menu->GetNode().Find("ChefAndDaliyChangePanel");
    ASSERT_NE(toast, nullptr);
    toast->SetActive(true);
    EXPECT_TRUE(menu->CheckPanelHide(&overlay)) << "the chef and daily-task toast holds no mask";
}

TEST_F(MenuTest, IdlenessRunsOnlyWhileNothingIsOpen) {
    Enter();
    Run(0.4f);
    menu->delayTime = 3;
    Run(2);
    EXPECT_GT(menu->delyTimer, 1.5f);
    EXPECT_TRUE(menu->isCheckAch);
    Run(1.2f);
    EXPECT_LT(menu->delyTimer, 1) << "the current restaurant was asked to open";
    AddPanel("GameStorePanel");
    Frames(1);
    EXPECT_EQ(menu->delyTimer, 0);
    EXPECT_FALSE(menu->isCheckAch);
}

TEST_F(MenuTest, UnlockTestsAndIconRows) {
    Enter();
    Run(0.4f);
    // The shipped rows keep the icons of panels still to come hidden.
    engine::Node& store = *Root().Find("MainMenuPanel/BottomRightContainer/btnGameStore");
    menu->UnlockMainIcon();
    EXPECT_FALSE(store.ActiveSelf());

    const struct {
        int type;
        const char* arg;
        bool unlocked;
    } cases[] = {{-1, "", true},  {1, "1,0,0", true}, {1, "2,1,0", false}, {1, "1,1,1", false},
                 {1, "x", false}, {3, "", false},     {7, "", false}};
    for (const auto& c : cases)
        EXPECT_EQ(menu->CheckUnlockIcon(c.type, c.arg), c.unlocked) << c.type << " " << c.arg;
    store.SetActive(true);
    EXPECT_TRUE(menu->CheckUnlockIcon(3, ""));
    EXPECT_TRUE(menu->CheckGetUnlock(31));
    EXPECT_FALSE(menu->CheckGetUnlock(13));
    EXPECT_FALSE(menu->CheckGetUnlock(99));
    GameManager::Instance().UnlockAllActivity = true;
    EXPECT_TRUE(menu->CheckUnlockIcon(7, ""));
}

TEST_F(MenuTest, TutorialTargetsResolveUnderTheRoot) {
    Enter();
    EXPECT_EQ(menu->GetUIMapTarget(521), Root().Find("Map/Viewport/Content/MapBg/Shop1"));
    EXPECT_EQ(menu->GetUIMapTarget(548), nullptr);
    EXPECT_EQ(menu->GetUIMapTarget(700), nullptr);
    EXPECT_EQ(menu->GetTargetPoint(999), engine::vec3(0, 0, 0));
}

TEST_F(MenuTest, AMissingPanelIsLoggedInItsOwnWords) {
    Enter();
    engine::Ref<GameMaskPanel> cache;
    EXPECT_EQ(MenuPanel(cache, MenuPanels::ShopInfoPanel), nullptr);
    EXPECT_EQ(MenuPanel(cache, MenuPanels::DailyTask), nullptr);
    EXPECT_EQ(MenuPanel(cache, MenuPanels::UIBuyGemPanel), nullptr);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Get Panel Instance Is Null: ShopInfo"), std::string::npos);
    EXPECT_NE(errors[1].find("Get Panel Instance Is Null: DailyTask"), std::string::npos);
    EXPECT_NE(errors[2].find("Get UIBuyGemPanel Panel Is Null"), std::string::npos);
    // Found once, the panel is kept while it lives.
    EXPECT_EQ(MenuPanel(cache, MenuPanels::GameMaskPanel), mask);
    EXPECT_EQ(cache.Get(), mask);
}

}  // namespace
