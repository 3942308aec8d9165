#pragma once
// The driver of one restaurant level: its set-up, clock, energy, boosters, continues and settlement. Every
// restaurant scene holds one, a restaurant's subclass (Shop1Manager ...), on its level root. Its topics live in
// ShopManager.cpp (set-up), ShopManagerPlay.cpp (clock, energy, settlement), ShopManagerProps.cpp (boosters,
// continues, special targets), ShopManagerFood.cpp (spawned and tutorial food), ShopManagerBuffs.cpp (chef buffs).

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "kitchen/KitchenDriver.h"
#include "kitchen/LevelRoutines.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Rig;
}  // namespace engine

namespace ladle {

struct FoodData;
struct HolidayData;
struct ShopUpgradeData;
class BaseFoodPlate;
class BaseMachineTools;

/// A dish the spawn-dishes buff may make, with the patience left of the customer who waits for it.
struct GenerateFoodData {
    int foodId = 0;
    float patienceRate = 0;
};

class ShopManager : public KitchenDriver {
public:
    using GamePauseDelegate = std::function<void(bool isGamePaused)>;

    /// The level driver of the current scene, or null (logged) outside a restaurant level.
    static ShopManager* Instance();

    // --- KitchenLevel
    bool IsPaused() const override { return GamePause; }
    bool IsSettled() const override { return GameSettlement; }
    engine::Event<bool>& PauseEvent() override { return GamePauseEvent; }
    // (machines and plates: ShopManagerLevel.cpp)
    const ShopUpgradeData* UpgradeRow(int groupId, int level) const override;
    int IngredientLevel(int groupId, int addedLevel) const override;
    float MachineTime(const ShopUpgradeData& row) const override;
    float CookingTime(const ShopUpgradeData& makerRow) const override;
    float BurnTime(const ShopUpgradeData& foodRow, const BaseMachineTools* maker) const override;
    bool IsNewGoods(int groupId) const override;
    void FoodBurnt(engine::Node& where) override;
    void MarkDiscarded() override { gameNotDiscard = true; }
    void OfferFood(const std::vector<const ShopUpgradeData*>& rows, BaseFoodPlate* plate, bool& isPlayerSound,
                   bool automatic) override;
    void FoodReadyInTutorial() override;
    engine::Node* CreateSkillFigure(const std::string& skillIcon) override;
    // (answered in ShopManagerLevel.cpp)
    const FoodData* FoodById(int id) const override;
    int GroupLevel(int group) const override;
    void ReportProgress(int type, int num) override;
    bool HolidayLook() const override { return CurHolidayData != nullptr; }
    bool ConstraintInForce(int id) override { return CheckChapter_Target(id); }
    void ConstraintBroken(int failureId, engine::vec3 point1, engine::vec3 point2) override {
        ChapterTargetHint(failureId, point1, point2);
    }
    void ShowCustomersLeft(int left, bool init) override;
    engine::Node* HudNode() override;
    int ComboTo() override;
    void MatchWaitingFood(const std::vector<int>& wantFoods) override { MatchingFood(wantFoods); }

    // --- pause and settlement
    /// Pauses (true) or resumes play and tells every customer, plate and machine.
    void GamePauseRestart(bool isGamePaused);
    virtual void ChangeGameStatus(bool gameSettlement) { GameSettlement = gameSettlement; }
    /// The level's set-up: its rows, clock and energy, the HUD and the customers, then play (or the privacy
    /// notice first). Runs once, before the first frame, when every root of the scene is there; a restaurant
    /// runs the base body in its override.
    virtual void SetUp();
    /// Starts play once the player has agreed to the privacy notice.
    void ShopStart();

    // --- restaurant-specific operations (each restaurant overrides them and runs the base body)
    virtual void PropDoubleIntegral(bool doubleIntegral);
    virtual void PropThermostat(bool thermostat);
    virtual void BuffThermostat(const std::string& /*skillIcon*/, int /*targetCount*/, float /*totalTime*/) {}
    virtual void CheckThermostat() {}
    virtual void BuffImmediateCompletion(const std::string& /*skillIcon*/, int /*targetCount*/) {}
    virtual void CheckImmediateCompletion() {}
    virtual void GetAllFoodDatas() { allFoodDatas.clear(); }
    virtual void GetMachineToolsPointIsFull() {}
    virtual void GetFoodMatureDatas() {
        allFoodDatas.clear();
        allMachineTools.clear();
    }
    /// Sets `foodBuffContainer` to a free serving point for the dish, or leaves it.
    virtual void GetFoodContainer(const FoodData* /*foodData*/) {}

    bool CheckThermostatBuff() {
        CheckThermostat();
        return isCheckThermostat;
    }
    bool CheckImmediateCompletionBuff() {
        CheckImmediateCompletion();
        return isCheckImmediateCompletion;
    }

    bool IsUnLock(int group, int level) const override;
    /// The scene object a tutorial step below 501 points at, or null.
    engine::Node* GetUIMapTarget(int mapID);

    // --- clock, energy and settlement
    void RefreshEnergy(int energy);
    engine::Routine WaitTimeCheckWin(float timer);
    void CheckGameWin() override;
    /// Counts progress: 1 coins, 2 dishes served, 3 thumbs-up.
    void AchievingSchedule(int type, int num);
    int GetEarn() const { return mEarn; }
    void SetEarn(int earn) { mEarn = earn; }
    void CheckAchievementData(int type, bool isClear);
    /// Food thrown into the trash: charges its value and opens the lid.
    void ReduceGold(int value) override;
    void LoadHandTips();
    void UnloadHandTips();
    engine::Node* GetHandTagretPoint();

    // --- boosters, continues and special targets
    void PropFastCooker(bool quickCooker);
    void PropAutomaticService(bool automaticService, bool isProp);
    /// A special target (101 no burnt food, 102 nothing thrown away, 103 no customer leaving) is in play.
    bool CheckChapter_Target(int id) const;
    /// A special target broke: ends the level with its hint (failure process 13, 14 or 15), ringing two world
    /// points (the second only when it is not the origin).
    void ChapterTargetHint(int failureId, engine::vec3 point1, engine::vec3 point2);
    void RetryBurnUp();
    /// A time continue: the clock gets `timer` more seconds and play goes on.
    void AddGameRestTime(float timer);
    /// Hands ready plates to the waiting customers who want these dishes.
    void MatchingFood(const std::vector<int>& wantFoods);
    /// The double-score mark dropping onto a serving point; returns the mark.
    engine::Node* DoubleIntegralAnim(engine::Node& point, engine::vec3 targetPos, BaseFoodPlate* foodPlate);
    /// The thermostat mark landing on a pot; null when the pot already carries one.
    engine::Node* ThermostatAnim(engine::Node& point, const std::string& skinName);

    // --- food made by buffs and by the tutorial
    bool CheckSpawnFood();
    /// Puts ready dishes for the waiting customers onto free serving points, most patient customers first.
    void GenerateCorrespondingFoods(const std::string& skillIcon, int targetCount);
    /// Builds one ready dish under a serving point.
    engine::Node* SpawnFoodTargt(engine::Node& parnet, const FoodData& foodData);
    /// Places the tutorial's ready-made food ("21" drink, "22" bread, "23" bread with topping), one a frame.
    void CreateGuideFood(const std::string& foods);
    engine::Routine CreateGuideFoodRoutine(std::string foods);

    // --- chef buffs of the kitchen (by buff type 3 to 9; the buff manager has the customers' 1 and 2)
    bool CheckBuff(int buffType);
    /// `totalTime` is the buff's number of seconds, or -1 for a buff row without one.
    void ReleaseBuff(int buffType, const std::string& skillIcon, int targetCount, float totalTime);
    /// Buff 6: the waiters fly to their points and serve for `totalTime` seconds.
    void AutomaticServingBuff(const std::string& skillIcon, float totalTime);
    /// Booster 14 was applied in this level (the end of buff 6 then leaves automatic service on).
    bool automaticServiceProp = false;

    // --- state read by customers, plates, machines, the HUD and the level screens
    engine::Event<bool> GamePauseEvent;
    bool GameSettlement = false;
    bool GamePause = false;
    int mEarn = 0;
    bool gameRunGuest = false;
    bool gameNotBurnFood = false;
    bool gameNotDiscard = false;
    int allEnergy = 0;
    bool isCheckThermostat = false;
    bool isCheckImmediateCompletion = false;
    float energyTimer = 0;
    float timeAddEnergy = 0;
    engine::Ref<engine::Node> foodBuffContainer;
    float HandHitLimitTimer = 5;
    float HandHitCurrentTimer = 0;
    engine::Ref<engine::Rig> HandTips;
    std::vector<int> ChepterTargetIdList;
    bool MachineToolsPointIsFull = false;
    bool IsRestTime = false;
    bool IsUsedAdChanse = false;
    const HolidayData* CurHolidayData = nullptr;
    engine::Ref<engine::Node> guideTarget;
    float checkTimer = 0;
    int triggerEnergy = 0;

    /// The idle hint's countdown is armed (a tap arms it, and so does the drink machine when it starts).
    bool StartDownTime() const { return startDownTime; }
    void SetStartDownTime(bool armed) { startDownTime = armed; }
    /// Some machine shows a cooking timer (the idle hint waits); showing one restarts the idle countdown.
    bool TimeBackIsShow() const { return timeBackIsShow; }
    void SetTimeBackIsShow(bool show) {
        timeBackIsShow = show;
        if (show) HandHitCurrentTimer = 0;
    }

    /// The primary pointer went down this frame (the idle hint); tests may replace it.
    std::function<bool()> pointerPressed;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(float dt) override;

private:
    static inline engine::Ref<ShopManager> _instance;
    bool startDownTime = false;
    bool timeBackIsShow = false;
    engine::Routine WaitGuideOver();
    engine::Routine ChapterTarget(int failureId, engine::vec3 point1, engine::vec3 point2);
    void SetShopBg();
    void WarmEffects();
};

}  // namespace ladle
