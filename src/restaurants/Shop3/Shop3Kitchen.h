#pragma once
// Restaurant 3, the charcoal grill: a lemonade dispenser keeps its glasses filled, a grill and a sausage roller
// cook in their spots, a tap on a done spot puts its skewers or sausages on the first free board or tray, four
// crocks add onion, rosemary, pepper and meat sauce, the fryer fries a batch on a tap (and burns it when left),
// and the oyster oven bakes a batch on a tap. The shared flows (restaurants/common/KitchenFlows.h) do the work;
// these classes say which groups, points, sounds and looks are the grill's.

#include "engine/animation/Tween.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/KitchenBases.h"

namespace ladle {

/// The upgrade groups of restaurant 3.
namespace shop3 {
constexpr int DrinkMachine = 30, Drink = 31, Skewer = 32, GrillSpot = 33, SkewerBoard = 34, Onion = 35, Rosemary = 36,
              Sausage = 37, RollerPlace = 38, SausageTray = 39, Pepper = 40, MeatPaste = 41, Fryer = 42, Fries = 43,
              Oven = 44, Oysters = 45;
constexpr const char* PotPlate = "FoodPlateMake3";
constexpr const char* DrinkPlate = "DrinkDone3";
constexpr const char* MachinePlate = "MatchingFood";
constexpr const char* ComposePlate = "FoodPlate3";
/// Children of a free board or tray (its "img" and "Prop"); a dish on it makes one more.
constexpr int FreeComposePoint = 2;
/// Children of a free grill spot or roller place (its "Prop").
constexpr int FreePot = 1;
}  // namespace shop3

/// A station of restaurant 3: the dispenser, a grill spot or roller place, a board or tray row, a crock, the
/// fryer or the oyster oven.
class Shop3MachineTools final : public RestaurantStation {
public:
    void Init(int level, int foodLevel) override;
    /// The fryer's and the oven's own clocks.
    void FixedStep() override;
    void OnClick() override;
    /// A spot starts cooking its item.
    void CreateFood() override;
    /// The dispenser fills its empty glasses; the fryer and the oven put a finished batch on their free points.
    void CreateFoodPlate() override;
    /// Second chance: the fryer goes back to idle.
    void ResetFoodPlate() override;

private:
    void TapFryer();
    void TapOven();
    void StepFryer();
    void StepOven();
    /// The machine's timer frame shrinks away and is hidden when it has.
    void CloseTimer();
    /// The burn reminder stops.
    void StopReminder();
};

/// The grill (skewers for the boards) or the sausage roller (sausages for the trays): a tap starts the first
/// free unlocked spot.
class Shop3MachineController final : public PotRowGroup {
public:
    void Init(int level, int foodLevel) override;
};

/// A glass of lemonade, skewers or sausages on their spot, a board or tray being put together, or a portion of
/// fries or oysters.
class Shop3FoodPlate final : public RestaurantPlate {
public:
    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override;
    void SetFoodPlateState(MatureType matureType) override;
};

}  // namespace ladle
