#pragma once
// What the lantern tea house's kitchen does, written once for both of its kitchens: the restaurant's own
// (Shop5Kitchen.h) and its event kitchen (event_kitchen/Activity5Kitchen.h). Their station and plate classes
// differ in their bases and in a few rules of their own; they call these for the rest, naming the plate class
// a new plate gets (the `Plate` parameter).
//
// - Stations: InitStation sets a station up by its group, CreatePotFood starts a pot, StationClick answers a
//   tap (throw away a burnt item, move a done one on, carry a board's piece to a plate or bowl, or add a
//   topping), CreateFinish slices a done duck onto the duck board.
// - Plates: ProductPoints are the places a product moves on to, ShowPlateState draws a plate's state, and
//   ShowAsPiece makes a plate a piece waiting on a board.

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "foundation/services/Tools.h"
#include "kitchen/MatureType.h"
#include "restaurants/common/KitchenFlows.h"
#include "restaurants/common/ShopRoutines.h"

#include <array>
#include <string>
#include <vector>

namespace ladle {

struct ShopUpgradeData;
class BaseFoodPlate;
class BaseMachineTools;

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
/// The tea table's picture at a level from 1 to 3.
std::string TeaTableLook(int level);

/// What a level driver of the tea house (the restaurant's or the event restaurant's) dresses, binds and lists.
struct Dressing {
    /// The tea house's trash lid, open and closed, and its music.
    static constexpr const char* TrashOpen = "Shop5_Trash_Open";
    static constexpr const char* TrashClosed = "Shop5_Trash_Close";
    static constexpr const char* Music = "Shop5_Bg";
    /// The sugar and noodle stoves and the nine stations in the driver's slots, under the kitchen.
    static const shopflows::MachinePaths& MachinePaths();
    /// The tea house's own: the duck oven, then the slice places of the duck board, the hawthorn stand, the
    /// four topping trays and the duck oven's middle.
    static constexpr const char* DuckOven = "Roastduck/Rawduck";
    static constexpr std::array<const char*, 9> OwnStations{"RoastduckFinish/Point1",
                                                            "RoastduckFinish/Point2",
                                                            "RoastduckFinish/Point3",
                                                            "SugarhawthornCompose",
                                                            "Cuke",
                                                            "Carota",
                                                            "Shallot",
                                                            "Sauce",
                                                            "Roastduck/Point1"};
    /// Appends the plates a customer can be served from: the cups on the tea table, the noodle bowls, the bench,
    /// the duck plates and the hawthorn stand (`stand`).
    template <class Driver>
    static void ListServable(Driver& shop, BaseMachineTools* stand) {
        shopflows::CollectServable(shop.allFoodDatas, {{shop.machineTools1.Get(), 1},
                                                       {shop.machineTools6.Get(), HoldingDish},
                                                       {shop.machineTools9.Get(), 3},
                                                       {shop.machineTools7.Get(), HoldingDish},
                                                       {stand, 1}});
    }
};

/// Binds a driver's duck oven and its own nine stations (Dressing::OwnStations) under the kitchen `content`.
template <class Group, class Station>
void BindOwnMachines(const engine::Node* content, engine::Ref<Group>& duckOven,
                     const std::array<engine::Ref<Station>*, 9>& stations) {
    duckOven = Tools::Find<Group>(content, Dressing::DuckOven);
    for (size_t i = 0; i < stations.size(); ++i)
        *stations[i] = Tools::Find<Station>(content, Dressing::OwnStations[i]);
}
/// Sets up the duck oven and the own stations with the levels the driver gives them.
template <class Driver, class Group, class Station>
void SetUpOwnMachines(const Driver& driver, engine::Ref<Group>& duckOven,
                      const std::array<engine::Ref<Station>*, 9>& stations) {
    int level = 0, foodLevel = 0;
    if (duckOven) {
        driver.GetLevel(*duckOven, level, foodLevel);
        duckOven->Init(level, foodLevel);
    }
    for (engine::Ref<Station>* station : stations) {
        if (!*station) continue;
        driver.GetLevel(**station, level, foodLevel);
        (*station)->Init(level, foodLevel);
    }
}

/// "Point1" to "Point3" of the kitchen place `place` ("Duckworkbench", "NoddlesCompose", ...), found from any
/// node of the kitchen.
flows::Points KitchenPoints(const engine::Node& from, const char* place);
/// The places a product of this group moves on to when it is done; none for the others.
flows::Points ProductPoints(const engine::Node& from, int produceId);

/// The station's set-up by its group, after the base's; `types` is a duck board station's look. Nothing for
/// a locked station. The tea table gets its teapots, picture and cup places and starts its first cups as its
/// kitchen does; every station then follows the level's pause.
void InitStation(BaseMachineTools& station, int types);
/// The station's group: its row's, else the one set on it.
int StationGroup(const BaseMachineTools& station);

/// A pooled plate object put on a place as it is: unit scale, at the place's centre, upright; null when the
/// pool gives none.
engine::Node* PlaceFromPool(const char* key, engine::Node& point);
/// A pooled plate object comes back with whatever a piece hid on it: a cooking plate shows its timer and its
/// steam and smoke again.
void ShowCookingParts(engine::Node& object);
/// Makes the plate a piece waiting on a board, showing `source`'s piece look; it holds no rows.
void ShowAsPiece(BaseFoodPlate& plate, const ShopUpgradeData& source);
/// A plate's set-up after its base's: it keeps its picture and effects, does not burn by itself, and remembers
/// the place it was put on (`parent`).
void InitPlate(BaseFoodPlate& plate, engine::Ref<engine::Node>& parent);
/// Draws the plate's new state: its picture, effects and sounds, the knife on the work bench (the grandparent
/// of a duck being sliced, from the place `parent`). True when a duck being sliced is done and its slices are
/// due.
bool ShowPlateState(BaseFoodPlate& plate, const engine::Ref<engine::Node>& parent, MatureType state);
/// The slices of a done duck go onto the duck board through the machine that sliced it, when it is a Station.
template <class Station, class Plate>
void SliceDone(Plate& sliced);

/// The hawthorn stand passes its taps on to the dishes on it: to those it had found there at an earlier tap.
class StandDishes {
public:
    /// The dishes this tap goes on to; the ones now on `stand` are found for the next taps.
    std::vector<engine::Ref<BaseFoodPlate>> Take(BaseMachineTools& stand);

private:
    std::vector<engine::Ref<BaseFoodPlate>> seen_;
};

/// A pot starts cooking its item on a new plate of class Plate.
template <class Plate>
void CreatePotFood(BaseMachineTools& pot);
/// A tap on the station, every step of it: a burnt item thrown away by a double tap, a done one moved on, a
/// board's piece carried to a plate or bowl, a topping added, the tap sounds, and on the hawthorn stand the
/// tap passed on to its dishes (`stand`).
template <class Plate>
void StationClick(BaseMachineTools& station, StandDishes& stand);
/// Puts a slice of a finished sliced duck on every free place of `points`, then retires the duck.
template <class Plate>
void CreateFinish(BaseMachineTools& maker, BaseFoodPlate* sliced, const flows::Points& points);

}  // namespace shop5
}  // namespace ladle

#include "restaurants/Shop5/Shop5Flows.inl"
