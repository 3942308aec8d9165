// A lost level on the real HUD: the lose panel's settlement and layout, the lives panel's refill and video offer,
// and the quick restart's picks. The play scripts walk the same panels by taps; these cover what they cannot
// see: holiday levels, the layout rules, the price at the moment of the tap and the offer's conditions.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EventRecords.h"
#include "level_screens/BuyPropPanel.h"
#include "level_screens/GameLosePanel.h"
#include "level_screens/PauseGamePanel.h"
#include "level_screens/QuickStartPanel.h"
#include "menu/GameMaskPanel.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "store/PhysicalPanel.h"
#include "tests/app/BareMenu.h"
#include "tests/kitchen/driver/DriverFixture.h"

using namespace ladle;

namespace {

class LoseFlowTest : public drivertest::DriverTest {
protected:
    GameLosePanel& Lose() { return *GameLosePanel::Instance(); }
    PhysicalPanel& Lives() { return *Hud().GetPanelInstance<PhysicalPanel>("PhysicalPanel"); }
    bool Shown(const std::string& path) {
        engine::Node* node = Hud().GetNode().Find(path);
        return node && node->ActiveInHierarchy();
    }
    float Y(const std::string& path) { return Hud().GetNode().Find(path)->LocalPosition().y; }
    float X(const std::string& path) { return Hud().GetNode().Find(path)->LocalPosition().x; }
    /// That many lives, just counted: no time away to catch up on.
    void SetLives(int lives) {
        PlayerInfo& player = PlayerInfo::Instance();
        player.Life = lives;
        player.Timer = 1800;
        player.ExitDateTime = app_.DeviceNow().FormatUs();
        GameManager::Instance().SaveLifeState();
    }
    static void SetStock(int id, int count) {
        PlayerInfo& player = PlayerInfo::Instance();
        player.SetPropNum(id, count - player.GetPropNum(id));
    }
};

TEST_F(LoseFlowTest, ANormalLossTakesOneLifeOnceAndTheLivesPanelReturnsWithoutAnother) {
    StartLevel(drivertest::TwoDishesByCount);
    SetLives(1);
    Lose().InitGameLose();
    Steps(0.4f);
    EXPECT_EQ(PlayerInfo::Instance().Life, 0);
    EXPECT_FALSE(GameManager::Instance().GameIsWin);
    EXPECT_EQ(HudText("GameLosePanel/LoseTarget/LoseTargetItem1/Info"), "0/2");

    Lose().OnGameReplayClick(Lose().btnReplay.Get());
    Steps(0.4f);
    EXPECT_FALSE(Shown("GameLosePanel")) << "no life: the lives panel instead of a reload";
    ASSERT_TRUE(Shown("PhysicalPanel"));
    Lives().OnPaysicalCloseClick();
    Steps(0.4f);
    EXPECT_FALSE(Shown("PhysicalPanel"));
    EXPECT_TRUE(Shown("GameLosePanel"));
    EXPECT_EQ(PlayerInfo::Instance().Life, 0) << "coming back settles nothing again";
}

TEST_F(LoseFlowTest, AHolidayLossCostsNoLifeAndShowsOnlyTheHolidayButtons) {
    StartLevel(drivertest::TwoDishesByCount);
    GameManager::Instance().GameType = GameType::Holiday;
    Holiday_CheckpointData checkpoint;
    checkpoint.id = 4;
    HolidayManager::Instance().CurHoliday_CheckpointData = &checkpoint;
    SetLives(3);
    const float quickY = Y("GameLosePanel/btnQuickStart");
    Lose().InitGameLose();
    Steps(0.4f);
    EXPECT_EQ(PlayerInfo::Instance().Life, 3);
    EXPECT_TRUE(Lose().isHolidayShow());
    EXPECT_FLOAT_EQ(Y("GameLosePanel/btnQuickStart"), quickY) << "the holiday's way back keeps the third place";
    EXPECT_FALSE(Shown("GameLosePanel/btnReplay"));
    EXPECT_FALSE(Shown("GameLosePanel/btnStorm"));
    EXPECT_EQ(HudText("GameLosePanel/LevelInfo"), "Holiday level 4");
    HolidayManager::Instance().CurHoliday_CheckpointData = nullptr;
}

TEST_F(LoseFlowTest, TheShortcutWaitsForTheNamedOrderAndFollowsTheTarget) {
    // The global setting names restaurant 1, level 3, order 1.
    struct Case {
        int level;
        int finished;   // orders finished of restaurant 1's level 3
        bool shortcut;  // the upgrade shortcut shows
        bool food;      // it advises dish upgrades
        float item1X;   // the main target's place: centred, or left of the special target
    };
    for (const Case c : {Case{drivertest::CoinsInThreeSeconds, 0, false, true, 0},
                         Case{drivertest::CoinsInThreeSeconds, 1, true, true, 0},
                         Case{drivertest::ThumbsNoBurnNoWalkOut, 1, true, false, -100}}) {
        SCOPED_TRACE(c.level * 10 + c.finished);
        PlayerInfo::Instance().SetFinishOrde(1, 3, c.finished);
        StartLevel(c.level);
        const float replayY = Y("GameLosePanel/btnReplay");
        const float quickY = Y("GameLosePanel/btnQuickStart");
        const float stormY = Y("GameLosePanel/btnStorm");
        Lose().InitGameLose();
        Steps(0.4f);
        EXPECT_EQ(Shown("GameLosePanel/btnStorm"), c.shortcut);
        EXPECT_EQ(Lose().isUpgradeFood(), c.food);
        EXPECT_EQ(HudText("GameLosePanel/btnStorm/Text"), c.food ? "Upgrade machines" : "Upgrade dishes");
        // Without the shortcut replay and quick restart each move down by half a place, leaving no empty place
        // under them; the same however often the panel settles in this scene.
        const float replay = c.shortcut ? replayY : (replayY + quickY) / 2;
        const float quick = c.shortcut ? quickY : (quickY + stormY) / 2;
        for (int settle = 0; settle < 2; ++settle) {
            EXPECT_FLOAT_EQ(Y("GameLosePanel/btnReplay"), replay);
            EXPECT_FLOAT_EQ(Y("GameLosePanel/btnQuickStart"), quick);
            Lose().InitGameLose();
        }
        EXPECT_FLOAT_EQ(X("GameLosePanel/LoseTarget/LoseTargetItem1"), c.item1X);
        EXPECT_EQ(Shown("GameLosePanel/LoseTarget/LoseTargetItem2"), c.item1X != 0);
    }
}

TEST_F(LoseFlowTest, TheRefillChargesThePriceItShows) {
    StartLevel(drivertest::TwoDishesByCount);
    PlayerInfo& player = PlayerInfo::Instance();
    player.PlayerGem = 100;
    SetLives(4);
    Lives().InitPhysicalPanel();
    EXPECT_EQ(HudText("PhysicalPanel/Background/GemBuy/Text"), "40 gems");
    // A life regenerates while the panel is open: the next frame shows the lower price.
    SetLives(5);
    Steps(0.02f);
    EXPECT_EQ(HudText("PhysicalPanel/Background/GemBuy/Text"), "30 gems");
    // Another comes back and the tap comes before any redraw: it charges what the button shows.
    SetLives(6);
    Lives().OnClickGemBuy(Lives().mGemBuy.Get());
    EXPECT_EQ(player.PlayerGem.Get(), 70);
    EXPECT_EQ(player.Life, PlayerInfo::MaxLife);

    // Too few gems: nothing is taken and the panel makes way for the gem packs.
    player.PlayerGem = 10;
    SetLives(2);
    Lives().InitPhysicalPanel();
    Lives().OnClickGemBuy(Lives().mGemBuy.Get());
    Steps(0.4f);
    EXPECT_EQ(player.PlayerGem.Get(), 10);
    EXPECT_EQ(player.Life, 2);
    EXPECT_FALSE(Shown("PhysicalPanel"));
}

TEST_F(LoseFlowTest, TheVideoLifeIsOfferedOnTheFirstOpeningWithinTheDailyLimitAndBySwitch) {
    StartLevel(drivertest::TwoDishesByCount);
    struct Case {
        const char* toggle;
        int startedToday;
        bool shown;
    };
    // The first opening ever shows the button whatever the chance; the daily limit of the table row is 5.
    for (const Case c : {Case{"true", 0, true}, Case{"true", 5, false}, Case{"false", 0, false}}) {
        SCOPED_TRACE(std::string(c.toggle) + std::to_string(c.startedToday));
        PlayerInfo& player = PlayerInfo::Instance();
        player.FirstPower = 0;
        player.ShowAddLove = c.startedToday;
        NimSDK::Instance().remoteConfigValueDic["Ad_Reward_FreeLife"] = c.toggle;
        Lives().InitPhysicalPanel();
        EXPECT_EQ(Shown("PhysicalPanel/Background/ADBuy"), c.shown);
        EXPECT_EQ(Shown("PhysicalPanel/Background/txt_RemainingAd"), c.shown);
        EXPECT_EQ(player.FirstPower.Get(), c.shown ? 1 : 0);
        // Alone, the gem button takes the middle.
        EXPECT_EQ(X("PhysicalPanel/Background/GemBuy") == 0, !c.shown);
        Lives().OnPaysicalCloseClick();
        Steps(0.4f);
    }
}

TEST_F(LoseFlowTest, QuickRestartPicksSurviveTheOfferAndPlayAgainAddsThemToTheBoostersInUse) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetOpenedLv(1, 10);
    SetStock(12, 0);
    SetStock(13, 2);
    StartLevel(drivertest::TwoDishesByCount);
    GameManager::Instance().SelectPropIds = {11};
    QuickStartPanel& quick = *QuickStartPanel::Instance();
    quick.InitQuickStart();
    EXPECT_FALSE(quick.btnThermostat->Get<engine::Button>()->Interactable()) << "in use in the lost attempt";
    quick.OnUsePropClick(13);
    EXPECT_TRUE(Shown("QuickStartPanel/FastCooker/icon/State/Use"));
    quick.OnUsePropClick(12);  // none in stock: the booster offer
    BuyPropPanel& offer = *BuyPropPanel::Instance();
    EXPECT_EQ(offer.propId, 12);
    EXPECT_EQ(offer.referenceType, ReferenceType::QuickStart);
    Steps(0.4f);
    EXPECT_FALSE(Shown("QuickStartPanel"));
    offer.OnCloseClick();  // back to the quick restart
    Steps(0.4f);
    EXPECT_TRUE(Shown("QuickStartPanel"));
    EXPECT_TRUE(Shown("QuickStartPanel/FastCooker/icon/State/Use"));
    EXPECT_EQ(quick.readyUseProp, std::vector<int>{13});
    quick.OnPlayAgainClick();
    EXPECT_EQ(GameManager::Instance().SelectPropIds, (std::vector<int>{11, 13}));
    Steps(0.4f);
}

TEST_F(LoseFlowTest, InAHolidayLevelOnlyThePauseUnlocksEverySlot) {
    PlayerInfo::Instance().SetOpenedLv(1, 10);  // booster 14 unlocks at level 12
    StartLevel(drivertest::TwoDishesByCount);
    GameManager::Instance().GameType = GameType::Holiday;
    QuickStartPanel::Instance()->InitQuickStart();
    EXPECT_TRUE(Shown("QuickStartPanel/AutomaticService/Locked"));
    EXPECT_FALSE(Shown("QuickStartPanel/FastCooker/Locked"));
    PauseGamePanel::Instance()->InitGamePause(true);
    EXPECT_FALSE(Shown("PauseGamePanel/AutomaticService/Locked"));
}

}  // namespace

namespace {

// The menu's copy of the lives panel, on a menu of its own: the mask, the info panel and the panel.
class MenuLivesTest : public servicetest::ServiceTest {
protected:
    MenuLivesTest() {
        Tables();
        PlayerInfo::Instance().Init();
        ResourcesManager::Instance().Init();
        SetUpGame(app_, {});
        ChefManager::Instance().Init();
        PlayerInfo::Instance().IsAgreenPrivacyPolicy = true;
        app_.Scenes().SetFactory([this](const std::string&) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            roots.push_back(menutest::BareMenu([this](engine::Node& canvas) {
                canvas.AddChild("ShopInfoPanel").Add<ShopInfoPanel>();
                canvas.Adopt(app_.Builder().Instantiate("LivesPanel")).SetName("PhysicalPanel");
            }));
            return roots;
        });
        EnterScene("002-GameMenu");
    }
    int Index(const char* name) { return Root().Find(name)->SiblingIndex(); }
    engine::Node& Root() { return *app_.Scenes().Current().Roots().front(); }
};

TEST_F(MenuLivesTest, TheMenuCopyPutsTheMaskUnderItselfAndBackUnderAnOpenInfoPanel) {
    PhysicalPanel* lives = PhysicalPanel::Instance();
    ASSERT_NE(lives, nullptr);
    lives->InitPhysicalPanel();
    EXPECT_EQ(Index("GameMaskPanel"), Index("PhysicalPanel") - 1);
    lives->OnPaysicalCloseClick();
    Run(0.4f);
    EXPECT_FALSE(lives->GetNode().ActiveSelf());
    EXPECT_EQ(Index("GameMaskPanel"), Index("ShopInfoPanel") - 1);
}

}  // namespace
