#pragma once
// Restaurant 1, the bubble-tea and egg-bread café: a drink machine that keeps its cups filled, a roaster whose
// pots bake egg bread, a bread box the breads move to, and four topping tubs.

#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"

namespace ladle {

/// The upgrade groups of restaurant 1.
namespace shop1 {
constexpr int Drink = 21, Bread = 22, FirstTopping = 23, LastTopping = 26, DrinkMachine = 27, RoasterPot = 28,
              BreadBox = 29;
constexpr const char* RoasterPlate = "FoodPlateMake1";
constexpr const char* DrinkPlate = "DrinkDone1";
constexpr const char* BoxPlate = "BreadObj";
/// Children of a free pot (its rig and its "Prop") and of a free bread-box point (its "Prop").
constexpr int FreePot = 2, FreeBoxPoint = 1;
}  // namespace shop1

/// A station of restaurant 1: the drink machine, a roaster pot, the bread box or a topping tub.
class Shop1MachineTools final : public BaseMachineTools {
public:
    void Init(int level, int foodLevel) override;
    void OnClick() override;
    /// A pot starts roasting a bread.
    void CreateFood() override;
    /// The drink machine fills its empty drink points.
    void CreateFoodPlate() override;

private:
    void TapTopping();
    /// A done bread moves to the first free bread-box point; false when every point is taken.
    bool MoveBread(BaseFoodPlate& roasterPlate);
};

/// The roaster: a tap starts a bread on the first free unlocked pot.
class Shop1MachineController final : public BaseMachineController {
public:
    void Init(int level, int foodLevel) override;
    void OnClick() override;

protected:
    void OnCreate() override;
};

/// A drink, a roasting bread or a bread being topped on the box.
class Shop1FoodPlate final : public BaseFoodPlate {
public:
    void OnClick() override { BaseFoodPlate::OnClick(); }
    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override;
    void SetFoodPlateState(MatureType matureType) override;
    /// Second chance: a burnt bread leaves its pot, which goes back to idle.
    void ResetFoodPlate() override;
};

/// The four bread-box points of the kitchen `from` belongs to, "Point1" first (missing ones skipped).
std::vector<engine::Ref<engine::Node>> Shop1BreadBoxPoints(const engine::Node& from);

}  // namespace ladle
