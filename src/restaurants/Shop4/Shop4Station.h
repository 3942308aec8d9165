#pragma once
// What a station and a plate of the dessert parlour do, on either kitchen's bases: the restaurant's own classes
// (Shop4Kitchen.h) and the event parlour's (event_kitchen/Activity4Kitchen.h) are these templates on their base,
// and say only how long an oven batch takes, how long a baked batch waits before it burns and what a burnt batch
// costs to throw away. The bodies are in Shop4Station.inl, instantiated by the two kitchens' sources.

#include "engine/core/Math.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/MatureType.h"
#include "restaurants/common/ShopRoutines.h"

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

/// What a level driver of the parlour (the restaurant's or the event restaurant's) dresses and lists.
struct Dressing {
    /// The parlour's trash lid, open and closed, and its music.
    static constexpr const char* TrashOpen = "Shop4_Trash_Open";
    static constexpr const char* TrashClosed = "Shop4_Trash_Close";
    static constexpr const char* Music = "Shop4_Bg";
    /// Where the ice-cream counter, the griddle and the stations sit under the kitchen, in the driver's station
    /// order.
    static const shopflows::MachinePaths& MachinePaths();
    /// Where the automatic service's marks show, under the driver's root.
    static constexpr std::initializer_list<const char*> AutomaticPoints{"Automatic/point0", "Automatic/point1",
                                                                        "Automatic/point2", "Automatic/point3"};
    /// Appends the plates a driver of this kitchen may serve (the glasses, the sundae and pancake boards holding a
    /// dish, and the tiramisu waiting).
    template <class Driver>
    static void ListServable(Driver& driver) {
        shopflows::CollectServable(driver.allFoodDatas, {{driver.machineTools1.Get(), 1},
                                                         {driver.machineTools2.Get(), FreeComposePoint + 1},
                                                         {driver.machineTools9.Get(), FreeComposePoint + 1},
                                                         {driver.machineTools5.Get(), 1}});
    }
};
}  // namespace shop4

/// A station of the parlour: a dispenser, a bowl or pan, a board, a topping station or the oven. Plate is the
/// kitchen's plate class for the parlour.
template <class Base, class Plate>
class Shop4Station : public Base {
public:
    using Base::animIdle, Base::burnReminderAnim, Base::burnUpRemind, Base::burnUpSeconds, Base::currentSkeleton,
        Base::foodLevel, Base::gradeData, Base::groupId, Base::imgTime, Base::imgTimeBack, Base::isBuffThermostat,
        Base::level, Base::makeTime, Base::makeTimeMax, Base::matureType, Base::points, Base::preName, Base::timer,
        Base::timerBackTween, Base::GetNode;

    void Init(int level, int foodLevel) override;
    /// The oven's own clock: baking, then the wait before the batch burns.
    void FixedStep() override;
    void OnClick() override;
    /// A bowl or pan starts cooking its item.
    void CreateFood() override;
    /// The dispensers fill their empty glasses; the oven puts a baked batch on its free rack places.
    void CreateFoodPlate() override;
    /// Second chance: the oven's burn wait starts again and its reminder stops.
    void BurnReminderAnimStop() override { this->StationBurnReminderAnimStop(); }
    /// Second chance: a burnt oven goes back to idle.
    void ResetFoodPlate() override;

protected:
    /// Seconds an oven batch takes.
    virtual float BatchTime() const = 0;
    /// Seconds a baked batch waits before it burns; 0 when it does not.
    virtual float BatchBurnTime() const = 0;
    /// Coins a burnt oven batch costs to throw away.
    virtual int BatchLitterCost() const = 0;
    /// Throws the oven's burnt batch away.
    void DropBatch();

private:
    void InitDrinks();
    void LockPoints();
    void TapOven();
    void FinishBaking();
    void Burn();
    void HideTimer();
};

/// A plate of the parlour: a milkshake, an item in a bowl or pan, a sundae or pancake plate being put together,
/// or a tiramisu.
template <class Base>
class Shop4Plate : public Base {
public:
    using Base::cookingEffect, Base::imgFood, Base::pastyEffect, Base::points, Base::upgradeData, Base::GetNode;

    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override;
    void SetFoodPlateState(MatureType matureType) override;
};

}  // namespace ladle
