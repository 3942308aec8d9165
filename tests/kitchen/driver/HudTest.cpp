// The HUD's clock warnings, closing sign, first target reached, pause button and mask.
#include "engine/ui/Button.h"
#include "tests/kitchen/driver/DriverFixture.h"

using namespace ladle;
using drivertest::DriverTest;

namespace {

// Pops already marked for destruction can still be among the children, so they are left out of the
// count.
int Pops(GameUIManager& hud) {
    int n = 0;
    for (const auto& child : hud.GetNode().Find("Title/GameShop")->Children())
        n += child->Name() == "TimePop" && !child->IsDestroying() ? 1 : 0;
    return n;
}

// The seconds are passed in directly, so no real clock runs. The first pop comes at 10 and not at
// 11; the sign is up at 6, down at 5 and stays down at 4.
TEST_F(DriverTest, TheLastTenSecondsPopOnceEachAndTheSignFollowsTheClock) {
    StartLevel(drivertest::ThumbsNoBurnNoWalkOut);
    GameUIManager& hud = Hud();
    hud.GameProgress(2, 11, false);
    EXPECT_EQ(Pops(hud), 0);
    hud.GameProgress(2, 10, false);
    hud.GameProgress(2, 10, false);
    EXPECT_EQ(Pops(hud), 1) << "a number pops once";
    hud.GameProgress(2, 6, false);
    EXPECT_FALSE(hud.isClose);
    hud.GameProgress(2, 5, false);
    EXPECT_TRUE(hud.isClose);
    hud.GameProgress(2, 4, false);
    EXPECT_TRUE(hud.isClose);
    Run(1);
    EXPECT_EQ(Pops(hud), 0) << "each pop grows, fades and goes";
    hud.GameProgress(2, 34, false);  // a continue: 30 s more
    EXPECT_FALSE(hud.isClose);
    EXPECT_EQ(HudText("Title/GameShop/GameTime"), "34");
}

TEST_F(DriverTest, TheTargetReachedEffectShowsOnlyTheFirstTime) {
    ShopManager& shop = StartLevel(drivertest::ThumbsNoBurnNoWalkOut);
    engine::Node* effect = Hud().GetNode().Find("Title/GameShop/Gold/GoldSlider/Effect");
    shop.AchievingSchedule(3, 5);
    EXPECT_TRUE(effect->ActiveSelf());
    Run(1.6f);
    EXPECT_FALSE(effect->ActiveSelf());
    // The target is 5, so the count goes 5, 4, 5 and reaches it a second time. The effect must
    // stay hidden then.
    shop.AchievingSchedule(3, -1);
    shop.AchievingSchedule(3, 1);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(Hud().firstFinshStarget1);
}

TEST_F(DriverTest, ThePauseButtonPausesOnlyALevelThatIsStillPlaying) {
    ShopManager& shop = StartLevel(drivertest::ThumbsNoBurnNoWalkOut);
    Hud().OnGamePauseClick();
    EXPECT_TRUE(shop.GamePause);
    // The pause is lifted before the second click, so a GamePause found afterwards could only come
    // from that click.
    shop.GamePauseRestart(false);
    shop.ChangeGameStatus(true);
    Hud().OnGamePauseClick();
    EXPECT_FALSE(shop.GamePause);
}

TEST_F(DriverTest, TheMaskFadesInUnderPanelsAndOutWhenHidden) {
    StartLevel(drivertest::ThumbsNoBurnNoWalkOut);
    GameUIManager& hud = Hud();
    EXPECT_FALSE(hud.HadPanelShow());
    hud.isInit = false;
    EXPECT_FALSE(hud.HadPanelShow()) << "a HUD not yet set up answers by its panels too";
    hud.isInit = true;
    hud.ShowMask();
    // Waits out the fade, since the alpha is compared with its final value.
    Run(0.4f);
    EXPECT_NEAR(hud.gameMask->Alpha(), GameUIManager::maskAlpha, 1e-3f);
    // While the mask is up the two questions have opposite answers: a panel is showing, so the
    // title is not free.
    EXPECT_TRUE(hud.HadPanelShow());
    EXPECT_FALSE(hud.CheckOnceTitleActive());
    hud.HideMask();
    Run(0.4f);
    EXPECT_FALSE(hud.gameMask->GetNode().ActiveSelf());
    EXPECT_TRUE(hud.CheckOnceTitleActive());
}

}  // namespace
