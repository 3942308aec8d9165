#pragma once
// Restaurant 7, the bistro: a grape-soda fountain keeps its glasses filled; a snail grill and a steak range cook
// in their pans, and a tap on a done pan puts its item on a new plate of its counter; the oven bakes toasts on its
// own clock and lays them straight onto its boards, and burns them when they wait too long; the lemon slicer cuts
// slices onto its table, which the lemon station lays on steaks; three crocks add garlic butter, an egg or herbs.
// The shared flows (restaurants/common/KitchenFlows.h) do the work; these classes say which groups, points,
// sounds and looks are the bistro's.

#include "engine/animation/Rig.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/KitchenBases.h"
#include "restaurants/common/ShopRoutines.h"

#include <initializer_list>
#include <string>

namespace ladle {

/// The upgrade groups of restaurant 7.
namespace shop7 {
constexpr int DrinkMachine = 92, Drink = 93, SnailPot = 94, Snail = 95, Butter = 96, SnailCounter = 97, Oven = 98,
              Toast = 99, Egg = 100, OvenCounter = 101, BeefPot = 102, Beef = 103, LemonStation = 104,
              LemonMachine = 105, Herbs = 106, BeefCounter = 107;
constexpr const char* DrinkPlate = "Shop7_Drink";
constexpr const char* SnailPlate = "Shop7_FoodPlateMake_Snail";
constexpr const char* BeefPlate = "Shop7_FoodPlateMake_Beef";
constexpr const char* Plate = "Shop7FoodPlate";
/// Children of a free pan or plate place (its picture and its "Prop"); a plate on it makes one more.
constexpr int FreePlace = 2;

/// What the bistro's level driver dresses and lists.
struct Dressing {
    /// The bistro's trash lid, open and closed, and its music.
    static constexpr const char* TrashOpen = "Shop7_lajitong_open";
    static constexpr const char* TrashClosed = "Shop7_lajitong_close";
    static constexpr const char* Music = "Shop7_Bg";
    /// Where the grill, the range and the stations sit under the kitchen, in the driver's station order (the oven
    /// and the lemon slicer are the driver's own).
    static const shopflows::MachinePaths& MachinePaths();
    /// Where the automatic service's marks show, under the driver's root.
    static constexpr std::initializer_list<const char*> AutomaticPoints{"Automatic/point0", "Automatic/point1",
                                                                        "Automatic/point2", "Automatic/point3"};
    /// Appends the plates a customer may be served from the glasses and the three counters.
    template <class Driver>
    static void ListServable(Driver& shop) {
        shopflows::CollectServable(shop.allFoodDatas, {{shop.machineTools1.Get(), 1},
                                                       {shop.machineTools5.Get(), FreePlace + 1},
                                                       {shop.machineTools6.Get(), FreePlace + 1},
                                                       {shop.machineTools7.Get(), FreePlace + 1}});
    }
};
}  // namespace shop7

/// A station of restaurant 7: the fountain, a pan, a crock, a plate counter, the oven, the lemon slicer or the
/// lemon station.
class Shop7MachineTools final : public RestaurantStation {
public:
    void Init(int level, int foodLevel) override;
    /// The oven's and the slicer's own clocks.
    void FixedStep() override;
    void OnClick() override;
    /// A pan starts cooking its item.
    void CreateFood() override;
    /// The fountain fills its empty glasses, the oven lays its batch on its free boards, the slicer its slices
    /// on its free table places.
    void CreateFoodPlate() override;
    /// Second chance on a done oven: its burn wait starts again, its reminder stops.
    /// Second chance on a burnt oven: it is idle again.
    void ResetFoodPlate() override;

    /// Throws the burnt batch of the oven away.
    void DropLitter();

    /// The oven's loops while it bakes, when it is done and when it has burnt.
    std::string Cooking = "idle2";
    std::string finsh = "idle3";
    std::string Pasty = "idle4";
    /// The slicer's knife.
    engine::Ref<engine::Rig> skeletonGraphic;

private:
    int Group() const;
    void StartBatch();
    void FinishBatch();
    void StepBurning(float dt);
    void HideOwnTimer();
    void StopOwnReminder();
    void TapOven();
    void TapSlicer();
    void TapTopping();
    void TapPan();

    bool tableBound_ = false;
    /// The batch was finished by a chef's instant completion, which leaves the oven's cooking look on.
    bool baking_ = false;
};

/// The snail grill or the steak range: a tap starts the first free unlocked pan.
class Shop7MachineController final : public PotRowGroup {
public:
    void Init(int level, int foodLevel) override;

protected:
    void OnCreate() override;
};

/// A glass of soda, snails or a steak in a pan, or a dish (or a lemon slice) on a plate place.
class Shop7FoodPlate final : public RestaurantPlate {
public:
    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override;
    void SetFoodPlateState(MatureType matureType) override;
};

/// The three places of the kitchen's counter `counter` ("Snail_Compose", "Beef_Compose"), "Point1" first.
std::vector<engine::Ref<engine::Node>> Shop7CounterPoints(const engine::Node& from, const char* counter);

}  // namespace ladle
