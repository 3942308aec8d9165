#pragma once
// The flows every restaurant's kitchen repeats, written once. A restaurant's station, group and plate classes
// keep only what differs (their groups, point names, free counts, sounds and looks) and call these:
//
// - Plates: NewPooledPlate / NewResourcePlate put a plate object on a point with a fresh plate component of the
//   restaurant's class; RetirePlate hands a plate's object back (the component goes first).
// - Pot rows (a machine group): CollectPots finds the pots under the group, InitPotRow shows the unlocked ones
//   and starts every pot with the group's two levels, StartPot puts a raw plate on a pot and starts it cooking.
// - Compose points (plates that take layers): MoveToPlate offers a done pot item to the plates on its points,
//   MoveToNewPlate puts it on a new plate at a free point; both free the pot when the item leaves.
// - Topping stations: OfferTopping gives the station's group to the first plate on its points that takes it.
// - Plate stations: PlaceBasePlate puts an empty base plate holding the station's item on a free point.
// - Drink machines: DrinkPoints gives the cup places of a level, FillWithProduction fills the free ones with
//   plates that cook on their own timer.
// - Timed machines (cook by themselves): StartTimedMachine and StepTimedMachine run the machine's own countdown
//   and dial; FillWithItem puts a finished batch on the free points.
//
// "Free" and "holding a plate" are exact child counts of a point (Tools::GetTargetPoint): each restaurant
// passes its own, since decoration under a point counts.

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "kitchen/BaseFoodPlate.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Rig;
}  // namespace engine

namespace ladle {

class BaseMachineController;
class BaseMachineTools;

namespace flows {

using Points = std::vector<engine::Ref<engine::Node>>;

/// Loops `clip` on track 0 of `rig` when the rig has it.
void PlayLoop(const engine::Ref<engine::Rig>& rig, const std::string& clip);
/// Gives `rig` the data named `rigName` and starts it afresh.
void UseRig(engine::Rig& rig, const std::string& rigName);

/// "Point1" to "PointN" under `parent`, in order; missing ones are skipped.
Points NamedPoints(const engine::Node* parent, int count);
/// Shows the first `shown` of `points` (the places a station's level opens) and hides the rest; `look`, when
/// given, dresses each shown place.
void ShowFirst(const Points& points, int shown, const std::function<void(engine::Node&)>& look = {});
/// The kitchen root seen from `from`: the nearest ancestor (or `from` itself) that has a descendant `landmark`.
const engine::Node* KitchenRoot(const engine::Node& from, std::string_view landmark);
/// "Point1" to "PointN" of the kitchen's row `row`, found from the kitchen root seen from `from`.
Points KitchenPoints(const engine::Node& from, std::string_view row, int count);
/// Shows a station's idle picture, the row's `img_idle`, unless the row names none ("-1").
void ShowIdleLook(engine::Image* image, const ShopUpgradeData* row);
/// Dresses a machine's body in the cell of its level, `cell` followed by "_1" to "_3" (a higher level keeps the
/// third), so that its trim matches the pans, pots or spots of that level.
void ShowLevelBody(engine::Node* body, std::string_view cell, int level);

/// Gives a placed plate object its fresh plate component of class Plate and runs its set-up. A pooled object
/// comes back from its flight to a customer at the size it shrank to, its shrinking maybe not yet over: that is
/// stopped and the object set back to its own size here.
template <class Plate>
Plate* AttachPlate(engine::Node& object, engine::Node& point) {
    engine::Tw::Kill(object);
    object.SetParent(&point);
    object.SetLocalScale(1);
    object.SetActive(true);
    auto& plate = object.Add<Plate>();
    plate.Init();
    return &plate;
}

/// A plate object from the pool under `key` on `point`; null when the pool gives none.
template <class Plate>
Plate* NewPooledPlate(const std::string& key, engine::Node& point) {
    engine::Node* object = PoolManager::Instance().GetObject(key);
    return object ? AttachPlate<Plate>(*object, point) : nullptr;
}

/// A plate object made from the resources' template `name` on `point`; null when there is no such template.
template <class Plate>
Plate* NewResourcePlate(const std::string& name, engine::Node& point) {
    engine::Node* object = ResourcesManager::Instance().GetObject(name);
    return object ? AttachPlate<Plate>(*object, point) : nullptr;
}

/// Drops a plate component and hands its object back to the pool (destroyed when the pool refuses it).
void RetirePlate(BaseFoodPlate& plate);
/// A pot's plate whose item left: its burn reminder stops, its timer is put back to size, it is retired.
void ReleasePotPlate(BaseFoodPlate& plate);

// --- pot rows

/// Fills the group's pots from its children carrying a station, when the scene did not list them.
void CollectPots(BaseMachineController& group);
/// Shows the pots below the unlocked count (none when the group is locked) and hides the others, then starts
/// every pot, shown or not, with the group's levels.
void InitPotRow(BaseMachineController& group, int level, int foodLevel);
/// A raw plate of class Plate from the pool under `key` on the pot, cooking the pot's item.
template <class Plate>
Plate* StartPot(BaseMachineTools& pot, const std::string& key);
/// The first plate of class BaseFoodPlate named `name` directly under `station`, or null.
BaseFoodPlate* ChildPlate(BaseMachineTools& station, const std::string& name);
/// The tap on `station` completes a double tap (it is the selected object and the second tap came in time).
bool IsDoubleTap(BaseMachineTools& station);

// --- compose points and toppings

/// The plate on `point` when the point holds exactly `occupied` children, or null.
BaseFoodPlate* PlateAt(const engine::Ref<engine::Node>& point, int occupied);
/// Offers a done pot item to the plates on the pot plate's points (those holding `occupied` children), first
/// point first; the first that takes it ends the search and frees the pot. False when none takes it.
bool MoveToPlate(BaseFoodPlate& potPlate, int occupied, int produceId, int foodLevel);
/// Puts a done pot item on a new pooled plate (`key`, class Plate) at the first point of the pot plate's points
/// with `freeCount` children and frees the pot. False when every point is taken or the pool is empty.
template <class Plate>
bool MoveToNewPlate(BaseFoodPlate& potPlate, int freeCount, const std::string& key, int produceId, int foodLevel);
/// A topping: the first plate on `points` (holding `occupied` children) that takes the group; false when none.
bool OfferTopping(const Points& points, int occupied, int groupId, int level);
/// A plate station: one new base plate (template `name`, class Plate) holding the station's item on the first
/// of its first `number` points with `freeCount` children that takes it; a refused plate goes back. True when
/// one was placed. `each` runs before every point is tried (a sound per try).
template <class Plate, class Each>
bool PlaceBasePlate(BaseMachineTools& station, int freeCount, const std::string& name, Each each);

// --- drink machines and timed machines

/// The cup places of a drink machine at `level` under its parent: level 1 the middle one, 2 the left and
/// middle, 3 all three; none at other levels.
Points DrinkPoints(const engine::Node* parent, int level);
/// Fills the machine's free points (no children) among its first `number` with pooled plates (`preName`, class
/// Plate) that make the machine's item on their own timer.
template <class Plate>
void FillWithProduction(BaseMachineTools& machine);
/// Puts a finished batch of the machine's item on its free points among its first `number`, as plates waiting
/// to be served (no timer).
template <class Plate>
void FillWithItem(BaseMachineTools& machine);
/// A timed machine starts a batch: its full time, its dial shown empty.
void StartTimedMachine(BaseMachineTools& machine);
/// One fixed step of a timed machine that is cooking: the countdown (at once under the fast cooker) and its
/// dial. True on the step the batch is done; the machine's time is then full again. Paused levels skip it.
bool StepTimedMachine(BaseMachineTools& machine, float dt);

}  // namespace flows
}  // namespace ladle

#include "restaurants/common/KitchenFlows.inl"
