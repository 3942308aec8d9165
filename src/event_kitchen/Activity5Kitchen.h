#pragma once
// Event restaurant 105, the lantern tea house's event kitchen: the tea house's own kitchen (its layout, art and
// routines, restaurants/Shop5/Shop5Flows.h) on the event kitchen's bases. Nothing cooks on a station by itself:
// every product cooks and burns on its plate, and these classes move, pour and slice the finished ones.

#include "engine/scene/Routine.h"
#include "event_kitchen/BaseActivityFoodPlate.h"
#include "event_kitchen/BaseActivityMachineController.h"
#include "event_kitchen/BaseActivityMachineTools.h"
#include "restaurants/Shop5/Shop5Flows.h"

#include <vector>

namespace ladle {

class Activity5FoodPlate;

/// A machine, station or pot of the event tea house: the tea table, a pot of the noodle, duck or sugar stove,
/// a board or one of its places, the work bench, a plate or bowl row, a topping tray or the hawthorn stand.
class Activity5MachineTools : public BaseActivityMachineTools {
public:
    void Init(int level, int foodLevel) override;
    void OnClick() override;
    /// A pot starts cooking its item.
    void CreateFood() override;
    /// The tea table fills its empty places with brewing cups.
    void CreateFoodPlate() override;

    /// The machine's animation holds still while the level is paused.
    void ShopGamePause(bool isGamePaused);
    /// Puts a slice of a finished carved duck on every free place of `points`, then retires the duck.
    void CreateFinish(Activity5FoodPlate* FoodPlate, engine::Node* transform,
                      const std::vector<engine::Ref<engine::Node>>& points);

    /// How a duck board station shows itself: 1 its own places, 2 its parent's picture.
    int Types = shop5::StationShowsPoints;

    void Fields(engine::FieldVisitor& v) override;

private:
    shop5::StandDishes standDishes_;
};

/// The noodle stove, the duck oven or the sugar stove: a tap starts the first free unlocked pot.
class Activity5MachineController : public BaseActivityMachineController {
public:
    void Init(int level, int foodLevel) override;
    void OnClick() override;

protected:
    /// Its pots are the stations among its children.
    void OnCreate() override { flows::CollectPots(*this); }
};

/// A cup of tea, an item in a pot, a duck being carved on the bench, a piece waiting on a board, or a dish on a
/// plate, in a bowl or on the stand.
class Activity5FoodPlate : public BaseActivityFoodPlate {
public:
    void Init() override;
    void OnClick() override;
    void OnClickFoodSound() override;
    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override;
    void SetFoodPlateState(MatureType matureType) override;
    /// The burn reset after a continue: a burnt plate goes for good, freeing its place or pot.
    void ResetFoodPlate() override;

    /// 0.2 s after a carved duck is done, its slices go to the duck board.
    engine::Routine FinishCreate();

    /// The plate's parent when it was set up.
    engine::Ref<engine::Node> parent;
};

}  // namespace ladle
