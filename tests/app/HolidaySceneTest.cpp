// The Halloween scene on the shipped tables: the hub's countdowns and button states, its side groups, the map's
// checkpoints and scroll, and the routine that runs when a holiday level hands back to the scene.
#include "engine/animation/Rig.h"
#include "engine/core/CivilTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/widgets/JumpingNumber.h"
#include "holiday/HalloweenLevelItem.h"
#include "holiday/HalloweenMap.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenThroughPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "tests/app/HolidayFixture.h"

#include <functional>

using namespace ladle;
using namespace holidaytest;

namespace {

class HolidaySceneTest : public holidaytest::HolidayTest {
protected:
    /// Loads the holiday scene two days into the holiday; `before` sets up what the scene start reads.
    void Enter(const std::function<void()>& before = {}) {
        LoadHoliday(before);
        root = HalloweenUIManager::Instance();
        hub = HalloweenMenuUIPanel::Instance();
        map = HalloweenMap::Instance();
        ASSERT_TRUE(root && hub && map);
    }
    static const Holiday_CheckpointData* Checkpoint(int id) {
        return GameData::Instance().GetHoliday_CheckpointDatasByGroupId(HolidayId, id);
    }
    HalloweenLevelItem& Item(int checkpoint) {
        return *map->GetShopPoint(checkpoint)->GetInChildren<HalloweenLevelItem>(true);
    }
    float ContentX() { return map->rect_Contant->LocalPosition().x; }
    /// The gems the hub's counter shows.
    std::string Gems() {
        std::string shown;
        for (const char* name : {"N6", "N5", "N4", "N3", "N2", "N1", "N0"})
            if (const auto* cell = hub->Num_Gem->GetNode().Find(name)->Get<engine::Text>()) shown += cell->GetText();
        return shown;
    }
    /// The checkpoints' states, one digit each (1 done, 2 current, 3 locked).
    std::string States() {
        std::string out;
        for (int i = 1; i <= HolidayManager::CheckpointCount; ++i)
            out += std::to_string(Item(i).cur_Type);
        return out;
    }

    HalloweenUIManager* root = nullptr;
    HalloweenMenuUIPanel* hub = nullptr;
    HalloweenMap* map = nullptr;
};

TEST_F(HolidaySceneTest, CountdownsInBothLanguages) {
    Enter();
    struct Case {
        std::int64_t seconds;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {86400 + 3600 + 60 + 1, "1d 1h", "1天1时"},
        {3599, "0h 59m", "0时59分"},
        {0, "0h 0m", "0时0分"},
        {-75, "0h 0m", "0时0分"},  // a holiday that has just ended shows no negative time
        {20 * 86400 + 23 * 3600 + 59 * 60, "20d 23h", "20天23时"},
    };
    for (const Case& c : cases) {
        hub->UpdateHolidayBackTime(c.seconds);
        EXPECT_EQ(hub->txt_HolidayBackTime->GetText(), std::string("Ends in ") + c.english) << c.seconds;
    }
    GameManager::Instance().SetLanguageType(LanguageType::Chinese);
    for (const Case& c : cases)
        EXPECT_EQ(HalloweenMenuUIPanel::HolidayCountdown(c.seconds), c.chinese) << c.seconds;
    // The sprint window's hours run past a day.
    hub->UpdateSprintDownTime(47, 5);
    EXPECT_EQ(hub->txt_SprintBackTime->GetText(), "47:05");
    hub->UpdateSprintDownTime(0, 9);
    EXPECT_EQ(hub->txt_SprintBackTime->GetText(), "00:09");
}

TEST_F(HolidaySceneTest, TheSignInButtonCallsWhileADayWaits) {
    Enter();
    EXPECT_EQ(hub->Ske_Btn_Sign->CurrentClip(0), "idle2");  // nothing claimed yet
    struct Case {
        int claimed;
        int daysSinceClaim;
        const char* clip;
    };
    for (const Case& c :
         {Case{3, 1, "idle2"}, Case{3, 0, "idle"}, Case{6, 1, "idle2"}, Case{7, 1, "idle"}, Case{7, 3, "idle"}}) {
        while (Player().GetHoliDaySiginProgess(HolidayId) < c.claimed)
            Player().SetHolidaySignProgess(HolidayId);
        Player().SetHolidaySignRecivedDataTime(HolidayId,
                                               NetWorkTime::Instance().WebDateTime.AddDays(-c.daysSinceClaim));
        hub->SetSignState();
        EXPECT_EQ(hub->Ske_Btn_Sign->CurrentClip(0), c.clip) << c.claimed << " " << c.daysSinceClaim;
    }
}

TEST_F(HolidaySceneTest, TheSprintAndTrophyGlowsShowWhatCanBeClaimed) {
    Enter();
    const Sprint* step = Holiday().CurSprint;
    ASSERT_NE(step, nullptr);
    const int target = step->target_Arg2;
    struct Case {
        bool webTrusted;
        int claimed, points;
        bool glow;
    };
    for (const Case& c :
         {Case{true, 0, target, true}, Case{true, 0, target - 1, false}, Case{false, 0, target + 50, false},
          Case{true, 3, target + 50, false}, Case{true, 2, target, true}}) {
        NetWorkTime::Instance().WebTime = c.webTrusted ? 1 : 0;
        Player().SetHolidaySprintReceived(HolidayId, c.claimed - Player().GetHolidaySprintReceived(HolidayId));
        Player().SetHolidaSprintProgess(HolidayId, c.points - Player().GetHolidaySprintProgess(HolidayId));
        hub->CheckSprintRewardEffectShow();
        EXPECT_EQ(hub->obj_SprintRewardEffect->ActiveSelf(), c.glow) << c.webTrusted << c.claimed << " " << c.points;
    }

    // The first cup needs 300 points; claimed cups stay dark whatever the points, as points are never spent.
    const int first = Holiday().CurHolidayTrophyDatas.front()->currency_number;
    Player().ChangePropCount(HolidayManager::Halloween_Integral, first - 1);
    hub->CheckTrophyCanReceived();
    EXPECT_FALSE(hub->obj_TrophyReceived->ActiveSelf());
    Player().ChangePropCount(HolidayManager::Halloween_Integral, 1);
    hub->CheckTrophyCanReceived();
    EXPECT_TRUE(hub->obj_TrophyReceived->ActiveSelf());
    Player().SetHolidayTrophy(HolidayId, Holiday().CurHolidayTrophyDatas.front()->id);
    hub->CheckTrophyCanReceived();
    EXPECT_FALSE(hub->obj_TrophyReceived->ActiveSelf());
}

TEST_F(HolidaySceneTest, TheSideGroupsFollowWhetherAPanelIsOpen) {
    Enter();
    engine::Node& left = *hub->trans_LeftContent;
    engine::Node& right = *hub->trans_RightContent;
    const float leftIn = left.LocalPosition().x, rightIn = right.LocalPosition().x;
    engine::Node& panel = *root->GetNode().Find("HalloweenSignPanel");

    panel.SetActive(true);
    hub->CheckHoldPanel();
    hub->CheckHoldPanel();  // a second call while the groups slide changes nothing
    Run(0.4f);
    EXPECT_EQ(hub->viewEnterType, HalloweenMenuUIPanel::GroupsAway);
    EXPECT_NEAR(left.LocalPosition().x, leftIn - left.Size().x, 0.5f);
    EXPECT_NEAR(right.LocalPosition().x, rightIn + 2 * right.Size().x, 0.5f);

    // A panel opens while the groups are still sliding back in: they go away again once the slide ends.
    panel.SetActive(false);
    hub->CheckHoldPanel();
    Run(0.1f);
    panel.SetActive(true);
    hub->CheckHoldPanel();
    Run(1.0f);
    EXPECT_EQ(hub->viewEnterType, HalloweenMenuUIPanel::GroupsAway);
    EXPECT_NEAR(left.LocalPosition().x, leftIn - left.Size().x, 0.5f);

    // A panel closes within the slide that its opening started: the groups come back all the same.
    panel.SetActive(false);
    hub->CheckHoldPanel();
    Run(1.0f);
    panel.SetActive(true);
    hub->CheckHoldPanel();
    Run(0.1f);
    panel.SetActive(false);
    hub->CheckHoldPanel();
    Run(1.0f);
    EXPECT_FALSE(hub->isAnim);
    EXPECT_EQ(hub->viewEnterType, HalloweenMenuUIPanel::GroupsIn);
    EXPECT_NEAR(left.LocalPosition().x, leftIn, 0.5f);
    EXPECT_NEAR(right.LocalPosition().x, rightIn, 0.5f);

    // With no panel open a call leaves the groups where they are.
    hub->CheckHoldPanel();
    Run(0.4f);
    EXPECT_NEAR(left.LocalPosition().x, leftIn, 0.5f);
}

TEST_F(HolidaySceneTest, TheMapShowsTheCheckpointToPlayAndScrollsToIt) {
    Enter([] { PlayerInfo::Instance().SetHolidayShopProgess(HolidayId, 5); });
    ASSERT_EQ(map->halloweenLevelItemList.size(), 25u);
    EXPECT_EQ(Item(7).txt_NameLock->GetText(), "7");
    struct Case {
        int shopLevel;
        float x;
        std::string states;
    };
    const Case cases[] = {
        {6, -200, "1111123333333333333333333"},  // progress 5, as the scene started
        {1, 0, "2333333333333333333333333"},      {5, 0, "1111233333333333333333333"},
        {25, -2100, "1111111111111111111111112"}, {26, -2200, "1111111111111111111111111"},
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) map->SetMapShowByProgess(c.shopLevel);
        first = false;
        EXPECT_EQ(ContentX(), c.x) << c.shopLevel;
        EXPECT_EQ(States(), c.states) << c.shopLevel;
    }
    map->SetMapShowByProgess(3);
    const struct {
        int checkpoint;
        const char* clip;
        bool tappable, lockLabel;
    } looks[] = {{2, "idle2", false, false}, {3, "idle3", true, false}, {4, "idle1", false, true}};
    for (const auto& look : looks) {
        HalloweenLevelItem& item = Item(look.checkpoint);
        EXPECT_EQ(item.skeletonGraphic->CurrentClip(0), look.clip) << look.checkpoint;
        EXPECT_EQ(item.btn_Self->Interactable(), look.tappable) << look.checkpoint;
        EXPECT_EQ(item.txt_NameLock->GetNode().ActiveSelf(), look.lockLabel) << look.checkpoint;
        EXPECT_EQ(item.txt_NameUnlock->GetNode().ActiveSelf(), !look.lockLabel) << look.checkpoint;
    }

    // The current checkpoint becomes the one to play when tapped, unless taps are locked.
    Holiday().CurHoliday_CheckpointData = nullptr;
    Holiday().SetCanClickOtherTimer(1);
    Item(3).OnBtnSelfClick();
    EXPECT_EQ(Holiday().CurHoliday_CheckpointData, nullptr);
    Run(1.1f);
    Item(3).OnBtnSelfClick();
    EXPECT_EQ(Holiday().CurHoliday_CheckpointData, Checkpoint(3));
    EXPECT_EQ(map->GetShopPoint(26), nullptr);
}

TEST_F(HolidaySceneTest, TheSceneStartAfterAHolidayLevel) {
    struct Case {
        const char* what;
        bool fromMenu, win;
        int won;  // the checkpoint played; the win screen has saved it as the progress
        bool windowEnded;
        int sprintCount;
        bool locked;   // taps are locked at first
        float firstX;  // the map at first
        int effects;   // reward effects on their way after 0.2 s
        int sprintAdded;
        int next;  // the checkpoint made current at the end
        float lastX;
    };
    const Case cases[] = {
        {"win with sprint points", false, true, 6, false, 7, true, -300, 4, 7, 7, -300},
        {"win after the sprint window ended", false, true, 6, true, 7, true, -300, 3, 0, 7, -300},
        {"win without sprint points", false, true, 2, false, 0, true, 0, 3, 0, 3, 0},
        {"win of the last checkpoint", false, true, 25, false, 3, false, -2200, 4, 3, 1, 0},
        {"loss", false, false, 6, true, 7, false, -200, 0, 0, 6, -200},
        {"entry from the menu", true, false, 6, true, 7, false, -200, 0, 0, 6, -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter([&] {
            GameManager& game = GameManager::Instance();
            game.IsMapEnterHoliday = c.fromMenu;
            game.GameType = GameType::Holiday;
            game.GameIsWin = c.win;
            game.EarnGem = 20;
            game.SprintTargetNum = c.sprintCount;
            Player().PlayerGem = 120;
            Player().SetHolidayShopProgess(HolidayId, c.win ? c.won : c.won - 1);
            Holiday().CurHoliday_CheckpointData = Checkpoint(c.won);
            Holiday().IsFreshedSprint = c.windowEnded;
            Player().SetHolidaSprintProgess(HolidayId, -Player().GetHolidaySprintProgess(HolidayId));
        });
        EXPECT_EQ(Holiday().CanClickOther, !c.locked);
        EXPECT_EQ(ContentX(), c.firstX);
        EXPECT_EQ(Gems(), c.win ? "100" : "120");
        Run(0.2f);
        EXPECT_EQ(static_cast<int>(root->rewardEffects.size()), c.effects);
        EXPECT_EQ(Player().GetHolidaySprintProgess(HolidayId), c.sprintAdded);
        EXPECT_FALSE(Holiday().IsFreshedSprint);
        Run(3.0f);
        if (c.won == HolidayManager::CheckpointCount) {
            // The cleared panel is up; once it has closed the routine goes on.
            HalloweenThroughPanel* through = HalloweenThroughPanel::Instance();
            ASSERT_TRUE(through && through->IsActive());
            EXPECT_EQ(Holiday().CurHoliday_CheckpointData, Checkpoint(c.won));
            Run(1.0f);
            through->btn_Challenge->onClick.Invoke();
            Run(0.5f);
            EXPECT_FALSE(through->IsActive());
        }
        EXPECT_TRUE(root->rewardEffects.empty());
        EXPECT_TRUE(Holiday().CanClickOther);
        EXPECT_EQ(Gems(), "120");
        EXPECT_EQ(Holiday().CurHoliday_CheckpointData, Checkpoint(c.next));
        EXPECT_EQ(ContentX(), c.lastX);
        EXPECT_EQ(Item(c.next).cur_Type, HalloweenLevelItem::Current);
        Kill();
    }
}

}  // namespace
