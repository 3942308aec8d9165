#pragma once
// A plate: what sits on a point and is cooked, assembled, served or thrown away. Restaurants add their plate
// class to a pooled plate object each time it is placed; the cooking cycle runs in FixedStep.

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "kitchen/MatureType.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Particles;
class Rig;
}  // namespace engine

namespace ladle {

struct FoodData;
struct ShopUpgradeData;
class BaseMachineTools;

class BaseFoodPlate : public engine::Component {
public:
    virtual void Init();
    virtual void FixedStep();
    virtual void CompletionProduction();
    virtual void OnClick();
    virtual void OnClickFoodSound() {}
    virtual void Production(BaseMachineTools* machineTools, int produceId, int foodLevel);
    virtual void SetFoodPlateState(MatureType) {}
    virtual void ResetFoodPlate() {}

    /// Puts an ingredient on the plate; true when the plate's dish accepts it.
    bool AddingAccessories(int groupId, int foodLevel, bool isShowAnima);
    /// Offers the ready plate to the customers (automatic service and the plate itself).
    void MatchingCustomers();
    /// Throws the plate away: sound, charge, special-target hint, back to the pool.
    void DropLitter();
    void BurnReminderAnimStop();
    float GetProductionProgress() const;
    void ProductionComplete();
    void VigorousReminder();
    /// Timer looks: 1 cooking, 2 done with a burn time, 3 the burn reminder (blinking).
    void TimerSetState(int state);
    /// Every group of the comma list is on the plate.
    bool CheckMainMaterial(const std::string& groupTargets) const;
    /// Draws the dish from the rows on the plate: one child image per layer of its recipe.
    void ChangeSprite(const FoodData* food, const std::vector<const ShopUpgradeData*>& rows);
    engine::Routine _ChangeSprit(float timer, const FoodData* foodData);
    void ShopGamePauseEvent(bool isGamePaused);
    // --- routines the restaurants' plates share
    /// The set-up of a plate that keeps its picture and effects: the base set-up, then "imgFood", the timer
    /// popping in, and "cookingEffect" and "pastyEffect" found and stopped.
    void InitLook();
    /// Plays or stops the cooking effect and the burnt effect, each where the plate has it.
    void SetEffects(bool cooking, bool burnt);
    /// The tap sound of a plate offered by hand.
    static void PlayFoodTapSound();
    /// Second chance on a burnt plate: its object goes for good, freeing its point.
    void RemoveBurnt();

    /// Shows a sprite named in a table (a resource name or a "sheet/Cell" path); false, leaving the image as
    /// it is, for none or a name the art lacks.
    static bool ShowSprite(engine::Image& image, const std::string& name);

    const ShopUpgradeData* upgradeData = nullptr;
    MatureType matureType = MatureType::None;
    std::vector<const ShopUpgradeData*> groupList;
    const FoodData* foodData = nullptr;
    float timer = 0;
    float makeTime = 0;
    engine::Ref<engine::Tween> burnReminderAnim;
    float burnUpSeconds = 0;
    bool burnUpRemind = false;
    engine::Ref<engine::Image> imgFood;
    engine::Ref<engine::Image> imgTime;
    engine::Ref<engine::Image> imgTimeBack;
    std::vector<engine::Ref<engine::Node>> points;
    engine::Ref<engine::Particles> cookingEffect;
    engine::Ref<engine::Particles> pastyEffect;
    engine::Ref<engine::Button> mBtn;
    engine::Ref<BaseMachineTools> machineTools;
    engine::Ref<engine::Image> imgTimerLight;
    engine::Ref<engine::Rig> animtion;
    bool IsAutoCreate = false;
    bool hadPlayAnimation = false;

    /// Seconds of the fixed step being run.
    float stepTime = 0.02f;

protected:
    /// A plate made on a machine with this row is done at once (the row has no cooking time).
    virtual bool ReadyAtOnce(const ShopUpgradeData& makerRow) const;
    void OnFixedStep(float dt) override {
        stepTime = dt;
        FixedStep();
    }
    void OnDisable() override;
    void SetFill(float fill);
    /// The timer shrinks away and is deactivated.
    void HideTimer();
    /// Kills the reminder's blink and puts the timer back to its size.
    void StopReminder();

private:
    bool pauseBound_ = false;
};

}  // namespace ladle
