#pragma once
// Restaurant 5, the lantern tea house: a tea table keeps its cups brewing; a noodle stove, a duck oven and a sugar
// stove cook in their pots. Nothing cooks on a station by itself: a done duck goes to the work bench to be sliced
// and the slices wait on the duck board, done noodles wait as portions on the noodle board, and a tap on a board's
// place carries its piece to a free plate or bowl, where two topping trays each finish it. Done hawthorn goes
// straight onto the stand. The tea house's routines (Shop5Flows.h, shared with its event kitchen) and the shared
// flows (restaurants/common/KitchenFlows.h) do the work; these classes add what only this kitchen does.

#include "engine/scene/Routine.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop5/Shop5Flows.h"
#include "restaurants/common/KitchenBases.h"

#include <vector>

namespace ladle {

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
    shop5::StandDishes standDishes_;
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

    /// The plate's parent when it was set up.
    engine::Ref<engine::Node> parent;
};

}  // namespace ladle
