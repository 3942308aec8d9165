#pragma once
// Restaurant 2, the burger diner: two plate stations put empty buns and plates on their points, a grill and a
// stove cook bacon and chicken chops in their pans, a tap on a done pan puts its item on the first waiting plate
// of its row, three topping inserts add salad, tomato and broccoli, a popcorn cart pops batches on its own clock
// and a soda fountain keeps its cups filled. The shared flows (restaurants/common/KitchenFlows.h) do the work;
// these classes say which groups, points and sounds are the diner's.

#include "engine/animation/Tween.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/KitchenBases.h"

namespace ladle {

/// The upgrade groups of restaurant 2.
namespace shop2 {
constexpr int Drink = 1, Bun = 2, Chop = 3, ComboPlate = 4, Bacon = 5, Salad = 6, Tomato = 7, Broccoli = 8, Popcorn = 9,
              DrinkMachine = 10, Griddle = 11, Skillet = 12, PopcornMachine = 13, BunBox = 14, PlateRack = 15;
constexpr const char* PotPlate = "FoodPlateMake2";
constexpr const char* DrinkPlate = "DrinkDone2";
constexpr const char* PopcornPlate = "Popcorn";
constexpr const char* BasePlate = "FoodPlate2";
/// Children of a free burger or combination point (its "Prop"); a plate on it makes one more.
constexpr int FreeComposePoint = 1;
/// Children of a free pan (its "Prop").
constexpr int FreePot = 1;
}  // namespace shop2

/// A station of restaurant 2: the soda fountain, a pan of the grill or the stove, a topping insert, the popcorn
/// cart or a plate station.
class Shop2MachineTools final : public BaseMachineTools {
public:
    void Init(int level, int foodLevel) override;
    /// The popcorn cart's own clock.
    void FixedStep() override;
    void OnClick() override;
    /// A pan starts cooking its item.
    void CreateFood() override;
    /// The soda fountain fills its empty cups; the popcorn cart puts a finished batch on its free points.
    void CreateFoodPlate() override;
    /// Second chance: the machine goes back to idle.
    void ResetFoodPlate() override;

    /// Played once when the cart finishes a batch, and looped while it pops.
    std::string animOk = "ok";
    std::string animOperation = "operation";
    /// The cart's timer frame shrinking away.
    engine::Ref<engine::Tween> timeBackCloseTween;

private:
    int Group() const;
    void TapPopcorn();
    void FinishPopcorn();
    /// A tap on an empty serving point of a plate station reaches the station.
    void ForwardEmptyPointTaps();

    bool animBound_ = false;
    bool pointsBound_ = false;
};

/// The grill (bacon for burgers) or the stove (chicken chops for combination plates): a tap starts the first
/// free unlocked pan.
class Shop2MachineController final : public PotRowGroup {
public:
    void Init(int level, int foodLevel) override;
};

/// A cup of soda, an item in a pan, popcorn, or a burger or combination plate being put together.
class Shop2FoodPlate final : public RestaurantPlate {
public:
    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override;
    void SetFoodPlateState(MatureType matureType) override;
};

/// The three points of the kitchen's "Hamburger" or "Combination" row, "Point1" first.
std::vector<engine::Ref<engine::Node>> Shop2RowPoints(const engine::Node& from, const char* row);

}  // namespace ladle
