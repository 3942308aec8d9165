#pragma once
// Restaurant 4, the dessert parlour: milkshake dispensers keep their glasses filled, the ice-cream bowls and the
// pancake pans cook their item, a tap on a done bowl or pan moves it onto a glass of the sundae board or a plate
// of the pancake board, the cream, chocolate, wafer, strawberry and blueberry stations top the dishes there, and
// the oven bakes batches of tiramisu on its own clock, which burn on the oven when left too long. The shared
// flows (restaurants/common/KitchenFlows.h) do the work; these classes say what is the parlour's.

#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/KitchenBases.h"

namespace ladle {

/// The upgrade groups of restaurant 4.
namespace shop4 {
constexpr int DrinkMachine = 46, Drink = 47, IceCream = 48, IceBowl = 49, Cream = 50, Chocolate = 51, Wafer = 52,
              Oven = 53, SundaeBoard = 54, PancakePan = 56, Pancake = 57, Strawberry = 58, Blueberry = 59,
              PancakeBoard = 60;
constexpr const char* PotPlate = "FoodPlateMake4";
constexpr const char* DrinkPlate = "DrinkDone4";
constexpr const char* OvenPlate = "Tiramisu";
constexpr const char* SundaePlate = "FoodPlate4";
constexpr const char* PancakePlate = "FoodPlate4_2";
/// Children of a free board place (its glass or plate "img" and its "Prop"); a dish on it makes one more.
constexpr int FreeComposePoint = 2;
/// Children of a free bowl or pan (its "Prop").
constexpr int FreePot = 1;
/// Where an ice cream sits in its bowl.
constexpr engine::vec3 IceCreamOffset{-11, 0, 0};
}  // namespace shop4

/// A station of restaurant 4: a dispenser, a bowl or pan, a board, a topping station or the oven.
class Shop4MachineTools final : public RestaurantStation {
public:
    void Init(int level, int foodLevel) override;
    /// The oven's own clock: baking, then the wait before the batch burns.
    void FixedStep() override;
    void OnClick() override;
    /// A bowl or pan starts cooking its item.
    void CreateFood() override;
    /// The dispensers fill their empty glasses; the oven puts a baked batch on its free rack places.
    void CreateFoodPlate() override;
    /// Second chance: a burnt oven goes back to idle.
    void ResetFoodPlate() override;

private:
    void InitDrinks();
    void LockPoints();
    void TapOven();
    void FinishBaking();
    void Burn();
    void HideTimer();
};

/// The ice-cream counter or the pancake griddle: a tap starts the first free unlocked bowl or pan.
class Shop4MachineController final : public PotRowGroup {
public:
    void Init(int level, int foodLevel) override;
};

/// A milkshake, an item in a bowl or pan, a sundae or pancake plate being put together, or a tiramisu.
class Shop4FoodPlate final : public RestaurantPlate {
public:
    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override;
    void SetFoodPlateState(MatureType matureType) override;
};

}  // namespace ladle
