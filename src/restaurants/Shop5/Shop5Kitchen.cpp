/*
 * Ties the restaurant's station, stove and plate classes to the shared tea house routines, mostly
 * by handing them Shop5FoodPlate or Shop5MachineTools as template argument. The set-up overrides
 * run their base first and then lay the tea house's rules over it. A sliced duck closes a loop
 * between the classes: its plate's state change starts a delayed routine, which hands the slices
 * back to the station that cut them.
 */
#include "restaurants/Shop5/Shop5Kitchen.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"
#include "restaurants/common/KitchenFlows.h"

#include <algorithm>

namespace ladle {

// --- stations

void Shop5MachineTools::Fields(engine::FieldVisitor& v) {
    BaseMachineTools::Fields(v);
    v("Types", Types);
}

void Shop5MachineTools::Init(int newLevel, int newFoodLevel) {
    BaseMachineTools::Init(newLevel, newFoodLevel);
    shop5::InitStation(*this, Types);
}

void Shop5MachineTools::CreateFood() {
    shop5::CreatePotFood<Shop5FoodPlate>(*this);
}

void Shop5MachineTools::CreateFoodPlate() {
    // A station of another group gets no plates here, and the base's version is not called for it
    // either.
    if (shop5::StationGroup(*this) == shop5::TeaTable) flows::FillWithProduction<Shop5FoodPlate>(*this);
}

void Shop5MachineTools::OnClick() {
    shop5::StationClick<Shop5FoodPlate>(*this, standDishes_);
}

void Shop5MachineTools::CreateFinish(Shop5FoodPlate* foodPlate, engine::Node* /*transform*/,
                                     const std::vector<engine::Ref<engine::Node>>& where) {
    shop5::CreateFinish<Shop5FoodPlate>(*this, foodPlate, where);
}

void Shop5MachineTools::ResetFoodPlate() {
    BaseMachineTools::ResetFoodPlate();
    matureType = MatureType::None;
}

// --- the noodle stove, the duck oven and the sugar stove

void Shop5MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    // Both values are set before InitPotRow, which is handed the whole group and so finds them in
    // place.
    preName = shop5::PotPlate;
    checkFreeNum = shop5::FreePot;
    flows::InitPotRow(*this, level, foodLevel);
}

// --- plates

void Shop5FoodPlate::Init() {
    BaseFoodPlate::Init();
    shop5::InitPlate(*this, parent);
}

void Shop5FoodPlate::Production(BaseMachineTools* maker, int produceId, int level) {
    // Looked up before the base call and stored after it, so whatever the base leaves in points is
    // replaced.
    const flows::Points where = shop5::ProductPoints(GetNode(), produceId);
    BaseFoodPlate::Production(maker, produceId, level);
    points = where;
}

engine::Routine Shop5FoodPlate::FinishCreate() {
    co_await engine::Seconds{0.2f};
    shop5::SliceDone<Shop5MachineTools>(*this);
}

void Shop5FoodPlate::SetFoodPlateState(MatureType state) {
    BaseFoodPlate::SetFoodPlateState(state);
    if (shop5::ShowPlateState(*this, parent, state)) StartRoutine(FinishCreate());
}

}  // namespace ladle
