#pragma once
// Restaurant 5, the lantern tea house: a tea table keeps its cups brewing; a noodle stove, a duck oven and a sugar
// stove cook in their pots. Nothing cooks on a station by itself: a done duck goes to the work bench to be sliced
// and the slices wait on the duck board, done noodles wait as portions on the noodle board, and a tap on a board's
// place carries its piece to a free plate or bowl, where two topping trays each finish it. Done hawthorn goes
// straight onto the stand. The shared flows (restaurants/common/KitchenFlows.h) do the common work; these classes
// say which groups, places and sounds are the tea house's.

#include "engine/scene/Routine.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/KitchenBases.h"

#include <vector>

namespace ladle {

/// The upgrade groups of restaurant 5.
namespace shop5 {
constexpr int TeaTable = 61, Tea = 62, DuckPot = 63, Duck = 64, SlicedDuck = 65, Cucumber = 66, PlumSauce = 67,
              DuckPlates = 68, SugarPot = 69, Hawthorn = 70, NoodlePot = 71, Noodles = 72, Carrot = 73, Shallot = 74,
              NoodleBowls = 75;
constexpr const char* TeaPlate = "Tea";
constexpr const char* PotPlate = "FoodPlateMake5";
constexpr const char* DishPlate = "FoodPlate5";
/// Children of a free pot, duck board place, duck plate or noodle bowl (its "Prop").
constexpr int FreePot = 1, FreeDuckBoard = 1, FreeCompose = 1;
/// A duck plate or a noodle bowl holding a dish.
constexpr int HoldingDish = 2;
/// The duck oven picks the double-score badge and the idle hint from its own "Point1".
constexpr int StationShowsPoints = 1, StationShowsParent = 2;
}  // namespace shop5

class Shop5FoodPlate;

/// A station of restaurant 5: the tea table, a pot of the noodle, duck or sugar stove, a board or one of its
/// places, the work bench, a plate or bowl row, a topping tray or the hawthorn stand.
class Shop5MachineTools final : public RestaurantStation {
public:
    void Init(int level, int foodLevel) override;
    void OnClick() override;
    /// A pot starts cooking its item.
    void CreateFood() override;
    /// The tea table fills its empty places with brewing cups.
    void CreateFoodPlate() override;
    void ResetFoodPlate() override;

    /// Puts a slice of a finished sliced duck on every free place of `points`, then retires the duck.
    void CreateFinish(Shop5FoodPlate* foodPlate, engine::Node* transform,
                      const std::vector<engine::Ref<engine::Node>>& points);
    /// The hawthorn stand's mark sits on the stand itself.
    std::vector<engine::Ref<engine::Node>> GetDoubleIntegralPoint() const {
        return {engine::Ref<engine::Node>(&GetNode())};
    }

    /// Which look a duck board station shows: 1 its own places, 2 its parent's picture.
    int Types = shop5::StationShowsPoints;

    void Fields(engine::FieldVisitor& v) override;

private:
    int Group() const;
    /// The done pot item goes on: a duck to the bench, noodles to the board, hawthorn to the stand.
    void MoveCooked(BaseFoodPlate& plate);
    /// A tap on a board's place carries its piece to the first free plate or bowl.
    void CarryPiece(BaseFoodPlate& piece);
    /// The hawthorn stand passes its taps on to the dishes on it.
    void RegisterStandDishes();

    std::vector<engine::Ref<BaseFoodPlate>> standDishes_;
};

/// The noodle stove, the duck oven or the sugar stove: a tap starts the first free unlocked pot.
class Shop5MachineController final : public PotRowGroup {
public:
    void Init(int level, int foodLevel) override;
};

/// A cup of tea, an item in a pot, a duck being sliced on the bench, a piece waiting on a board, or a dish on a
/// plate, in a bowl or on the stand.
class Shop5FoodPlate final : public RestaurantPlate {
public:
    void Init() override;
    void OnClick() override { BaseFoodPlate::OnClick(); }
    void OnClickFoodSound() override { PlayFoodTapSound(); }
    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override;
    void SetFoodPlateState(MatureType matureType) override;

    /// 0.2 s after a sliced duck is done, its slices go to the duck board.
    engine::Routine FinishCreate();
    /// Makes this plate a piece waiting on a board, showing `source`'s piece look; it holds no rows.
    void ShowAsPiece(const ShopUpgradeData& source);

    /// The plate's parent when it was set up.
    engine::Ref<engine::Node> parent;
};

/// "Point1" to "Point3" of the kitchen place `place` ("Duckworkbench", "NoddlesCompose", ...), found from any
/// node of the kitchen.
std::vector<engine::Ref<engine::Node>> Shop5Points(const engine::Node& from, const char* place);

}  // namespace ladle
