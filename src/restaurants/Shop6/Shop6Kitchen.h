#pragma once
// Restaurant 6, the izakaya: a sake bar keeps its flasks filled; a rice stove cooks rice under lidded pots, a
// soup stove simmers soup in clay pots and a tempura fryer fries shrimp in its wells; a tap on a done pot puts
// its dish on the first free place of its board (the soup fills every free bowl at once), and six topping boxes
// finish the dishes there. The shared flows (restaurants/common/KitchenFlows.h) do the work; these classes say
// which groups, places and sounds are the izakaya's.

#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/KitchenBases.h"
#include "restaurants/common/ShopRoutines.h"

#include <initializer_list>

namespace engine {
class Rig;
}

namespace ladle {

/// The upgrade groups of restaurant 6.
namespace shop6 {
constexpr int Sake = 76, SakeBar = 77, Rice = 78, RicePot = 79, Cucumber = 80, Lobster = 81, Caviar = 82,
              RiceBoard = 83, SoupPot = 84, Soup = 85, Shallot = 86, Shrimp = 87, ShrimpWell = 88, Chili = 89,
              Okra = 90, ShrimpBoard = 91;
constexpr const char* DrinkPlate = "Qingjiu";
constexpr const char* RicePlate = "FoodPlateMake6";
constexpr const char* PotPlate = "FoodPlateMake6_1";
constexpr const char* BoardPlate = "FoodPlate6";
/// Children of a free rice pot (its lid and "Prop"); soup pots and tempura wells hold only their "Prop".
constexpr int FreeRicePot = 2, FreePot = 1;
/// Children of a free rice or tempura board place ("img" and "Prop"), and of a free soup bowl ("Prop").
constexpr int FreeBoardPoint = 2, FreeBowl = 1;

/// What the izakaya's level driver dresses and lists.
struct Dressing {
    /// The izakaya's trash lid, open and closed, and its music.
    static constexpr const char* TrashOpen = "gai2";
    static constexpr const char* TrashClosed = "gai1";
    static constexpr const char* Music = "Shop6_Bg";
    /// Where the rice stove, the tempura fryer and the stations sit under the kitchen, in the driver's station
    /// order (the soup stove and the tempura board are the driver's own).
    static const shopflows::MachinePaths& MachinePaths();
    /// Where the automatic service's marks show, under the driver's root.
    static constexpr std::initializer_list<const char*> AutomaticPoints{"Automatic/point1", "Automatic/point2"};
    /// Appends the plates a customer may be served from the flasks, the rice board and the soup bowls (the driver
    /// adds its tempura board's).
    template <class Driver>
    static void ListServable(Driver& shop) {
        shopflows::CollectServable(shop.allFoodDatas, {{shop.machineTools1.Get(), 1},
                                                       {shop.machineTools8.Get(), FreeBoardPoint + 1},
                                                       {shop.machineTools9.Get(), FreeBowl + 1}});
    }
};
}  // namespace shop6

/// A station of restaurant 6: the sake bar, a rice pot, a soup pot, a tempura well, a topping box or a board.
class Shop6MachineTools final : public RestaurantStation {
public:
    void Init(int level, int foodLevel) override;
    void OnClick() override;
    /// A pot starts cooking its dish.
    void CreateFood() override;
    /// The sake bar fills its empty places.
    void CreateFoodPlate() override;
    /// Second chance: no station of the izakaya burns by itself, it only goes back to idle.
    void ResetFoodPlate() override;

    /// The lids of the visible rice pots; they hold still while the level is paused.
    std::vector<engine::Ref<engine::Rig>> skeletonGraphicList;

private:
    void FollowLidPause();
    /// The done soup goes into every free bowl among the first `number`; the pot empties also when every bowl is
    /// taken, but keeps its soup when the pool has no bowl plate to give.
    void PourSoup(BaseFoodPlate& dish);
    /// The done rice or shrimp goes onto the first free place of its board; false, the dish staying in its pot,
    /// when every place is taken or the pool has no board plate to give.
    bool PlateDish(BaseFoodPlate& dish);

    bool pauseBound_ = false;
};

/// The rice stove, the soup stove or the tempura fryer: a tap starts the first free unlocked pot.
class Shop6MachineController final : public PotRowGroup {
public:
    void Init(int level, int foodLevel) override;

protected:
    /// The pots are the group's siblings.
    void OnCreate() override;
};

/// A flask of sake, a dish cooking in a pot, or a dish on a board place or in a bowl.
class Shop6FoodPlate final : public RestaurantPlate {
public:
    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override;
    void SetFoodPlateState(MatureType matureType) override;

private:
    void OpenLid();
};

}  // namespace ladle
