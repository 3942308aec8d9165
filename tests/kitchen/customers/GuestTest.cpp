// Customers of restaurant 1 on fixture tables: who gets a dish, what an order pays, thumbs-up, the continues and
// the rules that keep a customer from sticking (walking, pooling, settlement, buffs).
#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "foundation/tables/GameData.h"
#include "tests/kitchen/customers/CustomerFixture.h"

using namespace ladle;
using customertest::CustomerTest;

namespace {

// Plays restaurant 1 through GuestManager and GuestCtrl and checks seating, serving, pay, patience
// and leaving. A typical test calls Start to load the tables and the level, then SeatAll to run
// frames until everyone waits with an order shown, and picks a customer by its exact order with
// Ordering. What the level is told is read back from the recording shop by type: 1 for coins, 2
// for dishes, 3 for thumbs-up. Customers change with time only while frames run, so values set by
// hand hold until the next Run or Frame.
const std::string Drink = "21|-1";
const std::string Bread = "2|-1";

TEST_F(CustomerTest, FourCustomersArriveTakeEverySeatAndShowTheirOrders) {
    Start();
    SeatAll();
    ASSERT_EQ(manager->mOnlineGuest.size(), 4u);
    std::set<engine::Node*> seats;
    for (auto& g : manager->mOnlineGuest) {
        EXPECT_EQ(g->State(), GuestState::Wait);
        EXPECT_TRUE(g->BubbleShown());
        // A customer's position is relative to its seat, so zero means it has arrived.
        EXPECT_EQ(g->GetNode().LocalPosition().x, 0);
        seats.insert(g->InTransform());
    }
    EXPECT_EQ(seats.size(), 4u);
    GuestCtrl* one = Ordering({2, -1, -1});
    ASSERT_NE(one, nullptr);
    // This list runs parallel to the order: 0 for a dish at its plain price, 1 for a doubled one,
    // -1 for an empty slot.
    EXPECT_EQ(one->mFoodDoubleList, (std::vector<int>{0, -1, -1}));
    EXPECT_FALSE(one->mFoodPoints[1]->ActiveSelf()) << "an empty slot is hidden";
}

TEST_F(CustomerTest, AFreedSeatGoesToTheNextCustomerAndNoSeatIsTakenTwice) {
    Start();
    SeatAll();
    ASSERT_EQ(manager->mOnlineGuest.size(), 4u);
    for (int round = 0; round < 8; ++round) {
        // One customer walks out and one more row comes: the newcomer must take the freed seat.
        GuestCtrl* leaving = manager->mOnlineGuest[round % 4].Get();
        engine::Node* freed = leaving->InTransform();
        leaving->LeaveOut(false);
        // Every wave comes once on this level, so without another row nobody would take the freed
        // seat.
        manager->curMission.push_back(manager->CacheMisssion[round % 4]);
        // LeaveOut has to take the customer off the list at once, or this loop would end before
        // the newcomer came. The limit of 600 frames is ten seconds.
        for (int f = 0; f < 600 && manager->mOnlineGuest.size() < 4; ++f)
            app_.Frame(1.0f / 60);
        ASSERT_EQ(manager->mOnlineGuest.size(), 4u) << "round " << round;
        std::set<engine::Node*> seats;
        for (auto& g : manager->mOnlineGuest)
            seats.insert(g->InTransform());
        EXPECT_EQ(seats.size(), 4u) << "round " << round << ": two customers on one seat";
        // Newcomers are appended, so the last entry is the one who has just come.
        EXPECT_EQ(manager->mOnlineGuest.back()->InTransform(), freed) << "round " << round;
    }
}

TEST_F(CustomerTest, TheLeastPatientByWholeSecondsGetsTheDishInItsLowestSlot) {
    Start();
    SeatAll();
    GuestCtrl* a = Ordering({21, 2, -1});
    GuestCtrl* b = Ordering({21, -1, 21});
    ASSERT_TRUE(a && b);
    struct Case {
        float a, b;
        bool eitherMay;  // equal whole seconds
        GuestCtrl* expected;
    };
    // Patience is compared in whole seconds: 2.9 against 3.1 is 2 against 3 and decides it, while
    // 3.9 against 3.1 is 3 against 3 and leaves either customer possible.
    for (Case c : {Case{2.9f, 3.1f, false, a}, Case{3.1f, 2.9f, false, b}, Case{3.9f, 3.1f, true, nullptr}}) {
        a->mWaitTime = c.a;
        b->mWaitTime = c.b;
        int slot = -1;
        GuestCtrl* got = manager->FindCustomerFor(21, slot);
        if (c.eitherMay)
            EXPECT_TRUE(got == a || got == b);
        else
            EXPECT_EQ(got, c.expected) << c.a << " against " << c.b;
        // Both customers want the drink in their first slot, so the slot is 0 whichever of them is
        // chosen. For b it must not be the later slot 2.
        EXPECT_EQ(slot, 0);
    }
    int slot = -1;
    EXPECT_EQ(manager->FindCustomerFor(99, slot), nullptr) << "a dish nobody ordered";
    // One second against a's 3.9 makes b the clear choice, so the next check is about the slot
    // alone.
    b->mWaitTime = 1;
    b->mFoodList[0] = -1;  // slot 1 already handed over: the second drink goes to slot 3
    EXPECT_EQ(manager->FindCustomerFor(21, slot), b);
    EXPECT_EQ(slot, 2);
    b->SetState(GuestState::MoveOut);
    EXPECT_EQ(manager->FindCustomerFor(21, slot), a) << "one who is leaving is skipped";
}

TEST_F(CustomerTest, ATappedPlateServesAndOnlyTheWholeOrderPaysWithItsTip) {
    Start();
    SeatAll();
    GuestCtrl* g = Ordering({21, 2, -1});
    ASSERT_NE(g, nullptr);
    // Another customer also ordered the drink, so this one is made the least patient to be sure of
    // getting it.
    for (auto& other : manager->mOnlineGuest)
        other->mWaitTime = other.Get() == g ? 1 : 15;
    const ShopUpgradeData* drink = GameData::Instance().GetShopUpgradeData(1, 21, 1);
    bool sound = false;
    manager->WantFood({drink}, nullptr, sound, false);
    EXPECT_TRUE(sound) << "a tap asks for its sound";
    EXPECT_EQ(g->mFoodList[0], -1);
    // The price gathers on the customer first; the shop hears of it only when the order is
    // complete.
    EXPECT_EQ(g->earn, 8);
    EXPECT_EQ(shop->Reported(1), 0) << "nothing is paid before the whole order is served";
    EXPECT_EQ(shop->Reported(2), 1) << "the dish counts at once";
    Run(0.5f);
    // Lifts the patience from what is left of its one second to 0.4 of the full bar, which lies
    // between a quarter and a half and so earns half the tip.
    g->mWaitTime = 0.4f * g->mWaitMaxTime;
    // Thumbs-up are decided by the fill of the bar, not by the wait time, so the bar must be
    // updated before the last dish lands.
    Run(0.05f);  // the bar shows it
    const ShopUpgradeData* bread = GameData::Instance().GetShopUpgradeData(1, 2, 1);
    manager->WantFood({bread}, nullptr, sound, true);
    // The variable still held true from the tap, so the call has to clear it itself.
    EXPECT_FALSE(sound);
    EXPECT_TRUE(g->isEated);
    // 8 for the drink, 5 for the bread and 2 of the 4-coin tip make 15.
    EXPECT_EQ(shop->Reported(1), 8 + 5 + 4 / 2) << "the tip by the patience when the last dish lands";
    EXPECT_EQ(shop->Reported(3), 0) << "a bar at 0.4 gives no thumbs-up";
    EXPECT_EQ(SatiateCtrl::Instance()->count, 1) << "one coin burst, for the whole order";
    Run(3);
    EXPECT_EQ(g->State(), GuestState::MoveOut);
    // One of the four customers has been counted off.
    EXPECT_EQ(manager->leaveIndex, 3);
}

TEST_F(CustomerTest, TipsFollowThePatienceLeft) {
    struct Case {
        float r;
        bool green;
        int tip;
    };
    // Both limits are inclusive: exactly 0.5 gives the whole tip of 5, exactly 0.25 gives half,
    // rounded down to 2, and 0.2499 gives nothing. Green patience raises 0.3 to the whole tip but
    // does not help at 0.1.
    for (Case c : {Case{0.5f, false, 5}, Case{0.25f, false, 2}, Case{0.2499f, false, 0}, Case{0.3f, false, 2},
                   Case{0.3f, true, 5}, Case{0.1f, true, 0}})
        EXPECT_EQ(GuestCtrl::TipFor(5, c.r, c.green), c.tip) << c.r << (c.green ? " green" : "");
}

TEST_F(CustomerTest, DoubledDishesAndDoubleScoreMultiplyThePay) {
    Start(2);
    SeatAll();
    GuestCtrl* g = Ordering({21, -1, -1});
    ASSERT_NE(g, nullptr);
    // The order and its doubling are replaced together, because the two lists are read slot by
    // slot.
    g->mFoodList = {21, 2, -1};
    g->mFoodDoubleList = {1, 0, -1};
    // A full bar keeps the tip at its whole 4 coins.
    g->mWaitTime = g->mWaitMaxTime;
    shop->doubleIntegral = true;
    g->EatingFood(0);
    g->EatedFood(Drink, 0);
    g->EatingFood(1);
    // The return value is true when this dish completes the order.
    EXPECT_TRUE(g->EatedFood(Bread, 1));
    // The doubled drink is 16, the bread 5 and the tip 4; double score then applies to the whole
    // 25, tip included, which gives 50.
    EXPECT_EQ(g->earn, (16 + 5 + 4) * 2);
    EXPECT_EQ(shop->Reported(1), 50);
}

TEST_F(CustomerTest, ACustomerWhoLeavesPartServedPaysNothing) {
    Start();
    SeatAll();
    GuestCtrl* g = Ordering({21, 2, -1});
    ASSERT_NE(g, nullptr);
    g->EatingFood(0);
    g->EatedFood(Drink, 0);
    // Leaves so little patience that it runs out almost at once, with the drink served and the
    // bread still missing.
    g->mWaitTime = 0.01f;
    g->mEmotion = GuestCtrl::Emotion::Shengqi;
    Run(6);
    // The 8 coins gathered for the drink are lost with the customer.
    EXPECT_EQ(shop->Reported(1), 0);
    EXPECT_TRUE(shop->gameRunGuest);
    EXPECT_EQ(g->State(), GuestState::Hold) << "walked off and went back to the pool";
}

TEST_F(CustomerTest, AThumbsUpNeedsMoreThanHalfABarOrStayingGreen) {
    Start();
    SeatAll();
    GuestCtrl* g = Ordering({2, -1, -1});
    ASSERT_NE(g, nullptr);
    g->mPatience->SetFillAmount(0.51f);
    EXPECT_EQ(g->GetThumb(), 1);
    g->mPatience->SetFillAmount(0.5f);
    // The limit is exclusive: a bar of exactly 0.5 earns nothing unless the patience is held
    // green.
    EXPECT_EQ(g->GetThumb(), 0);
    g->isStayGreenPatience = true;
    EXPECT_EQ(g->GetThumb(), 1);
}

TEST_F(CustomerTest, MoreCustomersOnFewRowsWrapRoundAndSendThePresentAwayUncounted) {
    Start(2);  // two rows only
    SeatAll();
    ASSERT_EQ(manager->mOnlineGuest.size(), 2u);
    // A copy, because the present customers drop off the manager's own list when they are sent
    // away.
    std::vector<engine::Ref<GuestCtrl>> before = manager->mOnlineGuest;
    manager->IncreaseCustomer(3);
    ASSERT_EQ(manager->curMission.size(), 3u);
    // Only rows 0 and 1 exist, so the third customer wraps round to row 0.
    EXPECT_EQ(manager->curMission[2], manager->CacheMisssion[0]);
    EXPECT_EQ(manager->leaveIndex, 3);
    Run(0.3f);
    for (auto& g : before)
        EXPECT_TRUE(g->IsUsedPorp);
    // Had the two who left been counted, this would be 1.
    EXPECT_EQ(manager->leaveIndex, 3) << "the present customers left without being counted";
    for (int rows : {1, 2, 3})
        EXPECT_EQ(manager->WaveStart(rows), 0);
    // The start may differ from call to call, so it is drawn many times. With seven rows it stays
    // within 0 to 3, which leaves room for four customers in a row: 3 + 4 = 7.
    for (int i = 0; i < 20; ++i) {
        const int start = manager->WaveStart(7);
        EXPECT_GE(start, 0);
        EXPECT_LT(start, 4);
    }
}

TEST_F(CustomerTest, ReachingExactlyZeroIsArrivingInAndOut) {
    Start(2);
    Run(0.05f);
    ASSERT_FALSE(manager->mOnlineGuest.empty());
    GuestCtrl* g = manager->mOnlineGuest.front().Get();
    ASSERT_EQ(g->State(), GuestState::MoveIn);
    // Puts the customer exactly on the seat, so the arrival test has to accept zero itself and not
    // only a position beyond it.
    g->GetNode().SetLocalPosition(engine::vec3{0, 0, 0});
    app_.Frame(1.0f / 60);
    EXPECT_EQ(g->State(), GuestState::Wait);
    g->LeaveOut(true);
    g->SetState(GuestState::MoveOut);
    // Under the exit node without keeping the world position, so that local zero below is the exit
    // itself.
    g->GetNode().SetParent(g->mOutTransform.Get(), false);
    g->GetNode().SetLocalPosition(engine::vec3{0, 0, 0});
    app_.Frame(1.0f / 60);
    EXPECT_NE(g->State(), GuestState::MoveOut) << "standing on the exit is being there";
}

TEST_F(CustomerTest, APooledCustomerStartsItsNextVisitClean) {
    Start(2);
    SeatAll();
    GuestCtrl* g = manager->mOnlineGuest.front().Get();
    // Leftovers of an earlier visit are set by hand, and the same object is initialised again as
    // the pool would do; Init must clear each of them.
    g->isSatisfy = true;
    g->once = true;
    g->buffAnim = &Effect();
    g->Init(g->needContent.Get(), g->mInTransform.Get(), g->mOutTransform.Get(), "1", 0, {2, -1, -1}, 20, -1);
    EXPECT_FALSE(g->isSatisfy);
    EXPECT_FALSE(g->once);
    EXPECT_FALSE(g->buffAnim);
    EXPECT_EQ(g->State(), GuestState::MoveIn);
}

TEST_F(CustomerTest, NoBubbleIsShownOnceTheLevelIsSettled) {
    Start(2);
    Run(0.05f);
    // Settled while the customers are still walking in, so the six seconds that follow would
    // otherwise see them seated with their bubbles up.
    shop->ChangeGameStatus(true);
    Run(6);
    for (auto& child : manager->GetNode().Parent()->Find("NeedContent")->Children())
        EXPECT_FALSE(child->ActiveSelf()) << "a bubble shown after settlement";
    for (auto& g : manager->mOnlineGuest)
        EXPECT_NE(g->State(), GuestState::Wait);
}

TEST_F(CustomerTest, PatienceUpWithNowhereToFlyEndsAtOnce) {
    Start(2);
    SeatAll();
    GuestCtrl* g = manager->mOnlineGuest.front().Get();
    // Takes away the target the effect would fly to.
    g->mTimer = nullptr;
    BuffAnim& effect = Effect();
    // The reference turns empty once the node is destroyed, which is how the last check sees that
    // the effect is gone.
    engine::Ref<engine::Node> node = effect.GetNode();
    g->ImprovePatience(&effect);
    EXPECT_FALSE(g->isPatienceBuff) << "its patience must run again";
    app_.Frame(1.0f / 60);
    EXPECT_FALSE(node);
}

TEST_F(CustomerTest, ADoublePriceBadgeForADishServedMeanwhileIsRemoved) {
    Start(2);
    SeatAll();
    GuestCtrl* g = Ordering({2, -1, -1});
    ASSERT_NE(g, nullptr);
    BuffAnim& effect = Effect();
    engine::Ref<engine::Node> node = effect.GetNode();
    g->DoubleSelling(&effect);
    // The doubling counts from the moment of the call, before the badge has landed, so a dish
    // served in between is still paid double.
    EXPECT_EQ(g->mFoodDoubleList[0], 1) << "the only ordered dish is the one doubled";
    g->EatingFood(0);
    g->EatedFood(Bread, 0);
    // The bread pays 10 instead of 5, and the tip is the whole 4 because the customer was served
    // early.
    EXPECT_EQ(g->earn, 5 * 2 + 4);
    Run(1.5f);
    EXPECT_FALSE(node) << "the badge flew to a served dish";
}

TEST_F(CustomerTest, AHalfPatientMissionTurnsImpatientOnceItsBarHasGrown) {
    Start(3);  // WaitTime_initial 10 of 20
    SeatAll();
    GuestCtrl* g = manager->mOnlineGuest.front().Get();
    // With 10 of 20 seconds the bar grows only to half, and the mood and the waiting animation
    // must both match that.
    EXPECT_EQ(g->mEmotion, GuestCtrl::Emotion::Buanifan);
    EXPECT_EQ(g->WAITCURRENTANIM, GuestCtrl::STANDFIDGETY);
}

TEST_F(CustomerTest, CoinBurstsAreSizedAgainstTheRunningAverage) {
    struct Case {
        int earn, average;
        const char* clip;
    };
    // Payments 10, 10, 30: averages 10, 10, 16; then 15 or 14 against 16.
    for (Case c : {Case{10, 10, "animation2"}, Case{30, 16, "animation3"}, Case{15, 16, "animation2"},
                   Case{14, 16, "animation"}})
        EXPECT_EQ(SatiateCtrl::BurstClip(c.earn, c.average), c.clip) << c.earn;
}

}  // namespace

namespace {

TEST_F(CustomerTest, PauseFreezesPatienceAndAnimationUntilPlayGoesOn) {
    Start(2);
    SeatAll();
    GuestCtrl* g = manager->mOnlineGuest.front().Get();
    shop->GamePauseRestart(true);
    const float before = g->mWaitTime;
    Run(1);
    EXPECT_EQ(g->mWaitTime, before);
    EXPECT_EQ(g->mSkeletonGraphic->TimeScale(), 0);
    shop->GamePauseRestart(false);
    Run(1);
    // A second of play should cost about a second of patience; the 0.1 leaves room for the frame
    // steps.
    EXPECT_LT(g->mWaitTime, before - 0.9f);
    EXPECT_EQ(g->mSkeletonGraphic->TimeScale(), 1);
}

TEST_F(CustomerTest, ThePatienceHoldStopsEveryClockUntilItRunsOut) {
    Start();
    SeatAll();
    manager->PatienceBuff("Skill8", 2);
    std::vector<float> before;
    for (auto& g : manager->mOnlineGuest)
        before.push_back(g->mWaitTime);
    Run(1.5f);
    // Nobody leaves within these three seconds, as patience starts near 20, so the positions in
    // the list still match the saved values.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(manager->mOnlineGuest[i]->mWaitTime, before[i]);
    // 1.5 + 1.5 = 3 s is past the two-second hold, so every clock must have moved again.
    Run(1.5f);
    EXPECT_FALSE(manager->isAllPatienceBuff);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_LT(manager->mOnlineGuest[i]->mWaitTime, before[i]);
}

TEST_F(CustomerTest, StayGreenGoesToTheMostPatientAndKeepsTheBarGreen) {
    Start();
    SeatAll();
    ASSERT_EQ(manager->mOnlineGuest.size(), 4u);
    // The first and third have the most left, 12 whole seconds each, so they are the two to be
    // chosen, wherever they stand in the list.
    const float left[] = {12.9f, 5, 12.1f, 2};
    for (int i = 0; i < 4; ++i)
        manager->mOnlineGuest[i]->mWaitTime = left[i];
    std::vector<GuestCtrl*> patient = {manager->mOnlineGuest[0].Get(), manager->mOnlineGuest[2].Get()};
    manager->StayGreenPatience("Skill9", 999, 2);
    int green = 0;
    for (auto& g : manager->mOnlineGuest)
        green += g->isStayGreenPatience ? 1 : 0;
    EXPECT_EQ(green, 2);
    for (GuestCtrl* g : patient)
        EXPECT_TRUE(g->isStayGreenPatience);
    GuestCtrl* g = patient[0];
    // At 0.3 the bar would normally be neither green nor worth a thumbs-up, so both checks below
    // depend on the buff alone.
    g->mWaitTime = 0.3f * g->mWaitMaxTime;
    Run(0.1f);
    EXPECT_EQ(g->mPatience->GetSprite(), g->mPatienceImg[0].Get()) << "green below half";
    EXPECT_EQ(g->GetThumb(), 1);
}

}  // namespace
