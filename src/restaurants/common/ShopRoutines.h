#pragma once
// What every restaurant's level driver repeats, written once: its food queries (servable plates, pot plates,
// visible timers, free containers, the waiters' points) and its boosters and chef skills on machines (double-
// score marks, thermostat covers, the anti-burn buff's flight and its spread over candidates). A restaurant's
// ShopNManager lists its own stations, counts, skins and orders and calls these.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace ladle {

struct FoodData;
class BaseFoodPlate;
class BaseMachineController;
class BaseMachineTools;
class ShopManager;

namespace shopflows {

/// Where a restaurant's scene holds the driver's two machine groups and nine stations, below "Content"; null for
/// a field the restaurant does not bind.
struct MachinePaths {
    const char* controller1 = nullptr;
    const char* controller2 = nullptr;
    std::array<const char*, 9> tools{};
};
/// A level driver's two machine-group fields and nine station fields.
struct MachineSlots {
    std::array<engine::Ref<BaseMachineController>*, 2> groups{};
    std::array<engine::Ref<BaseMachineTools>*, 9> tools{};
};
/// Binds the fields to the components at those paths (a missing one stays null).
void BindMachineSlots(const MachineSlots& slots, const engine::Node* content, const MachinePaths& paths);
/// Binds a driver's group and station fields (a restaurant's or an event restaurant's) to the components at
/// those paths.
template <class Driver>
void BindMachines(Driver& shop, const engine::Node* content, const MachinePaths& paths) {
    BindMachineSlots(
        {{&shop.machineController1, &shop.machineController2},
         {&shop.machineTools1, &shop.machineTools2, &shop.machineTools3, &shop.machineTools4, &shop.machineTools5,
          &shop.machineTools6, &shop.machineTools7, &shop.machineTools8, &shop.machineTools9}},
        content, paths);
}
/// The restaurant's trash lid sprites, open and closed, and its music (none when `music` is null).
void LoadTrashAndMusic(std::array<engine::Ref<engine::Sprite>, 2>& trashSprites, const char* trashOpen,
                       const char* trashClosed, const char* music);
template <class Driver>
void SetTrashAndMusic(Driver& shop, const char* trashOpen, const char* trashClosed, const char* music) {
    LoadTrashAndMusic(shop.trashSprites, trashOpen, trashClosed, music);
}

/// A station with the exact child count of its points that marks a place taken (or free).
using StationCount = std::pair<BaseMachineTools*, int>;

/// The first plate on a point or below it (active ones).
BaseFoodPlate* PlateOn(engine::Node* point);

// --- food queries

/// Appends the plates on the stations' points that hold exactly their count of children; unbound stations
/// and stations without points add nothing.
void CollectServable(std::vector<engine::Ref<BaseFoodPlate>>& out, std::initializer_list<StationCount> stations);
/// Appends the plate of every pot of the groups (locked pots included), in array order.
void CollectPotPlates(std::vector<engine::Ref<BaseFoodPlate>>& out,
                      std::initializer_list<BaseMachineController*> groups);
/// Some station shows a timer (its own, or a plate's beside it); unbound ones are skipped.
bool AnyTimerShowing(std::initializer_list<BaseMachineTools*> stations);
/// A dish's key: the first entry of its first ingredients, when it is a whole number.
std::optional<int> DishKey(const FoodData* dish);
/// Sets `container` to the first point of the station with `freeCount` children, or null when it has points
/// but none is free. False, leaving `container`, when the station is unbound or has no points.
bool FindContainer(engine::Ref<engine::Node>& container, BaseMachineTools* station, int freeCount);
/// The nodes at `paths` under `root`, null for a path that finds nothing.
std::vector<engine::Ref<engine::Node>> NodesAt(engine::Node& root, std::initializer_list<const char*> paths);

// --- boosters and chef skills

/// Drops a double-score mark on the "Prop" of every unlocked point of the stations; withDish passes the dish
/// on the point, so that its own badge shows when the mark lands.
void MarkServingPoints(ShopManager& shop, std::initializer_list<BaseMachineTools*> stations, engine::vec3 target,
                       bool withDish);
/// The thermostat cover on the "Prop" of every unlocked pot of the group (a pot already covered keeps its one).
void CoverPots(ShopManager& shop, BaseMachineController* group, const std::string& skin);
/// Appends the group's unlocked pots that no anti-burn buff holds.
void AppendFreePots(std::vector<BaseMachineTools*>& out, BaseMachineController* group);
/// The group holds `machine` among its unlocked pots.
bool HasUnlockedPot(BaseMachineController* group, const BaseMachineTools* machine);
/// A uniform whole number in [0, n).
int RandomBelow(int n);
/// One anti-burn buff: the skill's figure flies to the machine's "Prop", lands, shows the cover of `skin` and
/// keeps the machine from burning for totalTime seconds of unpaused play.
void ThermostatSingle(BaseMachineTools* machine, const std::string& skin, const std::string& skillIcon,
                      float totalTime);
/// Spreads the buff: with targetCount 1 over one candidate drawn at random, else over the first targetCount
/// candidates in order. skinOf names each candidate's cover when its buff starts.
void SpreadThermostat(const std::vector<BaseMachineTools*>& candidates, int targetCount,
                      const std::function<std::string(BaseMachineTools*)>& skinOf, const std::string& skillIcon,
                      float totalTime);

}  // namespace shopflows
}  // namespace ladle
