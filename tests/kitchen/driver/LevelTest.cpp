// A restaurant level from set-up to its end check: the clock and its settlement, progress towards each kind of
// target, what thrown-away food costs, the chef energy, the boosters chosen before the level and the special
// targets.
#include "engine/animation/Rig.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/kitchen/driver/DriverFixture.h"

#include <map>

using namespace ladle;
using drivertest::DriverTest;

namespace {

// A HUD without the mask node counts as not masked. Only the node's own flag is read.
bool MaskShown(GameUIManager& hud) {
    engine::Node* mask = hud.GetNode().Find("GameMask");
    return mask && mask->ActiveSelf();
}

// The clock rounds down, so 1.9 s shows as 1. It passes 0 at 3 s, and the end check is due at
// about 7 s: at 6.9 s there is no mask yet, at 7.2 s there is.
TEST_F(DriverTest, TheClockShowsWholeSecondsAndTheEndIsCheckedFourSecondsAfterTimeUp) {
    ShopManager& shop = StartLevel(drivertest::CoinsInThreeSeconds);
    EXPECT_EQ(HudText("Title/GameShop/GameTime"), "3");
    Run(1.1f);  // 1.9 s left
    EXPECT_EQ(HudText("Title/GameShop/GameTime"), "1");
    EXPECT_FALSE(shop.GameSettlement);
    Run(2.0f);
    EXPECT_TRUE(shop.GameSettlement);
    // Settling does not pause the level by itself; the pause comes with the end check.
    EXPECT_FALSE(shop.GamePause);
    EXPECT_EQ(HudText("Title/GameShop/GameTime"), "0");
    Run(3.8f);
    EXPECT_FALSE(MaskShown(Hud())) << "checked before the 4 s wait ended";
    Run(0.3f);
    EXPECT_TRUE(shop.GamePause) << "the end check pauses the level";
    EXPECT_TRUE(MaskShown(Hud())) << "a missed target blocks taps while the offer opens";
}

TEST_F(DriverTest, PausingDuringTheWaitSkipsTheEndCheckUntilTheLevelIsResumed) {
    ShopManager& shop = StartLevel(drivertest::CoinsInThreeSeconds);
    Run(3.2f);
    ASSERT_TRUE(shop.GameSettlement);
    shop.GamePauseRestart(true);
    // 5 s is longer than the 4 s wait, so an end check that ignored the pause would have shown the
    // mask by now.
    Run(5);
    EXPECT_FALSE(MaskShown(Hud()));
    // The pause panel runs the check itself when it closes over a settled level.
    shop.GamePauseRestart(false);
    shop.CheckGameWin();
    EXPECT_TRUE(MaskShown(Hud()));
}

TEST_F(DriverTest, ACountLevelThatRunsOutOfCustomersSettlesAndIsCheckedLater) {
    ShopManager& shop = StartLevel(drivertest::TwoDishesByCount);
    // The first argument 1 reports customers left, where HudTest's 2 reports seconds. The last
    // argument marks the call made at set-up.
    Hud().GameProgress(1, 0, true);
    EXPECT_FALSE(shop.GameSettlement) << "a count of 0 at set-up does not settle";
    Hud().GameProgress(1, 1, false);
    EXPECT_TRUE(Hud().isClose) << "the closing sign comes down for the last customer";
    Hud().GameProgress(1, 0, false);
    EXPECT_TRUE(shop.GameSettlement);
    // Settling by customers has the same 4 s wait as settling by time, so 4.1 s is just past it.
    Run(4.1f);
    EXPECT_TRUE(shop.GamePause);
}

// Coins are earned whatever the target is: 30 coins in the dishes level raise the earnings to 30
// and leave its target at 0. A dish in the coins level changes neither.
TEST_F(DriverTest, ProgressCountsOnlyTowardsTheLevelsKindOfTarget) {
    struct Case {
        int level, type, num, targetNum, earn;
    };
    for (Case c :
         {Case{drivertest::CoinsInThreeSeconds, 1, 30, 30, 30}, Case{drivertest::CoinsInThreeSeconds, 2, 1, 0, 0},
          Case{drivertest::TwoDishesByCount, 2, 1, 1, 0}, Case{drivertest::TwoDishesByCount, 1, 30, 0, 30},
          Case{drivertest::ThumbsNoBurnNoWalkOut, 3, 2, 2, 0}, Case{drivertest::ThumbsNoBurnNoWalkOut, 4, 2, 0, 0}}) {
        ShopManager& shop = StartLevel(c.level);
        shop.AchievingSchedule(c.type, c.num);
        EXPECT_EQ(shop.targetNum, c.targetNum) << "level " << c.level << " type " << c.type;
        EXPECT_EQ(shop.GetEarn(), c.earn) << "level " << c.level << " type " << c.type;
        // The label has to follow targetNum and not the earnings, which differ in the dishes
        // level's coin case.
        EXPECT_EQ(HudText("Title/GameShop/Gold/Progress"),
                  fmt::format("{}/{}", c.targetNum, shop.chapter->Target_1_Num));
    }
}

// 50 of 100 coins is half the width. The next 500 make 550 of 100, and the bar still ends at its
// full width.
TEST_F(DriverTest, TheTargetBarFillsToItsWidthAndStopsThere) {
    ShopManager& shop = StartLevel(drivertest::CoinsInThreeSeconds);
    engine::Node* bar = Hud().GetNode().Find("Title/GameShop/Gold/GoldSlider");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->Size().x, 0);
    shop.AchievingSchedule(1, 50);
    Run(0.4f);
    EXPECT_NEAR(bar->Size().x, GameUIManager::goldDefultWidth / 2, 0.5f);
    shop.AchievingSchedule(1, 500);
    Run(0.4f);
    EXPECT_NEAR(bar->Size().x, GameUIManager::goldDefultWidth, 0.5f);
}

// 5 coins less 20 gives 0 and not -15, for the earnings and the target alike.
TEST_F(DriverTest, ThrownAwayFoodNeverTakesTheCoinsOrTheTargetBelowZero) {
    ShopManager& shop = StartLevel(drivertest::CoinsInThreeSeconds);
    shop.AchievingSchedule(1, 5);
    shop.ReduceGold(20);
    EXPECT_EQ(shop.GetEarn(), 0);
    EXPECT_EQ(shop.targetNum, 0);
    EXPECT_EQ(HudText("Title/GameShop/Gold/Progress"), "0/100");
}

TEST_F(DriverTest, TheTrashLidOpensForAThrowAndClosesAgain) {
    drivertest::TestShop& shop = StartLevel(drivertest::CoinsInThreeSeconds);
    // Entry 0 is the open lid and entry 1 the closed one. The test needs only two pictures that
    // differ.
    shop.trashSprites = {ResourcesManager::Instance().GetSprite("GameGold"),
                         ResourcesManager::Instance().GetSprite("food")};
    // Gives the level some frames to put the closed picture on the lid before the throw.
    Run(0.1f);
    engine::Image* lid = shop.trash.Get();
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->GetSprite(), shop.trashSprites[1].Get());
    shop.ReduceGold(4);
    EXPECT_EQ(lid->GetSprite(), shop.trashSprites[0].Get());
    ASSERT_NE(lid->GetNode().Find("TrashText"), nullptr);
    EXPECT_EQ(lid->GetNode().Find("TrashText")->Get<engine::Text>()->GetText(), "-4");
    // The lid is closed again within 0.4 s, while its label has 3 s more to go.
    Run(0.4f);
    EXPECT_EQ(lid->GetSprite(), shop.trashSprites[1].Get());
    Run(3);
    EXPECT_EQ(lid->GetNode().Find("TrashText"), nullptr) << "the label fades and goes";
}

// One point comes by time, 8 make 9, and 15 more reach 24, past the trigger of 20. The bar then
// restarts at 0, so the 4 points too many are not carried over.
TEST_F(DriverTest, EnergyComesWithTimeAndFillsTheBarOnceThenWaitsForTheSkill) {
    ShopManager& shop = StartLevel(drivertest::CoinsInThreeSeconds);
    ChefManager& chefs = ChefManager::Instance();
    Run(1.05f);
    EXPECT_EQ(shop.allEnergy, 1);
    shop.RefreshEnergy(8);
    EXPECT_EQ(shop.allEnergy, 9);
    shop.RefreshEnergy(15);  // past the trigger of 20: the bar is full
    EXPECT_EQ(shop.allEnergy, 0);
    EXPECT_TRUE(chefs.isReleaseSkill);
    shop.RefreshEnergy(3);
    EXPECT_EQ(shop.allEnergy, 0) << "energy is dropped while the skill waits";
    // The waiting skill is cleared so that only the pause is left to turn the energy away.
    chefs.isReleaseSkill = false;
    shop.GamePauseRestart(true);
    shop.RefreshEnergy(3);
    EXPECT_EQ(shop.allEnergy, 0) << "and while paused";
}

TEST_F(DriverTest, BoostersChosenBeforeTheLevelAreAppliedAndTakenOnceFromStock) {
    PlayerInfo& player = PlayerInfo::Instance();
    std::map<int, int> stock;
    for (int id : {11, 12, 13, 14}) {
        player.SetPropNum(id, 2);
        // The stock is read back after setting it, so the checks compare with what the player
        // really holds and do not take it to be 2.
        stock[id] = player.GetPropNum(id);
    }
    // Has to be set before StartLevel, because the boosters are applied while the level is set up.
    GameManager::Instance().SelectPropIds = {11, 14};
    ShopManager& shop = StartLevel(drivertest::CoinsInThreeSeconds);
    EXPECT_TRUE(shop.thermostat);
    EXPECT_TRUE(shop.automaticService);
    EXPECT_FALSE(shop.doubleIntegral);
    EXPECT_FALSE(shop.quickCooker);
    EXPECT_EQ(player.GetPropNum(11), stock[11] - 1);
    EXPECT_EQ(player.GetPropNum(12), stock[12]);
    EXPECT_EQ(player.GetPropNum(13), stock[13]);
    EXPECT_EQ(player.GetPropNum(14), stock[14] - 1);
    Run(0.5f);
    EXPECT_EQ(player.GetPropNum(11), stock[11] - 1) << "taken once, not every frame";
}

// The level's Target_2 of 5 leads to the row with "101,103", so 102 is not among its targets. The
// coins level has -1 there and gets no special target and no icon.
TEST_F(DriverTest, TheSpecialTargetsAreThoseOfTheLevelsTargetRow) {
    ShopManager& shop = StartLevel(drivertest::ThumbsNoBurnNoWalkOut);
    EXPECT_TRUE(shop.CheckChapter_Target(101));
    EXPECT_FALSE(shop.CheckChapter_Target(102));
    EXPECT_TRUE(shop.CheckChapter_Target(103));
    engine::Node* icon = Hud().GetNode().Find("Title/GameShop/SpecialConditions");
    EXPECT_TRUE(icon->ActiveSelf());
    ShopManager& plain = StartLevel(drivertest::CoinsInThreeSeconds);
    for (int id : {101, 102, 103})
        EXPECT_FALSE(plain.CheckChapter_Target(id));
    EXPECT_FALSE(Hud().GetNode().Find("Title/GameShop/SpecialConditions")->ActiveSelf());
}

TEST_F(DriverTest, TimeContinuesResumeTheClockAndAnExhaustedLevelIsCheckedAgain) {
    ShopManager& shop = StartLevel(drivertest::CoinsInThreeSeconds);
    // 3 s of clock and 4 s of waiting end at about 7 s, so the end check has run by 7.5 s.
    Run(7.5f);  // time up and the end check: paused with the offer
    ASSERT_TRUE(shop.GamePause);
    // Adding time undoes the settlement and the pause itself; no separate resume is needed before
    // the clock moves again.
    shop.AddGameRestTime(15);
    EXPECT_TRUE(shop.IsRestTime);
    EXPECT_FALSE(shop.GameSettlement);
    EXPECT_FALSE(shop.GamePause);
    Run(1);
    EXPECT_EQ(HudText("Title/GameShop/GameTime"), "13") << "15 s more on a clock that had just passed 0";
    // A second chance with the clock at 0 and the target missed runs the end check again.
    shop.gameRestTime = 0;
    // The pause is lifted first, so the one checked below can only come from CheckNext.
    shop.GamePauseRestart(false);
    shop.CheckNext();
    EXPECT_TRUE(shop.GamePause);
}

TEST_F(DriverTest, TheHandHintShowsAfterFiveIdleSecondsAndATapHidesIt) {
    ShopManager& shop = StartLevel(drivertest::TwoDishesByCount);
    // Starts the idle count: nothing shows at 4.8 s and the hand is there at 5.1 s.
    shop.SetStartDownTime(true);
    Run(4.8f);
    EXPECT_EQ(shop.HandTips.Get(), nullptr);
    Run(0.3f);
    ASSERT_NE(shop.HandTips.Get(), nullptr);
    EXPECT_EQ(shop.HandTips->CurrentClip(0), "shuangji");
    // The press is held over some frames before it is released, because the level reads the
    // pointer frame by frame.
    pressed_ = true;
    Run(0.05f);
    pressed_ = false;
    Run(0.05f);
    EXPECT_EQ(Hud().GetNode().Find("TipsHand"), nullptr);
}

}  // namespace

namespace {

TEST_F(DriverTest, TheDriverSetsUpTheHudThatComesAfterItInTheScene) {
    // Registering the class lets the scene text below name it as a script.
    app_.Components().Register<drivertest::TestShop>("TestShop");
    GameManager& game = GameManager::Instance();
    game.SetDevelopedShops(7);
    game.SetShopLevel(1);
    game.Checkpoint = drivertest::CoinsInThreeSeconds;
    app_.Scenes().SetFactory([this](const std::string&) {
        // Shop1 stands before GameUI in the text, the reverse of StartLevel's order, so the driver
        // exists before the HUD it has to set up.
        return app_.Builder().BuildFromText(
            R"(<Scene><Node name="Shop1" script="Canvas,TestShop"/><GameUI name="GameUI"/></Scene>)", "level.xml");
    });
    EnterScene("004-GameShop1");
    Run(0.02f);  // the first frame of the level
    EXPECT_TRUE(Hud().isInit);
    EXPECT_EQ(HudText("Title/GameShop/Gold/Progress"), "0/100");
}

}  // namespace

namespace {

// 100 of 100 counts as reached; the target need not be passed. The check is called directly, so
// the clock and the 4 s wait play no part.
TEST_F(DriverTest, ATargetReachedExactlyWinsAndFillsThePiggyBank) {
    ShopManager& shop = StartLevel(drivertest::CoinsInThreeSeconds);
    PlayerInfo& player = PlayerInfo::Instance();
    // The amount is read first and only the gain is compared. The gain of 3 is PiggyBank_gems in
    // ChapterRow.
    const int before = player.GetNumberPiggyHas(player.FinishedId);
    shop.AchievingSchedule(1, 100);
    shop.CheckGameWin();
    EXPECT_EQ(player.GetNumberPiggyHas(player.FinishedId), before + 3);
    EXPECT_TRUE(shop.GamePause);
    EXPECT_FALSE(Hud().GetNode().Find("BuyPropPanel")->ActiveSelf()) << "no offer: the win panel follows";
    EXPECT_TRUE(Hud().GetNode().Find("GameWinPanel")->ActiveSelf());
}

TEST_F(DriverTest, APlayerWhoHasNotAgreedToThePrivacyNoticeStartsPausedWithoutBoosters) {
    // Takes back the agreement given by the fixture's constructor, and does so before StartLevel,
    // whose set-up looks at it.
    PlayerInfo::Instance().IsAgreenPrivacyPolicy = false;
    GameManager::Instance().SelectPropIds = {13};
    const int stock = PlayerInfo::Instance().GetPropNum(13);
    ShopManager& shop = StartLevel(drivertest::CoinsInThreeSeconds);
    EXPECT_TRUE(shop.GamePause);
    EXPECT_FALSE(shop.quickCooker);
    // A whole second of frames passes, a third of this level's clock, and gameRestTime must still
    // be exactly 3.
    Run(1);
    EXPECT_EQ(shop.gameRestTime, 3) << "the clock waits for the answer";
    // Agreeing resumes and starts play.
    shop.GamePauseRestart(false);
    // The booster is applied and paid for here and not at set-up, so a player who never agrees
    // loses none.
    shop.ShopStart();
    EXPECT_TRUE(shop.quickCooker);
    // The stock is not set in this test and may be 0, in which case it stays at 0 and does not
    // fall to -1.
    EXPECT_EQ(PlayerInfo::Instance().GetPropNum(13), std::max(stock - 1, 0));
}

}  // namespace
