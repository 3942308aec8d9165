#pragma once
// What a station and a plate of the charcoal grill do, on either kitchen's bases: the restaurant's own classes
// (Shop3Kitchen.h) and the event grill's (event_kitchen/Activity3Kitchen.h) are these templates on their base,
// and say only how long the fryer's and the oven's batches take, how long a done fryer batch waits before it
// burns and what a burnt batch costs to throw away. The bodies are in Shop3Station.inl, instantiated by the two
// kitchens' sources.

#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/MatureType.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

struct ShopUpgradeData;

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

/// What a level driver of the grill (the restaurant's or the event restaurant's) dresses and lists.
struct Dressing {
    /// The grill's trash lid, open and closed, and its music.
    static constexpr const char* TrashOpen = "Shop3_Trash_Open";
    static constexpr const char* TrashClosed = "Shop3_Trash_Close";
    static constexpr const char* Music = "Shop3_Bg";
    /// Where the grill, the roller and the stations sit under the kitchen, in the driver's station order.
    static const shopflows::MachinePaths& MachinePaths();
    /// Where the automatic service's marks show, under the driver's root.
    static constexpr std::initializer_list<const char*> AutomaticPoints{"Automatic/point1", "Automatic/point2",
                                                                        "Automatic/point3", "Automatic/point4"};
    /// Appends the plates a driver of this kitchen may serve (the glasses, the boards and trays holding a dish,
    /// and the fries and oysters waiting).
    template <class Driver>
    static void ListServable(Driver& driver) {
        shopflows::CollectServable(driver.allFoodDatas, {{driver.machineTools1.Get(), 1},
                                                         {driver.machineTools8.Get(), FreeComposePoint + 1},
                                                         {driver.machineTools9.Get(), FreeComposePoint + 1},
                                                         {driver.machineTools7.Get(), 1},
                                                         {driver.machineTools6.Get(), 1}});
    }
};
}  // namespace shop3

/// A station of the grill: the dispenser, a grill spot or roller place, a board or tray row, a crock, the fryer
/// or the oyster oven. Plate is the kitchen's plate class for the grill.
template <class Base, class Plate>
class Shop3Station : public Base {
public:
    using Base::animIdle, Base::burnReminderAnim, Base::burnUpRemind, Base::burnUpSeconds, Base::currentSkeleton,
        Base::foodLevel, Base::gradeData, Base::groupId, Base::imgTime, Base::imgTimeBack, Base::isBuffThermostat,
        Base::level, Base::makeTime, Base::makeTimeMax, Base::matureType, Base::oystersObj, Base::points, Base::preName,
        Base::timer, Base::timerBackTween, Base::GetNode;

    void Init(int level, int foodLevel) override;
    /// The fryer's and the oven's own clocks.
    void FixedStep() override;
    void OnClick() override;
    /// A spot starts cooking its item.
    void CreateFood() override;
    /// The dispenser fills its empty glasses; the fryer and the oven put a finished batch on their free points.
    void CreateFoodPlate() override;
    /// Second chance: the fryer's burn wait starts again and its reminder stops.
    void BurnReminderAnimStop() override { this->StationBurnReminderAnimStop(); }
    /// Second chance: the fryer goes back to idle.
    void ResetFoodPlate() override;

protected:
    /// Seconds a fryer or oven batch takes.
    virtual float BatchTime() const = 0;
    /// Seconds a done fryer batch of `product` (a row that burns) waits before it burns; 0 when it does not.
    virtual float BatchBurnTime(const ShopUpgradeData* product) const = 0;
    /// Coins a burnt fryer batch costs to throw away.
    virtual int BatchLitterCost() const = 0;
    /// Throws the fryer's burnt batch away.
    void DropBatch();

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

/// A plate of the grill: a glass of lemonade, skewers or sausages on their spot, a board or tray being put
/// together, or a portion of fries or oysters.
template <class Base>
class Shop3Plate : public Base {
public:
    using Base::imgFood, Base::points, Base::upgradeData, Base::GetNode;

    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override;
    void SetFoodPlateState(MatureType matureType) override;
};

}  // namespace ladle
