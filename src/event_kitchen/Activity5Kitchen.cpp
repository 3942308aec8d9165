/*
 * Joins the event kitchen's base classes to the shared shop5 and flows routines, which do most of
 * the work. Overrides that extend a base step call the base first, then hand the object over.
 * Stations create plates of this kitchen's own type through the templates; a plate's change of
 * state may in turn start a delayed step that goes back to the station type.
 */
#include "event_kitchen/Activity5Kitchen.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/LevelRecords.h"
#include "restaurants/common/KitchenFlows.h"

namespace ladle {

// --- stations

void Activity5MachineTools::Fields(engine::FieldVisitor& v) {
    BaseActivityMachineTools::Fields(v);
    v("Types", Types);
}

void Activity5MachineTools::Init(int newLevel, int newFoodLevel) {
    BaseActivityMachineTools::Init(newLevel, newFoodLevel);
    shop5::InitStation(*this, Types);
}

void Activity5MachineTools::ShopGamePause(bool isGamePaused) {
    BaseActivityMachineTools::ShopGamePause(isGamePaused);
}

void Activity5MachineTools::CreateFood() {
    shop5::CreatePotFood<Activity5FoodPlate>(*this);
}

void Activity5MachineTools::CreateFoodPlate() {
    // Stations of other groups do nothing here; the base version is not called for them either.
    if (shop5::StationGroup(*this) == shop5::TeaTable) flows::FillWithProduction<Activity5FoodPlate>(*this);
}

void Activity5MachineTools::OnClick() {
    shop5::StationClick<Activity5FoodPlate>(*this, standDishes_);
}

void Activity5MachineTools::CreateFinish(Activity5FoodPlate* foodPlate, engine::Node* /*transform*/,
                                         const std::vector<engine::Ref<engine::Node>>& where) {
    // The node parameter is ignored: the places come from the list alone.
    shop5::CreateFinish<Activity5FoodPlate>(*this, foodPlate, where);
}

// --- the noodle stove, the duck oven and the sugar stove

void Activity5MachineController::Init(int level, int foodLevel) {
    BaseActivityMachineController::Init(level, foodLevel);
    preName = "FoodPlateMake";
    flows::InitPotRow(*this, level, foodLevel);
    checkFreeNum = shop5::FreePot;
}

void Activity5MachineController::OnClick() {
    BaseActivityMachineController::OnClick();
    // Plays on every tap, whether or not the base call found a pot to start.
    SoundManager::Instance().PlayInterfaceSound("Shop2_ClickOtherAll");
}

// --- plates

void Activity5FoodPlate::Init() {
    BaseActivityFoodPlate::Init();
    shop5::InitPlate(*this, parent);
}

void Activity5FoodPlate::Production(BaseMachineTools* maker, int produceId, int level) {
    // The points are worked out before the base call and stored after it, so they stand whatever
    // the base leaves in the field.
    const flows::Points where = shop5::ProductPoints(GetNode(), produceId);
    BaseActivityFoodPlate::Production(maker, produceId, level);
    points = where;
}

void Activity5FoodPlate::SetFoodPlateState(MatureType state) {
    BaseActivityFoodPlate::SetFoodPlateState(state);
    // Slicing is scheduled only when ShowPlateState returns true; for other states the change ends
    // here.
    if (shop5::ShowPlateState(*this, parent, state)) StartRoutine(FinishCreate());
}

engine::Routine Activity5FoodPlate::FinishCreate() {
    // The wait suspends only this routine, so SetFoodPlateState returns without waiting for the
    // slices.
    co_await engine::Seconds{0.2f};
    shop5::SliceDone<Activity5MachineTools>(*this);
}

void Activity5FoodPlate::OnClick() {
    BaseActivityFoodPlate::OnClick();
}

void Activity5FoodPlate::OnClickFoodSound() {
    PlayFoodTapSound();
}

void Activity5FoodPlate::ResetFoodPlate() {
    // Replaces the base reset rather than adding to it.
    RemoveBurnt();
}

}  // namespace ladle
