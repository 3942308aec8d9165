// The combo and its awards, the chef's energy gauge, and the chef buffs whose rules the level driver holds:
// automatic service from a buff, and the spawn of wanted dishes.
#include "engine/animation/Rig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/ChefManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/BuffManager.h"
#include "tests/kitchen/driver/DriverFixture.h"

using namespace ladle;
using drivertest::DriverTest;

namespace {

// Each case starts a fresh level, lands its dishes at one instant and lets the 2 s hold of the
// fixture's Combo row run out. The level's time_energy is "0", so the gauge holds the combo's
// points alone.
TEST_F(DriverTest, ACombosAwardIsPaidWhenItsHoldTimeRunsOut) {
    struct Case {
        int dishes;
        int coins;   ///< entry min(dishes, 5) of "0,4,10,20,30"
        int energy;  ///< combo3_energy .. combo5_energy of the shipped settings: 5, 8, 12
    };
    // Two dishes pay coins but no energy, which starts at three. Seven dishes run past the five
    // entries and pay the fifth again: 30 coins and 12 energy.
    for (Case c : {Case{1, 0, 0}, Case{2, 4, 0}, Case{3, 10, 5}, Case{5, 30, 12}, Case{7, 30, 12}}) {
        ShopManager& shop = StartLevel(drivertest::TwoDishesByCount);
        for (int i = 0; i < c.dishes; ++i)
            Hud().ComboTo();  // all between two fixed steps
        Steps(2.1f);
        EXPECT_EQ(Hud().combo, 0) << c.dishes << " dishes";
        EXPECT_EQ(shop.GetEarn(), c.coins) << c.dishes << " dishes";
        // The combo is the only income here, so the level's total and the combo's own total must
        // agree.
        EXPECT_EQ(shop.allComboEarn, c.coins) << c.dishes << " dishes";
        Run(1.3f);  // the energy's flight into the gauge
        EXPECT_EQ(shop.allEnergy, c.energy) << c.dishes << " dishes";
    }
}

// The dishes land at 0, 1 and 2 s. At 3.9 s the combo still stands, though a hold counted from the
// first dish would have ended at 2 s; at 4.1 s the third dish's hold is over.
TEST_F(DriverTest, EachDishRestartsTheHoldTimeAndTheLightsFollowTheCombo) {
    StartLevel(drivertest::TwoDishesByCount);
    // Counts the lights afresh on each call by their own active flag, so it can be asked before,
    // during and after the combo.
    auto lit = [this] {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            n += Hud().GetNode().Find(fmt::format("Title/GameShop/Combo/Combo{}", i))->ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(lit(), 0);
    Hud().ComboTo();
    Steps(1);
    Hud().ComboTo();
    Steps(1);
    Hud().ComboTo();
    EXPECT_EQ(lit(), 3);
    Steps(1.9f);
    EXPECT_EQ(Hud().combo, 3) << "the third dish gave the combo 2 s more";
    Steps(0.2f);
    EXPECT_EQ(Hud().combo, 0);
    EXPECT_EQ(lit(), 0);
}

// Both stops last 3 s, longer than the 2 s hold, so a timer that kept running would have dropped
// the combo to 0.
TEST_F(DriverTest, NoHoldTimeRunsOffWhileTheLevelIsPausedOrFrozen) {
    ShopManager& shop = StartLevel(drivertest::TwoDishesByCount);
    Hud().ComboTo();
    shop.GamePauseRestart(true);
    Steps(3);
    EXPECT_EQ(Hud().combo, 1);
    shop.GamePauseRestart(false);
    // The level is resumed first, so the freeze flag alone holds the combo during the next 3 s.
    Hud().comoboFreezing = true;
    Steps(3);
    EXPECT_EQ(Hud().combo, 1);
    Hud().comoboFreezing = false;
    // Whatever was left of the hold is at most 2 s, so 2.1 s must end it. This shows that the
    // stops delay the end and do not cancel it.
    Steps(2.1f);
    EXPECT_EQ(Hud().combo, 0);
}

TEST_F(DriverTest, TheGaugeFollowsTheEnergyAndEmptiesAtOnceWhenTheSkillFires) {
    StartLevel(drivertest::TwoDishesByCount);
    // The 20 is the triggerSkillEnergy of skill 1001 in the fixture's SkillData.
    EXPECT_EQ(HudText("Title/GameShop/Skill/AllEnergy"), "20") << "what the chef's skill needs";
    Hud().RefreshEnergy(10, 20);
    Run(0.4f);
    EXPECT_NEAR(Hud().EnergySlider(), 0.5f, 1e-3f);
    EXPECT_EQ(HudText("Title/GameShop/Skill/Energy"), "10");
    // Full, and the skill fires while the gauge is still moving to full.
    Hud().RefreshEnergy(20, 20);
    Run(0.1f);
    // The move to full began only 0.1 s ago. Unless emptying the gauge replaces that move, it
    // would go on to 1 during the next 0.4 s and overwrite the 0.
    Hud().RefreshEnergyState();
    Run(0.4f);
    EXPECT_NEAR(Hud().EnergySlider(), 0, 1e-3f);
    EXPECT_EQ(HudText("Title/GameShop/Skill/Energy"), "0");
    EXPECT_EQ(Hud().skillIcon->CurrentClip(0), "idle1");
}

TEST_F(DriverTest, AFullBarReleasesTheAutomaticServiceSkillUnlessServiceIsOn) {
    drivertest::TestShop& shop = StartLevel(drivertest::TwoDishesByCount);
    engine::Node& point = Root("Shop1")->AddChild("Waiter");
    // TestShop hands these to the level whenever it asks for its automatic service points, so they
    // are set before any service starts.
    shop.waiterPoints = {point};
    IChefSkill* skill = ChefManager::Instance().curChefSkill();
    ASSERT_NE(skill, nullptr);
    shop.PropAutomaticService(true, true);
    EXPECT_FALSE(skill->JudgeSkillRelease()) << "booster 14 already serves";
    // Both flags are cleared by hand, so the second answer differs from the first only because
    // service is off.
    shop.automaticService = false;
    shop.automaticServiceProp = false;
    EXPECT_TRUE(skill->JudgeSkillRelease());
}

// The figure lands about 1 s in and the service lasts until about 3 s. The checks at 2.75 s and
// 3.25 s stand on either side of that end.
TEST_F(DriverTest, TheAutomaticServiceBuffEndsWithItsTimeUnlessBooster14CameMeanwhile) {
    for (bool boosterMeanwhile : {false, true}) {
        drivertest::TestShop& shop = StartLevel(drivertest::TwoDishesByCount);
        engine::Node& point = Root("Shop1")->AddChild("Waiter");
        point.SetPosition(engine::vec3{3, 1, 0});
        shop.waiterPoints = {point};
        shop.ReleaseBuff(6, "Skill6", 1, 2);
        Run(1.05f);  // the flight
        ASSERT_NE(point.Position().x, 0);
        Run(1.7f);  // the hit and the hold: service on
        EXPECT_TRUE(shop.automaticService) << "booster meanwhile: " << boosterMeanwhile;
        // The booster arrives while the buff's service is running, so the buff's end has to leave
        // the service on in this pass and switch it off in the other.
        if (boosterMeanwhile) shop.PropAutomaticService(true, true);
        Run(0.5f);  // 2 s after the figure landed
        EXPECT_EQ(shop.automaticService, boosterMeanwhile) << "booster meanwhile: " << boosterMeanwhile;
        Run(0.5f);
        EXPECT_EQ(Hud().GetNode().FindDeep("Skill6"), nullptr) << "the figure ends and goes";
    }
}

// Of the 8 s countdown, 2 s run before the pause and 5.9 s after it, which makes 7.9 s and not
// done; 0.2 s more completes it. Had the paused 3 s counted, it would have ended long before the
// first check.
TEST_F(DriverTest, ABuffFiguresCountdownHoldsWhileTheLevelIsPaused) {
    ShopManager& shop = StartLevel(drivertest::TwoDishesByCount);
    BuffAnim* anim = BuffManager::Instance()->CreateBuffObj("Skill8");
    ASSERT_NE(anim, nullptr);
    bool done = false;
    anim->TimerTwinkleComplete(8, [&done] { done = true; });
    Run(2);
    shop.GamePauseRestart(true);
    Run(3);
    shop.GamePauseRestart(false);
    Run(5.9f);
    EXPECT_FALSE(done);
    Run(0.2f);
    EXPECT_TRUE(done);
    EXPECT_EQ(anim->buffGraphic->CurrentClip(0), "touch5");
}

TEST_F(DriverTest, ResultPanelsRemoveEverySkillFigure) {
    StartLevel(drivertest::TwoDishesByCount);
    ASSERT_NE(BuffManager::Instance()->CreateBuffObj("Skill3"), nullptr);
    Run(0.1f);
    // Without this check the last one would also pass for a figure that had never appeared under
    // the HUD.
    ASSERT_NE(Hud().GetNode().FindDeep("Skill3"), nullptr);
    // The panel is only switched on and no win is played, so the removal has to follow from the
    // panel being shown.
    Hud().GetNode().Find("GameWinPanel")->SetActive(true);
    Run(0.1f);
    EXPECT_EQ(Hud().GetNode().FindDeep("Skill3"), nullptr);
}

TEST_F(DriverTest, WantedDishesCanBeSpawnedWhenAnyDishHasAFreePoint) {
    drivertest::TestShop& shop = StartLevel(drivertest::TwoDishesByCount);
    engine::Node& free = Root("Shop1")->AddChild("FreePoint");
    // Only dish 5 has a free point; the customer's later dish 6 has none.
    shop.onContainer = [&shop, &free](const FoodData* food) {
        // The answer is given by setting foodBuffContainer; leaving it alone means no free point.
        // The second check expects false for dish 6, so a point found by the first check must not
        // carry over.
        if (food && food->id == 5) shop.foodBuffContainer = free;
    };
    GuestCtrl& guest = AddCustomer({5, 6, 0});
    EXPECT_TRUE(shop.CheckSpawnFood());
    // Dish 5 leaves the order, so the only dish still wanted is the one without a point.
    guest.mFoodList = {6, 0, 0};
    EXPECT_FALSE(shop.CheckSpawnFood());
    // An order not shown yet holds the skill back, even when another customer's dish would fit.
    guest.mFoodList = {5, 6, 0};
    GuestCtrl& late = AddCustomer({5, 0, 0});
    late.isFoodTweenPlay = false;
    std::swap(shop.onContainer, shop.onContainer);
    GuestManager* guests = app_.Scenes().Current().FindOfType<GuestManager>(true);
    // Moves the customer whose order is hidden to the front of the list. Both customers want dish
    // 5, which has a free point, so the false that follows comes from the hidden order.
    std::swap(guests->mOnlineGuest[0], guests->mOnlineGuest[1]);
    EXPECT_FALSE(shop.CheckSpawnFood());
}

// Customers are ranked by the share of patience left: 16 of 20 goes before 6 of 20, although the
// customer with 6 was added first.
TEST_F(DriverTest, SpawnedDishesGoToTheMostPatientCustomersFirst) {
    drivertest::TestShop& shop = StartLevel(drivertest::TwoDishesByCount);
    engine::Node& point = Root("Shop1")->AddChild("FreePoint");
    std::vector<int> asked;
    // Records each dish the level asks about, with -1 for a null one, so the test sees the order
    // of the questions as well as the result.
    shop.onContainer = [&](const FoodData* food) {
        asked.push_back(food ? food->id : -1);
        // The point is offered only while it is empty, so it takes a single dish.
        if (point.ChildCount() == 0) shop.foodBuffContainer = point;
    };
    AddCustomer({5, 0, 0}, 6, 20);    // 30 % patience
    AddCustomer({6, 21, 0}, 16, 20);  // 80 %, and a drink the buff never makes
    shop.GenerateCorrespondingFoods("Skill7", 1);
    // The list is compared whole: drink 21 was never asked about, and dish 5 was not reached
    // because the one dish allowed had been placed.
    EXPECT_EQ(asked, std::vector<int>{6}) << "one dish placed: the patient customer's";
    ASSERT_EQ(point.ChildCount(), 1);
    EXPECT_NE(point.Find("BuffFood6"), nullptr);
    EXPECT_FLOAT_EQ(point.Find("BuffFood6")->LocalScale().x, 0) << "hidden until the figure lands";
    Run(1.05f);
    EXPECT_EQ(point.ChildCount(), 2) << "the figure settles on the point";
    Run(0.8f);
    EXPECT_FLOAT_EQ(point.Find("BuffFood6")->LocalScale().x, 1) << "the dish grows once the figure landed";
}

// The same dish goes on three points, so a button on the spawned dish depends on the point alone.
TEST_F(DriverTest, ASpawnedDishTakesTapsOfItsOwnWherePointsTakeNone) {
    drivertest::TestShop& shop = StartLevel(drivertest::TwoDishesByCount);
    // A bare place (an oven's rack) and a board's bowl drawn as a picture only take no taps; a plate does.
    engine::Node& rack = Root("Shop1")->AddChild("Rack");
    engine::Node& board = Root("Shop1")->AddChild("Board");
    // With its picture closed to raycasts, the board's button gets no taps. Having a Button is
    // therefore not enough for a point to count as one that can be tapped.
    board.Add<engine::Image>().SetRaycastTarget(false);
    board.Add<engine::Button>();
    engine::Node& plate = Root("Shop1")->AddChild("Plate");
    plate.Add<engine::Image>();
    plate.Add<engine::Button>();
    const FoodData* dish = GameData::Instance().GetFoodDataBy(6);
    ASSERT_NE(dish, nullptr);
    EXPECT_NE(shop.SpawnFoodTargt(rack, *dish)->Get<engine::Button>(), nullptr);
    EXPECT_NE(shop.SpawnFoodTargt(board, *dish)->Get<engine::Button>(), nullptr);
    EXPECT_EQ(shop.SpawnFoodTargt(plate, *dish)->Get<engine::Button>(), nullptr) << "the plate's own button serves it";
}

}  // namespace
