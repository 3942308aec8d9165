/*
 * Applies restaurant 1's boosters, anti-burn skill and food lookup to its own machines. Each
 * override runs the ShopManager version first, then hands this shop's machines and skin name to
 * the shared shopflows routines. FreeThermostatPots supplies the candidates both for
 * CheckThermostat, which only asks whether there are any, and for BuffThermostat, which spreads
 * the buff over them, so the two agree on which pots count.
 */
#include "restaurants/Shop1Manager.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/BuffManager.h"
#include "restaurants/Shop1Kitchen.h"
#include "restaurants/common/ShopRoutines.h"

namespace ladle {

namespace {

constexpr const char* CoverSkin = "dianpu1";
constexpr engine::vec3 MarkTarget{-66, -18, 0};

}  // namespace

// --- boosters and chef skills

void Shop1Manager::PropDoubleIntegral(bool on) {
    ShopManager::PropDoubleIntegral(on);
    if (on) shopflows::MarkServingPoints(*this, {machineTools6.Get()}, MarkTarget, false);
}

void Shop1Manager::PropThermostat(bool on) {
    ShopManager::PropThermostat(on);
    if (on) shopflows::CoverPots(*this, machineController1.Get(), CoverSkin);
}

std::vector<BaseMachineTools*> Shop1Manager::FreeThermostatPots() const {
    std::vector<BaseMachineTools*> pots;
    shopflows::AppendFreePots(pots, machineController1.Get());
    return pots;
}

void Shop1Manager::CheckThermostat() {
    ShopManager::CheckThermostat();
    // Replaces the flag on each call, so it goes back to false once no pot is free.
    isCheckThermostat = !FreeThermostatPots().empty();
}

void Shop1Manager::BuffThermostat(const std::string& skillIcon, int targetCount, float totalTime) {
    ShopManager::BuffThermostat(skillIcon, targetCount, totalTime);
    // The skin picker ignores its pot because this shop has one cover skin for the whole roaster.
    shopflows::SpreadThermostat(
        FreeThermostatPots(), targetCount, [](BaseMachineTools*) { return std::string(CoverSkin); }, skillIcon,
        totalTime);
}

void Shop1Manager::ThermostatSingle(BaseMachineTools* pot, const std::string& skillIcon, float totalTime) {
    shopflows::ThermostatSingle(pot, CoverSkin, skillIcon, totalTime);
}

// --- food queries

void Shop1Manager::GetFoodContainer(const FoodData* dish) {
    ShopManager::GetFoodContainer(dish);
    const std::optional<int> key = shopflows::DishKey(dish);
    if (!key) return;
    // A dish that station 1 produces stops here with just the base result, and so does every dish
    // while station 1 or its grade data is absent.
    if (!machineTools1 || !machineTools1->gradeData || *key == machineTools1->gradeData->produceId) return;
    if (!machineTools6 || !machineTools6->gradeData) return;
    // The station's own produceId is not compared with the key, so any dish that gets this far is
    // looked for here.
    shopflows::FindContainer(foodBuffContainer, machineTools6.Get(), shop1::FreeBoxPoint);
}

}  // namespace ladle
