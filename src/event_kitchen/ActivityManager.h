#pragma once
// The driver of one event-restaurant level: it restores the run from the saved progress (level, experience, event
// player level, run skills), sets the ingredient levels from the chapter table, runs the clock, counts the goal,
// applies the constraints and the run's buffs, owns the pause flag and event, settles the level and offers its
// continues. The five event restaurants derive from it (Activity1Manager ...). It answers KitchenLevel, so that
// the kitchen's customers, machines and plates play by the event rules. Its topics live in ActivityManager.cpp
// (start-up, clock, settlement, continues), ActivityManagerLevel.cpp (what the kitchen asks) and
// ActivityBuffs.cpp (run skills, buffs and the automatic service).

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "kitchen/KitchenDriver.h"
#include "kitchen/LevelRoutines.h"

#include <functional>
#include <string>
#include <vector>

namespace ladle {

struct BuffData;
struct HolidayData;
struct LevelActivityData;

/// The run's state as saved between the levels of an event run: what a level starts from.
struct ActivityRunStart {
    int exp = 0;
    int level = 1;
    int playerLevel = 1;
    std::vector<int> skills;
};

class ActivityManager : public KitchenDriver {
public:
    /// The chef skill that serves customers on its own, and whose tip stays until it is removed.
    static constexpr int AutomaticSkill = 117;

    using ActivityGamePauseDelegate = std::function<void(bool isGamePaused)>;

    /// The driver of the open scene, or null (logged) outside an event level.
    static ActivityManager* Instance();

    // --- KitchenLevel (ActivityManagerLevel.cpp)
    bool IsPaused() const override { return ActivityGamePause; }
    bool IsSettled() const override { return ActivityGameSettlement; }
    engine::Event<bool>& PauseEvent() override { return ActivityGamePauseEvent; }
    const ShopUpgradeData* UpgradeRow(int groupId, int level) const override;
    int IngredientLevel(int groupId, int addedLevel) const override;
    float MachineTime(const ShopUpgradeData& row) const override;
    float CookingTime(const ShopUpgradeData& makerRow) const override;
    float BurnTime(const ShopUpgradeData& foodRow, const BaseMachineTools* maker) const override;
    bool IsNewGoods(int groupId) const override;
    void MarkDiscarded() override {}
    void OfferFood(const std::vector<const ShopUpgradeData*>& rows, BaseFoodPlate* plate, bool& isPlayerSound,
                   bool automatic) override;
    void FoodReadyInTutorial() override {}
    engine::Node* CreateSkillFigure(const std::string& skillIcon) override;
    const FoodData* FoodById(int id) const override;
    int GroupLevel(int group) const override;
    void ReportProgress(int type, int num) override { AchievingSchedule(type, num); }
    // (what the customers ask)
    bool HolidayLook() const override { return CurHolidaData != nullptr; }
    bool ConstraintInForce(int id) override { return CheckChapter_Target(id); }
    void ConstraintBroken(int failureId, engine::vec3 point1, engine::vec3 point2) override {
        ChapterTargetHint(failureId, point1, point2);
    }
    void ShowCustomersLeft(int left, bool init) override;
    engine::Node* HudNode() override;
    int ComboTo() override;
    bool CountsTasks() const override { return false; }
    void CustomerWaiting() override { StartAutomatic = true; }
    void MatchWaitingFood(const std::vector<int>& wantFoods) override { MatchingFood(wantFoods); }
    const FoodData* DishOf(const std::vector<const ShopUpgradeData*>& rows) const override;

    // --- pause and settlement
    /// Pauses (true) or resumes the level: the HUD's skill tips and every subscriber of the pause event follow.
    void GamePauseRestart(bool isGamePaused);
    virtual void ChangeGameStatus(bool gameSettlement) { ActivityGameSettlement = gameSettlement; }
    /// The level's start-up: the run restored, the rows, clock, HUD, customers and machines set up, then the
    /// level banner. Runs once when the scene's roots are all there; a restaurant runs the base body first.
    virtual void SetUp();

    // --- restaurant-specific operations (each event restaurant overrides them and runs the base body)
    /// Lists every plate in the kitchen in `allFoodDatas` (the base empties both lists).
    virtual void GetAllFoodDatas();

    // --- clock and end of the level
    /// Runs the end check after `timer` seconds (7.5 with the longer-wait buff) unless a continue took over.
    engine::Routine WaitTimeCheckWin(float timer);
    /// The end check: a missed goal gets the second-chance buff or the continue offer, a reached one the win
    /// panel. The level stays paused.
    void CheckGameWin() override;
    /// The clock gets `timer` more seconds; the level is no longer settled and resumes.
    void AddGameRestTime(float timer);
    /// Counts progress toward the goal: 1 coins, 2 dishes served, 3 thumbs-up.
    void AchievingSchedule(int type, int num);
    /// Whether constraint `type` (101 no burnt food, 102 nothing thrown away, 103 no customer lost) is in force;
    /// a constraint waived by a run skill shows the skill's tip and is not.
    bool CheckChapter_Target(int type);
    /// A constraint broke: the level pauses for its hint (failure 13, 14 or 15) around two world points (the
    /// second only when not the origin).
    void ChapterTargetHint(int failurePercessId, engine::vec3 point1, engine::vec3 point2);
    /// Food thrown into the trash: charges `value` coins (nothing with the free-discard buff) and opens the lid.
    void ReduceGold(int value) override;
    /// The burn reset of the second-chance continue: burning food starts over, burnt food is cleared. A
    /// restaurant whose pots hold food the plate lists leave out adds them.
    virtual void RetryBurnUp();

    // --- machines (their start levels: KitchenLevel::GetLevel)
    /// The group at that level is open at the event level being played.
    bool IsUnLock(int group, int level) const override;

    // --- pictures, streak and tutorial
    void SetShopBg();
    /// Updates the play streak of consecutive days.
    void CheckContinuouslyPlay();
    /// The tutorial hand's target of this event restaurant (a global setting names its path), or null.
    engine::Node* GetHandTagretPoint();

    // --- run skills and buffs (ActivityBuffs.cpp)
    /// The first buff of the run of this type, or null.
    const BuffData* GetActivityBuff(int buffType) const;
    /// Seconds the production-time buffs add to group `gradeId` (negative: faster), summed.
    int ReduceProductionTime(int gradeId) const;
    /// Switches the automatic service; on, its marks show and every waiting customer is served what is ready.
    void PropAutomaticService(bool automaticService);
    void ChangeAutomaticService() { PropAutomaticService(!automaticService); }
    /// Serves ready plates of these dishes to the waiting customers who want them.
    void MatchingFood(const std::vector<int>& wantFoods);
    /// Shows the HUD's tip of a buff type.
    void ShowSkillTip(int buffType) const;

    // --- the run between levels (tested on their own)
    /// Where a level of event restaurant `shop` starts from: the revive save when a revive was bought (the flag
    /// is cleared and the restored skills become the run's stored skills), else the entry save.
    static ActivityRunStart RestoreRun(int shop);
    /// Stores the revive point of `level` when it is one: the start of the run at level 1, else this level's
    /// entry state.
    static void SaveRevivePoint(int shop, int level, const ActivityRunStart& entry);
    /// The play streak after `days` whole days since the stored date: unchanged (-1 keeps the date) for the
    /// same streak day, one more for the next day, else 1 (the date restarts).
    static int NextStreak(int streak, int days, bool& restart);
    /// The run's buffs: every buff row of every skill, in order.
    static std::vector<const BuffData*> BuffsOf(const std::vector<int>& skills);

    // --- state read by customers, plates, machines, the HUD and the event screens
    engine::Event<bool> ActivityGamePauseEvent;
    bool ActivityGameSettlement = false;
    bool ActivityGamePause = false;
    const LevelActivityData* LevelActivity = nullptr;
    /// Event player level-ups still to be chosen as skills after the level.
    int IsNextLevel = 0;
    std::vector<int> CurSelectSkillIds;
    std::vector<const BuffData*> CurSelectBuffs;
    int delayTime = 0;
    int automaticTime = 0;
    bool isAutomatic = false;
    bool StartAutomatic = false;
    std::vector<int> Chapter_TargetIdList;
    int ShopEnterExp = 0;
    int ShopEnterPlayerLevel = 1;
    const HolidayData* CurHolidaData = nullptr;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

private:
    engine::Routine ChapterTarget(int failurePercessId, engine::vec3 point1, engine::vec3 point2);
    /// The automatic service's set-up at the end of the start-up, and its cadence each frame.
    void SetUpAutomatic();
    void AutomaticStep(float dt);
    /// The ingredient levels of the event level: the chapter table's, up to the level being played.
    void ApplyIngredientLevels(int shop);
    void SetUpMachines();
    /// The level's banner; play starts when it has gone.
    void ShowBanner();
    /// The hint of a broken constraint, which leads to the continue offer.
    void ShowConstraintHint(int failurePercessId, engine::vec3 point1, engine::vec3 point2);
    /// The continue offer of a missed goal: 11 time up, 12 customers used up.
    void OfferContinue(int failurePercessId);
    /// The win panel of a reached goal.
    void ShowWin();

    static inline engine::Ref<ActivityManager> _instance;
    bool setUp_ = false;
};

}  // namespace ladle
