#pragma once
// A station: a machine that cooks by itself, an ingredient or topping station, a plate station, or one pot of a
// machine group. Restaurants derive their station class from it; the base binds the node's button to the
// virtual OnClick, so that a tap reaches the most derived class.

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "kitchen/MatureType.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Button;
class Image;
class Node;
class Rig;
}  // namespace engine

namespace ladle {

struct ShopUpgradeData;
class BaseFoodPlate;

class BaseMachineTools : public engine::Component {
public:
    virtual void Init(int level, int foodLevel);
    /// Each fixed step; restaurants whose machines cook by themselves run their timers here.
    virtual void FixedStep() {}
    virtual void OnClick() {}
    /// Puts a new raw plate on the machine and starts its cooking.
    virtual void CreateFood() {}
    /// Fills the machine's free points with new plates.
    virtual void CreateFoodPlate() {}
    virtual void BurnReminderAnimStop() {}
    virtual void ResetFoodPlate() {}
    /// A hook of the station slots that no kitchen fills yet.
    virtual void FoodProduction() {}
    /// A drink machine's first cups at set-up: at once (not during a tutorial step), starting the level's clock.
    virtual void StartFirstDrinks();

    /// A cooking timer of this machine or of a plate beside it is showing.
    bool HasTimeBackShow() const;
    int GetMachineToolsNumber() const;
    void PlayEffectSound(const std::string& clipName);
    void PauseEffectSound();
    std::vector<engine::Ref<engine::Node>> GetDoubleIntegralPoint() const;
    bool JudgeFoodProduction();
    bool JudgeToolsProduction();
    /// Instant cooking on the plates of this machine; returns what is left of `targetCount`.
    int ImmediateCompletion(const std::string& skillIcon, int targetCount);
    int ImmediateTools(const std::string& skillIcon, int targetCount);
    void CheckNewGoods();
    /// The plates cooking on the first `number` points (a point holding exactly one plate named preName).
    std::vector<BaseFoodPlate*> CookingPlates() const;

    int groupId = -1;
    int level = 1;
    int foodLevel = 1;
    MatureType matureType = MatureType::None;
    std::vector<engine::Ref<engine::Node>> points;
    float timer = 0;
    float makeTime = 0;
    engine::Ref<engine::Image> imgTime;
    engine::Ref<engine::Image> imgTimeBack;
    std::string animIdle = "idle";
    engine::Ref<engine::Node> oystersObj;
    float burnUpSeconds = 0;
    float makeTimeMax = 5;
    const ShopUpgradeData* gradeData = nullptr;
    engine::Ref<engine::Rig> currentSkeleton;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Button> mBtn;
    engine::Ref<engine::Tween> burnReminderAnim;
    bool burnUpRemind = false;
    bool isBuffThermostat = false;
    bool isJudgeFoodProduction = false;
    std::string preName;
    engine::Ref<engine::Tween> timerBackTween;

    void Fields(engine::FieldVisitor& v) override;

    // --- routines the restaurants' stations share
    /// The level paused (true) or went on: the station's animation holds still meanwhile.
    void ShopGamePause(bool isGamePaused);
    /// Subscribes ShopGamePause to the level's pause event.
    void FollowPause();
    /// Station timer looks: 1 cooking, 2 done (with the done sound), 3 the burn reminder's blink.
    void StationTimerSetState(int state);
    void StationVigorousReminder();
    /// Second chance: the burn wait starts again and its reminder stops.
    void StationBurnReminderAnimStop();
    /// Throws the station's burnt item away for `cost` coins; `loopIdle` plays the idle animation looping.
    void StationDropLitter(int cost, bool loopIdle);

    /// Instant cooking of `plates`, least advanced first, one figure each while the count lasts; with
    /// parentFigure the figure stays on the plate it completed.
    static void CompletePlates(std::vector<BaseFoodPlate*> plates, const std::string& skillIcon, int targetCount,
                               bool parentFigure);

protected:
    /// Keeps the step's length (stepTime) for FixedStep, as plates do.
    void OnFixedStep(float dt) override {
        stepTime = dt;
        FixedStep();
    }
    /// The length of the fixed step FixedStep runs in.
    float stepTime = 0.02f;
    /// The machine's own food is done at once (the instant-cooking figure arrived).
    void FinishOwnCooking();
    /// The burning (or frozen) look of the machine's own timer.
    void SetTimerLook(bool frozen);
};

}  // namespace ladle
