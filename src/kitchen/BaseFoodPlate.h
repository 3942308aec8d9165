#pragma once
// A plate: what sits on a point and is cooked, assembled, served or thrown away. Restaurants add their plate
// class to a pooled plate object each time it is placed; the cooking cycle runs in FixedStep.

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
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
    /// Draws the dish from the rows on the plate.
    void ChangeSprite(const FoodData* food, const std::vector<const ShopUpgradeData*>& groupList);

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

protected:
    void OnFixedStep(float) override { FixedStep(); }
};

}  // namespace ladle
