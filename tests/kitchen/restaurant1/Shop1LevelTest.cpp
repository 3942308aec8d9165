// Restaurant 1's real level: continues, special targets, boosters chosen before the level and the chef skill,
// played on the shipped scene with the fixture's tables.
#include "tests/kitchen/restaurant1/Shop1LevelFixture.h"

#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ChefManager.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/BuffManager.h"
#include "kitchen/GameUIManager.h"
#include "level_screens/BuyPropPanel.h"
#include "level_screens/GameHintPanel.h"
#include "level_screens/PauseGamePanel.h"

#include <map>

using namespace ladle;
using shop1test::Shop1LevelTest;

namespace {

// Reads the id last handed to the stubbed offer panel. The tests count on 0 at the start of a
// level, meaning that nothing has been offered yet.
int Offered() {
    return BuyPropPanel::Instance()->propId;
}
// Reads the failure id last handed to the stubbed hint panel, with 0 again standing for no hint in
// this level.
int Hinted() {
    return GameHintPanel::Instance()->lastFailureId;
}

TEST_F(Shop1LevelTest, AMissedTimedLevelOffersMoreTimeAndThirtySecondsBringTheNextCustomerAtOnce) {
    Shop1Manager& level = StartLevel(shop1test::CoinsInTwentySeconds);
    // Just past the 20 s clock with the coin target of 500 missed: the level is settled, but the
    // offer has to wait until the customers have left.
    Steps(20.1f);
    EXPECT_TRUE(level.GameSettlement);
    EXPECT_TRUE(guests->mOnlineGuest.empty() || !level.GamePause) << "customers leave, the end check waits";
    EXPECT_EQ(Offered(), 0);
    Steps(4.1f);
    ASSERT_EQ(Offered(), 11);
    EXPECT_EQ(BuyPropPanel::Instance()->referenceType, ReferenceType::GameLose);
    EXPECT_TRUE(level.GamePause);

    // The continue has to undo both the pause and the settlement, or the level would stay ended.
    // IsRestTime is up right after the call and down again once the next customer has come.
    level.AddGameRestTime(30);
    EXPECT_FALSE(level.GamePause);
    EXPECT_FALSE(level.GameSettlement);
    EXPECT_TRUE(level.IsRestTime);
    Steps(0.1f);
    // Accepts 29.7 to 30.1 s, which shows that the clock is running again from the added time.
    EXPECT_NEAR(level.gameRestTime, 30 - 0.1f, 0.2f);
    EXPECT_FALSE(guests->mOnlineGuest.empty()) << "the next customer comes at once";
    EXPECT_FALSE(level.IsRestTime);
}

TEST_F(Shop1LevelTest, AMissedCountLevelOffersMoreCustomersAndThreeOrOneCome) {
    Shop1Manager& level = StartLevel(shop1test::TwoDishesByCount);
    // This level has two customers in all, so once both leave unserved its target of two dishes is
    // out of reach.
    ASSERT_TRUE(SeatCustomers(2));
    for (auto& g : std::vector(guests->mOnlineGuest))
        g->mWaitTime = 0.01f;  // both run out of patience
    Steps(12);
    ASSERT_EQ(Offered(), 12);
    EXPECT_TRUE(level.GamePause);

    for (auto [count, expected] : {std::pair{3, 3}, std::pair{1, 1}}) {
        guests->IncreaseCustomer(count);
        EXPECT_FALSE(level.GamePause);
        EXPECT_FALSE(level.GameSettlement);
        // curMission holds only the customers just added: the second round expects 1, not 3 + 1 =
        // 4.
        EXPECT_EQ(static_cast<int>(guests->curMission.size()), expected);
        EXPECT_TRUE(SeatCustomers(expected)) << count;
    }
}

TEST_F(Shop1LevelTest, ASecondChanceRestartsDoneBreadClearsBurntBreadAndFillsPatience) {
    Shop1Manager& level = StartLevel(shop1test::CoinsInTwentySeconds);
    ASSERT_TRUE(SeatCustomers(1));
    // Two taps put bread on two pots, which the test then drives into different states by setting
    // their timers.
    Roaster().OnClick();
    Roaster().OnClick();
    Steps(4.1f);  // both done
    BaseFoodPlate* waiting = PlateOn("Roaster/BigEggBread/Pot1");
    BaseFoodPlate* burnt = PlateOn("Roaster/BigEggBread/Pot2");
    ASSERT_TRUE(waiting && burnt);
    ASSERT_GT(waiting->burnUpSeconds, 0);
    // With a burn wait of 10 s this sets 9 s: late enough for the warning, and the two frames
    // below only bring it to about 9.04 s, so it cannot burn.
    waiting->timer = waiting->burnUpSeconds * 0.9f;  // the first warns of burning
    burnt->timer = 1000;                             // the second burns on the next step
    Steps(0.04f);
    ASSERT_EQ(burnt->matureType, MatureType::Pasty);
    ASSERT_EQ(waiting->matureType, MatureType::Mature);
    ASSERT_TRUE(waiting->burnUpRemind);
    GuestCtrl* guest = guests->mOnlineGuest.front().Get();
    guest->mWaitTime = 1;

    level.RetryBurnUp();
    guests->CanntLeave();
    // Checked before any frame runs, so the warning and the timer must be reset by the calls
    // themselves and not by a later update.
    EXPECT_FALSE(waiting->burnUpRemind);
    EXPECT_EQ(waiting->timer, 0) << "a whole burn wait again";
    EXPECT_FLOAT_EQ(guest->mWaitTime, guest->mWaitMaxTime);
    Steps(0.04f);
    EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot2"), nullptr) << "the burnt bread is gone";
    // A single tap is enough to tell the pots apart: Pot1 still holds the same plate, so the new
    // bread can only go to the emptied Pot2.
    Roaster().OnClick();
    EXPECT_NE(PlateOn("Roaster/BigEggBread/Pot2"), nullptr) << "and its pot takes the next";
    EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot1"), waiting);

    // CheckNext: nothing while the clock runs; the end check once it is at 0 with the target missed.
    level.CheckNext();
    EXPECT_FALSE(level.GamePause);
    // Setting the clock to 0 by hand, with no frame in between, makes CheckNext alone responsible
    // for the pause that follows.
    level.gameRestTime = 0;
    level.CheckNext();
    EXPECT_TRUE(level.GamePause);
}

// Each block starts its own level, so no hint or offer carries over. The target rows pair types
// 101 and 103 with failures 13 and 15, and type 102 with 14; those failure ids are what the hint
// panel receives.
TEST_F(Shop1LevelTest, BrokenSpecialTargetsEndTheLevelWithTheirHintAndOffer) {
    {
        Shop1Manager& level = StartLevel(shop1test::NoBurnNoWalkOut);
        Roaster().OnClick();
        Steps(4.1f);
        BaseFoodPlate* bread = PlateOn("Roaster/BigEggBread/Pot1");
        ASSERT_NE(bread, nullptr);
        // Far beyond the burn wait, so the bread burns on the next step without the test playing
        // the 10 s.
        bread->timer = 1000;
        Steps(0.1f);
        EXPECT_EQ(Hinted(), 13);
        EXPECT_EQ(GameHintPanel::Instance()->lastPoint1, Kitchen("Roaster/BigEggBread/Pot1")->Position());
        EXPECT_EQ(Offered(), 0) << "the hint plays first";
        // The offer is due 3.6 s after the hint. The hint came within the last 0.1 s, so 3.7 s
        // more is enough wherever in that span it fell.
        Steps(3.7f);
        EXPECT_EQ(Offered(), 13) << "the second chance follows the hint";
        EXPECT_TRUE(level.GamePause);
    }
    {
        Shop1Manager& level = StartLevel(shop1test::NoBurnNoWalkOut);
        ASSERT_TRUE(SeatCustomers(1));
        GuestCtrl* guest = guests->mOnlineGuest.front().Get();
        // Patience runs out within a few frames; the rest of the 2 s leaves time for the failure
        // to be reported.
        guest->mWaitTime = 0.05f;
        Steps(2);
        EXPECT_EQ(Hinted(), 15);
        // The customer's node is read after the failure, so it must still exist: the pause has to
        // catch the customer before it is removed.
        EXPECT_EQ(GameHintPanel::Instance()->lastPoint1, guest->GetNode().Position());
        EXPECT_TRUE(level.GamePause);
        // The customer is kept before the two calls that lift the pause. The other way round, time
        // could run on for a customer with no patience left.
        guests->CanntLeave();
        level.ChangeGameStatus(false);
        level.GamePauseRestart(false);
        Steps(1);
        EXPECT_EQ(guests->mOnlineGuest.front().Get(), guest) << "the customer stayed";
    }
    {
        Shop1Manager& level = StartLevel(shop1test::NothingThrownAway);
        Roaster().OnClick();
        Steps(4.1f);
        BaseFoodPlate* bread = PlateOn("Roaster/BigEggBread/Pot1");
        ASSERT_NE(bread, nullptr);
        // Read before the drop, because the first ring has to mark where the bread stood, whatever
        // the drop does to its node.
        const engine::vec3 where = bread->GetNode().Position();
        bread->DropLitter();
        Steps(0.1f);
        EXPECT_EQ(Hinted(), 14);
        EXPECT_EQ(GameHintPanel::Instance()->lastPoint1, where);
        EXPECT_EQ(GameHintPanel::Instance()->lastPoint2, level.GetTrashPoint());
        EXPECT_TRUE(level.GamePause);
    }
    {
        // Without special targets nothing of it is reported.
        StartLevel(shop1test::CoinsInTwentySeconds);
        Roaster().OnClick();
        Steps(4.1f);
        PlateOn("Roaster/BigEggBread/Pot1")->timer = 1000;
        Steps(0.1f);
        // The bread burns just as in the first block, so the missing hint is down to the level
        // having no special targets.
        EXPECT_EQ(Hinted(), 0);
    }
}

TEST_F(Shop1LevelTest, TheHintRingsItsSpotsAndKeepsTheReasonOnScreen) {
    Shop1Manager& level = StartLevel(shop1test::NoBurnNoWalkOut);
    GameHintPanel& hint = *GameHintPanel::Instance();
    engine::Node& panel = hint.GetNode();
    const engine::vec3 spot = Kitchen("Roaster/BigEggBread/Pot1")->Position();
    // Reads how much of a ring is drawn, from 0 for empty to 1 for a full circle.
    auto fill = [](engine::Node* ring) { return ring->Get<engine::Image>()->FillAmount(); };

    // Burnt food: one ring, then the offer 3.6 s after the call and not before.
    hint.ShowGameHintPanel(13, spot, {});
    ASSERT_NE(hint.txtHint, nullptr);
    // Text positions are local to this parent with 0 in the middle, so the screen edges lie at
    // -halfWidth and +halfWidth.
    const float halfWidth = hint.txtHint->Parent()->Size().x / 2;
    EXPECT_TRUE(level.GamePause);
    EXPECT_TRUE(panel.ActiveSelf());
    // Burnt food has one spot, and the empty second point goes with a hidden second ring. Ring
    // sizes depend on the reason: 256 here, 300 and 250 for thrown-away food, 350 for a customer
    // who left.
    EXPECT_FALSE(hint.imgHint2->ActiveSelf());
    EXPECT_EQ(hint.imgHint1->Size(), engine::vec2(256, 256));
    EXPECT_FALSE(hint.txtHint->Get<engine::Text>()->GetText().empty());
    // The level is paused by now, yet the ring fills and the offer still arrives, so the panel's
    // timing must not depend on the paused game.
    Steps(0.4f);
    EXPECT_FLOAT_EQ(fill(hint.imgHint1), 1);
    // Brackets the delay of 3.6 s: 0.4 + 3.1 = 3.5 s is still too early, and another 0.2 s makes
    // 3.7 s, just past it.
    Steps(3.1f);
    EXPECT_EQ(Offered(), 0);
    Steps(0.2f);
    EXPECT_EQ(Offered(), 13);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(hint.propIcon->LocalScale(), engine::vec3(1.1f, 1.1f, 0)) << "the pulses end out";

    // Thrown-away food later in the level: the second ring comes back at the trash lid, shifted, and both
    // fill again from empty.
    hint.ShowGameHintPanel(14, spot, level.GetTrashPoint());
    ASSERT_TRUE(hint.imgHint2->ActiveSelf());
    // The first hint left this ring at 1. No frame has run since the new call, so the call itself
    // must have emptied it.
    EXPECT_FLOAT_EQ(fill(hint.imgHint1), 0);
    EXPECT_EQ(hint.imgHint1->Size(), engine::vec2(300, 300));
    EXPECT_EQ(hint.imgHint2->Size(), engine::vec2(250, 250));
    // GetTrashPoint is in world space while the ring is placed in its parent's space, so the point
    // is converted before the shift of 15 left and 30 up. A lid at (100, 50) there would put the
    // ring at (85, 80).
    const engine::vec2 trash = hint.imgHint2->Parent()->WorldToLocal().Apply(engine::vec2(level.GetTrashPoint()));
    EXPECT_NEAR(hint.imgHint2->LocalPosition().x, trash.x - 15, 0.01f);
    EXPECT_NEAR(hint.imgHint2->LocalPosition().y, trash.y + 30, 0.01f);
    // Lets this hint run to its end before the next call reuses the same panel.
    Steps(3.7f);

    // A reason that would run past the right edge is pulled well inside; one that ends just inside stays on its
    // spot; one at the left edge moves just inside.
    const float width = hint.txtHint->Size().x;
    engine::Node* hud = hint.txtHint->Parent();
    hint.ShowGameHintPanel(15, engine::vec3(hud->TransformPoint({halfWidth - 10, 0}), 0), {});
    // For example, with halfWidth 960 and a width of 400, a text centred at 950 would end at 1150.
    // It moves to 960 - 400 = 560 and so ends at 760, half its width short of the edge.
    EXPECT_NEAR(hint.txtHint->LocalPosition().x, halfWidth - width, 0.01f);
    Steps(3.7f);
    // With the same numbers this is 960 - 200 - 5 = 755. The text ends at 955, 5 inside the edge,
    // and must not be moved.
    const float inside = halfWidth - width / 2 - 5;
    hint.ShowGameHintPanel(15, engine::vec3(hud->TransformPoint({inside, 0}), 0), {});
    EXPECT_NEAR(hint.txtHint->LocalPosition().x, inside, 0.01f);
    Steps(3.7f);
    hint.ShowGameHintPanel(15, engine::vec3(hud->TransformPoint({-halfWidth + 10, 0}), 0), {});
    // The left side is treated differently from the right: the text moves only until its edge is
    // EdgeMargin inside, not by half a width more.
    EXPECT_NEAR(hint.txtHint->LocalPosition().x, -halfWidth + width / 2 + TargetHint::EdgeMargin, 0.01f);
    EXPECT_EQ(hint.imgHint1->Size(), engine::vec2(350, 350));
}

TEST_F(Shop1LevelTest, BoostersChosenBeforeTheLevelAreTakenOnceAndMarkTheKitchen) {
    // The stock is set up before the level starts and read back instead of assumed, so the later
    // checks compare with what the player really had.
    PlayerInfo::Instance().Init();
    std::map<int, int> stock;
    for (int id : {11, 12, 13, 14}) {
        PlayerInfo::Instance().SetPropNum(id, 2);
        stock[id] = PlayerInfo::Instance().GetPropNum(id);
    }
    // Must be set before StartLevel, which hands the list to the game manager before it enters the
    // scene.
    boosters = {11, 12, 13, 14};
    Shop1Manager& level = StartLevel(shop1test::CoinsInTwentySeconds);
    EXPECT_TRUE(level.thermostat && level.doubleIntegral && level.quickCooker && level.automaticService);
    for (int id : {11, 12, 13, 14})
        EXPECT_EQ(PlayerInfo::Instance().GetPropNum(id), stock[id] - 1) << id;
    EXPECT_NE(shop->GetNode().Find("Automatic/PropPrefab"), nullptr) << "the waiters pop up";
    // A second of frames serves two checks: the waiters' pop-up has ended, and a booster taken
    // again on each frame would show up as a lower stock.
    Steps(1);
    EXPECT_EQ(shop->GetNode().Find("Automatic/PropPrefab"), nullptr) << "and go";
    for (int id : {11, 12, 13, 14})
        EXPECT_EQ(PlayerInfo::Instance().GetPropNum(id), stock[id] - 1) << "once, not every frame: " << id;

    // Thermostat covers on the unlocked pots, the double-score mark on every bread-box point.
    int covered = 0;
    for (const auto& pot : Roaster().GetUnlockingPot())
        covered += pot->Find("Prop/PropPrefab") ? 1 : 0;
    EXPECT_EQ(covered, static_cast<int>(Roaster().GetUnlockingPot().size()));
    // Guards the comparison above, which would also hold with 0 covers on 0 unlocked pots.
    EXPECT_GT(covered, 0);
    for (const char* point : {"BreadBox/Point1", "BreadBox/Point2"})
        EXPECT_NE(Kitchen(std::string(point) + "/Prop/PropPrefab"), nullptr) << point;

    // Fast cooker: a bread is done on the next step; thermostat: it never burns.
    Roaster().OnClick();
    Steps(0.04f);
    BaseFoodPlate* bread = PlateOn("Roaster/BigEggBread/Pot1");
    ASSERT_NE(bread, nullptr);
    EXPECT_EQ(bread->matureType, MatureType::Mature);
    // Longer than the 10 s burn wait, so without the thermostat this bread would be burnt by now.
    Steps(15);
    EXPECT_NE(bread->matureType, MatureType::Pasty);
    // Automatic service: the poured drinks went to the customers who wanted them, without a tap.
    EXPECT_GT(level.mEarn, 0);
}

TEST_F(Shop1LevelTest, AFullBarReleasesTheChefSkillOnTheRealKitchen) {
    {
        // Buff 3: the anti-burn figure flies to the pots and holds them for 10 s.
        Shop1Manager& level = StartLevel(shop1test::CoinsInTwentySeconds, 1003);
        // The skill fills at 20, so this one call fills the bar. The release is only pending at
        // first: the flag is up right after the call and drops within the next frames, once the
        // buff has started.
        level.RefreshEnergy(20);
        EXPECT_TRUE(ChefManager::Instance().isReleaseSkill);
        Steps(0.1f);
        EXPECT_FALSE(ChefManager::Instance().isReleaseSkill);
        // Gives the figure time to reach its pot, since the pot is held from the landing and not
        // from the release.
        Steps(1.2f);
        int held = 0, figures = 0;
        for (const auto& pot : Roaster().GetUnlockingPot()) {
            held += pot->isBuffThermostat ? 1 : 0;
            figures += static_cast<int>(pot->Find("Prop")->GetAllInChildren<BuffAnim>(true).size());
        }
        // The skill asks for one pot, so exactly one is held even though the roaster has more
        // unlocked.
        EXPECT_EQ(held, 1);
        EXPECT_EQ(figures, 1) << "the figure holds the pot it landed on";
        // The 10 s hold began before this point, so it is over by the end of these steps. The
        // figure outlasts it by its closing animation, hence the further 2 s before it must be
        // gone.
        Steps(10);
        for (const auto& pot : Roaster().GetUnlockingPot())
            EXPECT_FALSE(pot->isBuffThermostat);
        Steps(2);  // its end
        for (const auto& pot : Roaster().GetUnlockingPot())
            EXPECT_TRUE(pot->Find("Prop")->GetAllInChildren<BuffAnim>(true).empty()) << "gone after its end";
    }
    {
        // Buff 4: waits while nothing cooks, then finishes the roasting bread.
        Shop1Manager& level = StartLevel(shop1test::CoinsInTwentySeconds, 1004);
        // Drinks count as cooking while they pour, so they have to be finished first or the buff
        // would have something to work on.
        Steps(2.5f);  // the drinks are poured
        level.RefreshEnergy(20);
        Steps(0.1f);
        EXPECT_TRUE(ChefManager::Instance().isReleaseSkill) << "nothing to finish yet";
        Roaster().OnClick();
        // The pending release tries again by itself: the bread put on the roaster is enough, with
        // no second call to fill the bar.
        Steps(0.1f);
        EXPECT_FALSE(ChefManager::Instance().isReleaseSkill);
        Steps(1.5f);
        EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot1")->matureType, MatureType::Mature) << "long before its 4 s";
    }
    {
        // Buff 7: a customer's bread appears on the bread box.
        Shop1Manager& level = StartLevel(shop1test::CoinsInTwentySeconds, 1007);
        ASSERT_TRUE(SeatCustomers(2));
        level.RefreshEnergy(20);
        Steps(0.1f);
        EXPECT_FALSE(ChefManager::Instance().isReleaseSkill);
        Steps(2);
        // IsAutoCreate tells a dish made by the skill from one moved to the box by a tap.
        int spawned = 0;
        for (const char* point : {"BreadBox/Point1", "BreadBox/Point2"})
            if (BaseFoodPlate* dish = PlateOn(point)) spawned += dish->IsAutoCreate ? 1 : 0;
        // The skill may make two, but the order rows alternate between drink 21 and dish 2, and a
        // drink gets no place on the bread box. One dish is therefore all that can be counted on.
        EXPECT_GE(spawned, 1);
    }
    {
        // Buff 5: the combo's hold time stops for 8 s once the figure has landed.
        Shop1Manager& level = StartLevel(shop1test::CoinsInTwentySeconds, 1005);
        level.RefreshEnergy(20);
        Steps(0.1f);
        EXPECT_FALSE(ChefManager::Instance().isReleaseSkill);
        EXPECT_FALSE(GameUIManager::Instance()->comoboFreezing) << "still flying";
        Steps(1.2f);
        EXPECT_TRUE(GameUIManager::Instance()->comoboFreezing);
        // The 8 s started at the landing, which was before this point, so 8.2 s more is certain to
        // cover them.
        Steps(8.2f);
        EXPECT_FALSE(GameUIManager::Instance()->comoboFreezing);
    }
    {
        // Buff 6: the waiters fly to their points, serve for 10 s, then stop.
        Shop1Manager& level = StartLevel(shop1test::CoinsInTwentySeconds, 1006);
        level.RefreshEnergy(20);
        Steps(0.1f);
        EXPECT_FALSE(ChefManager::Instance().isReleaseSkill);
        // Released but not serving yet: the skill flag drops when the figures set off, while
        // automaticService waits until they are in place.
        EXPECT_FALSE(level.automaticService);
        for (const char* point : {"Automatic/point1", "Automatic/point2"})
            EXPECT_NE(level.GetNode().Find(point), nullptr) << point;
        Steps(3);
        EXPECT_TRUE(level.automaticService) << "on once the figures hold";
        // Service began somewhere within the 3 s above, so 10 s more reaches its end. The run
        // takes about 13 s in all, which stays inside the level's 20 s clock.
        Steps(10);
        EXPECT_FALSE(level.automaticService);
    }
}

TEST_F(Shop1LevelTest, PatienceUpGoesToTheLeastPatientAtHalfOrBelowAndDoublePriceToEveryDish) {
    StartLevel(shop1test::CoinsInTwentySeconds);
    ASSERT_TRUE(SeatCustomers(4));
    // Plain pointers in the order of the online list, so the same index names the same customer in
    // all the checks below.
    std::vector<GuestCtrl*> four;
    for (auto& g : guests->mOnlineGuest)
        four.push_back(g.Get());
    ASSERT_EQ(four.size(), 4u);
    for (auto [guest, left] : {std::pair{four[0], 0.4f}, {four[1], 0.3f}, {four[2], 0.9f}, {four[3], 0.1f}})
        guest->mWaitTime = guest->mWaitMaxTime * left;
    // This customer has the least patience, 0.1 of the maximum, and would come first if it were
    // not already helped. Only 0.4 and 0.3 are left at or below half, so a request for three finds
    // two.
    four[3]->isPatienceBuff = true;  // already helped
    BuffManager& buffs = *BuffManager::Instance();
    EXPECT_TRUE(buffs.JudgeBuff(1));
    buffs.ReleaseBuff(1, 3, "Skill1");  // three wanted, two qualify
    EXPECT_TRUE(four[0]->isPatienceBuff);
    EXPECT_TRUE(four[1]->isPatienceBuff);
    EXPECT_FALSE(four[2]->isPatienceBuff) << "more than half its patience left";
    // JudgeBuff answers from the customers' present state, so it turns false as soon as those who
    // qualified have been helped.
    EXPECT_FALSE(buffs.JudgeBuff(1)) << "nobody else qualifies";

    // Double price for two: every undoubled dish of every waiting customer is doubled, two figures fly.
    Steps(3);
    // Counts the figures under the buff manager. The test compares the count before and after the
    // release, so figures left from the patience buff cannot spoil it.
    const auto figures = [this] {
        return static_cast<int>(BuffManager::Instance()->GetNode().GetAllInChildren<BuffAnim>(true).size());
    };
    const int before = figures();
    ASSERT_TRUE(buffs.JudgeBuff(2));
    buffs.ReleaseBuff(2, 2, "Skill2");
    // The count of two limits the figures, not the dishes: all four customers have their dishes
    // doubled.
    EXPECT_EQ(figures() - before, 2);
    for (GuestCtrl* guest : four)
        for (size_t i = 0; i < guest->mFoodList.size(); ++i)
            if (guest->mFoodList[i] > 0) {
                // Places without a dish hold no positive id, as with the -1 in the order rows, and
                // are passed over; the two lists share their index.
                EXPECT_EQ(guest->mFoodDoubleList[i], 1) << i;
            }
    EXPECT_FALSE(buffs.JudgeBuff(2)) << "nothing left to double";
}

TEST_F(Shop1LevelTest, ThePausePanelIsTheHudsAndItsAbsenceIsLogged) {
    StartLevel(shop1test::CoinsInTwentySeconds);
    PauseGamePanel* panel = PauseGamePanel::Instance();
    ASSERT_NE(panel, nullptr);
    // Instance has to find the panel although it is closed, so being inactive must not count as
    // being absent.
    EXPECT_FALSE(panel->IsActive());
    panel->GetNode().Destroy();
    // Runs one frame after the destroy before the panel is looked up again.
    Steps(0.02f);
    EXPECT_EQ(PauseGamePanel::Instance(), nullptr);
    // Compares the complete log: the start of the level must have logged nothing, and the lookup
    // above must log exactly once. A second Instance call before this line would add another
    // entry.
    EXPECT_EQ(log_.Take(), std::vector<std::string>{"Get PauseGame Panel Is Null"});
}

}  // namespace
